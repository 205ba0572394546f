#pragma once
// Whether the stand-ins offer the controls that only stand for an outside fault (the composer's
// "Fail", a social dialog's "Error"). They serve tests and developers: a run driven through the
// control channel and a developer build show them; a player's build never does.
namespace StandInControls {
bool offered();
// Whether this is a developer build (-DPELLO_DEVELOPER_MENU=ON).
bool developerBuild();
} // namespace StandInControls
