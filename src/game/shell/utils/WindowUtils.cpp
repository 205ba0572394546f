#include "game/shell/utils/WindowUtils.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "orrery/director/CCDirectorIOS.h"
#include "platform/system/Device.h"

#include <cmath>

namespace pello {

// The toolbox instance is made here, where the window size it keeps is captured. Captured once: a
// later change of the content scale does not reach it.
Utils::Toolbox::Toolbox() {
    if (CCDirector::hasSharedDirector()) {
        realWinSize_ = CCDirector::sharedDirector()->winSize();
        if (Utils::isRetinaDisplay()) {
            float scale = CCDirectorIOS::contentScaleFactorValue();
            realWinSize_.width *= scale;
            realWinSize_.height *= scale;
        }
    } else {
        // No director yet (tools, tests): the device's landscape screen in pixels.
        const DeviceProfile& device = Device::current();
        realWinSize_ =
            Utils::isRetinaDisplay() ? device.landscapeSizeInPixels() : device.landscapeSizeInPoints();
    }
}

CGSize Utils::winSize() {
    // The size lives in the one toolbox instance, made on first use.
    return sharedUtils()->realWinSize();
}

float Utils::winDimensionRatio() {
    CGSize size = winSize();
    return size.width / size.height;
}

CGRect Utils::transformRectToUICoords(CGRect rect) {
    if (!Utils::isRetinaDisplay()) return rect;
    float width = std::trunc(rect.size.width / 2);
    float height = std::trunc(rect.size.height / 2);
    return {{std::trunc(-width / 2), std::trunc(-height / 2)}, {width, height}};
}

float Utils::backgroundYToLocal(float y, int dockType) {
    if (Utils::isIPad() || dockType != 0) return y * deviceScale;
    return (y - 85) * deviceScale;
}

} // namespace pello
