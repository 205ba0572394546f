#pragma once
// Registers the UI toolkit's classes that other parts of the game make by name.
void registerGameUIClasses();
