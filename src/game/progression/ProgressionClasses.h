#pragma once
// Registers the run progression's classes that the shell makes by name.
void registerProgressionClasses();
