/*
 * Loads a tower body picture and cuts it; the side widths are stored first because the cut reads
 * them.
 */
#include "game/gameplay/world/towers/AreaDescriptor.h"

#include "game/shell/Manager.h"

namespace pello {

void AreaDescriptor::initWithDic(const Dictionary* dictionary, float leftWidth, float rightWidth) {
    initFromDic(dictionary);
    leftWidth_ = leftWidth;
    rightWidth_ = rightWidth;
    splitAreaImageIntoSpriteFrames();
}

void AreaDescriptor::splitAreaImageIntoSpriteFrames() const {
    // Only the centre strip still needs scaling to pixels.
    splitIntoThreeFrames(leftWidth_, rightWidth_, kCenterStripWidth * deviceScale);
}

} // namespace pello
