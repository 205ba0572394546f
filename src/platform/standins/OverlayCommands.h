#pragma once
// The control channel's lines for what the stand-ins show, so a test can act as the player:
//   alert press <index>       a tap on a button of the topmost alert
//   sheet press <index>       a tap on a button of the topmost action sheet
//   sheet cancel              the sheet dismissed without a button
//   store done                the Done button of the topmost store sheet
//   web click <href>          a tap on a link of the topmost web view that shows a page
//   orientation <1-4>         the status bar's orientation
// The channel hands each line here; a line for someone else answers false and is left alone.
#include <string>

namespace OverlayCommands {
// Whether the line is one of these; `reply` gets "ok" or why it was refused.
bool run(const std::string& line, std::string* reply);
} // namespace OverlayCommands
