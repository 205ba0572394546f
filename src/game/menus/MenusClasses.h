#pragma once
// Registers the front end's classes that the shell makes by name.
void registerMenusClasses();
