#pragma once
// One process holds a home at a time: a second copy of the game (or a tool that writes the
// savegame) on the same home would keep the savegame it read and write it whole over the first
// one's progress.
#include <string>

namespace HomeLock {
// Takes the home (the user defaults' folder) for this process until it ends: an advisory lock
// on the folder itself. Empty when the home is now this process's, and also when it cannot be
// locked at all (logged: a home that is no folder, or one this process may not list); else the
// one line that says another process holds it, before anything in the home was read or written.
std::string hold();
} // namespace HomeLock
