#include "game/shell/utils/WindowUtils.h"

#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "orrery/director/CCDirectorIOS.h"
#include "platform/system/Device.h"

#include <cmath>

namespace pello {

WindowUtils::WindowUtils() {
    // Captured once: a later change of the content scale does not reach it.
    if (CCDirector::hasSharedDirector()) {
        realWinSize_ = CCDirector::sharedDirector()->winSize();
        if (DeviceUtils::isRetinaDisplay()) {
            float scale = CCDirectorIOS::contentScaleFactorValue();
            realWinSize_.width *= scale;
            realWinSize_.height *= scale;
        }
    } else {
        // No director yet (tools, tests): the device's landscape screen in pixels.
        const DeviceProfile& device = Device::current();
        realWinSize_ =
            DeviceUtils::isRetinaDisplay() ? device.landscapeSizeInPixels() : device.landscapeSizeInPoints();
    }
}

CGSize WindowUtils::winSize() {
    // The size lives in the one toolbox instance, made on first use.
    const WindowUtils& window = *Utils::sharedUtils();
    return window.realWinSize_;
}

float WindowUtils::winDimensionRatio() {
    CGSize size = winSize();
    return size.width / size.height;
}

CGRect WindowUtils::transformRectToUICoords(CGRect rect) {
    if (!DeviceUtils::isRetinaDisplay()) return rect;
    float width = std::trunc(rect.size.width / 2);
    float height = std::trunc(rect.size.height / 2);
    return {{std::trunc(-width / 2), std::trunc(-height / 2)}, {width, height}};
}

float WindowUtils::backgroundYToLocal(float y, int dockType) {
    if (DeviceUtils::isIPad() || dockType != 0) return y * deviceScale;
    return (y - 85) * deviceScale;
}

} // namespace pello
