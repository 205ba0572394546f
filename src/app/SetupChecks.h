#pragma once
// What the program checks of its set-up around the run: a folder that cannot be the game's bundle
// is refused with one message (rather than a run that logs every resource it lacks), the home is
// held by one process at a time, leftovers of interrupted saves are cleared, and a session that
// could not save says so in its exit code.
#include <string>

namespace pello {

// Exit codes beside 0 (a good run), 1 (the launch or the screenshot failed) and 2 (bad options).
constexpr int kExitBadBundle = 2;
constexpr int kExitNotSaved = 3;
constexpr int kExitHomeInUse = 4;

// Empty when `folder` holds the game's declaration lists, readable, each declaring resources; else
// why it cannot be the bundle.
std::string bundleProblem(const std::string& folder);
// Removes the temporary files that interrupted saves left in the documents and caches folders.
void removeLeftoversOfInterruptedSaves();
// Empty when the savegame can be opened (or there is none); else why not. The program then stops:
// starting over would hide the progress that fixing the permission brings back.
std::string savegameOpeningProblem();
// Empty when the session's progress was saved (or nothing needed saving); else the message.
std::string saveProblem();

} // namespace pello
