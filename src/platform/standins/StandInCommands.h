#pragma once
// The control channel's commands for the platform's own stand-ins:
//   app resign|background|foreground|active|terminate|return   the application's lifecycle
//   push <json>                 a remote notification's payload
//   token <hex> [seconds]       the push token, after a delay of the run loop
//   net none|cellular|wifi      the connection type
//   ads set|outcome ...         the rewarded-video networks (AdNetworkSimulation)
// and the invitation stand-ins' lines (InviteCommands).
namespace StandInCommands {
void install();
}
