/*
 * Answers from a compile-time switch, off unless the build defines it, or from whether the control
 * channel is open.
 */
#include "platform/standins/StandInControls.h"

#include "platform/standins/ControlChannel.h"

#ifndef PELLO_DEVELOPER_MENU
#define PELLO_DEVELOPER_MENU 0
#endif

namespace StandInControls {

bool developerBuild() {
    return PELLO_DEVELOPER_MENU;
}

bool offered() {
    return developerBuild() || ControlChannel::shared()->isOpen();
}

} // namespace StandInControls
