#pragma once
// One process holds a home at a time: a second copy of the game (or a tool that writes the
// savegame) on the same home would keep the savegame it read and write it whole over the first
// one's progress.
#include <string>

namespace HomeLock {
// The file in the home whose advisory lock the holder keeps. It is never removed: a file removed
// while another process opens it would let two processes each lock "it".
constexpr const char* kLockName = "pellodrome.lock";

// Takes the home (the user defaults' folder) for this process until it ends. Empty when the home
// is now this process's, and also when it cannot be locked at all (logged: a home this process
// cannot write it cannot write over either); else the one line that says another process holds
// it, before anything in the home was read or written.
std::string hold();
} // namespace HomeLock
