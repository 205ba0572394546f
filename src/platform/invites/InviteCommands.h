#pragma once
// The control channel's lines for the invitation stand-ins, so a test can act as the player:
//   picker tap <section> <row> | search <text> | searchdone | done | cancel | select50 | scroll <entry>
//   composer send | cancel | fail | remove <index>
//   addressbook status <0-3> | answer grant|deny
//   social login ok | cancel | error
//   dialog send | cancel | error
#include <string>

namespace InviteCommands {
void install();
// One line; false when it is refused (nothing shown to act on, or not one of these lines).
bool run(const std::string& command, const std::string& rest);
} // namespace InviteCommands
