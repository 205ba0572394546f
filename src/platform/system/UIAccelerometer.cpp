/*
 * Creates the one shared accelerometer at first use and never frees it.
 */
#include "platform/system/UIAccelerometer.h"

UIAccelerometer* UIAccelerometer::sharedAccelerometer() {
    static UIAccelerometer* shared = new UIAccelerometer();
    return shared;
}
