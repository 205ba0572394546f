/*
 * Loads a lift picture and cuts it once its widths are stored.
 */
#include "game/gameplay/world/towers/PlatformDescriptor.h"

namespace pello {

void PlatformDescriptor::initWithDic(const Dictionary* dictionary, float leftWidth, float rightWidth,
                                     VisualDescriptor* terminator) {
    initFromDic(dictionary);
    leftWidth_ = leftWidth;
    rightWidth_ = rightWidth;
    terminatorDesc_ = terminator;
    splitAreaImageIntoSpriteFrames();
}

void PlatformDescriptor::splitAreaImageIntoSpriteFrames() const {
    // Passes -1 where AreaDescriptor gives a fixed strip width, as this centre is stretchable.
    splitIntoThreeFrames(leftWidth_, rightWidth_, -1);
}

} // namespace pello
