#include "platform/StandInControls.h"

#include "platform/ControlChannel.h"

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
