/*
 * Measures a title from its front piece, the borders around it and its back piece, then draws the
 * back stretched to cover both. Either piece may be missing and then counts as zero size.
 */
#include "game/ui/messagebox/descriptions/MessageBoxTitleDescription.h"

#include "game/shell/Manager.h"

#include <algorithm>

namespace pello {

bool MessageBoxTitleDescription::initFromData(const Dictionary* data) {
    MessageBoxSectionDescription::initFromData(data);
    if (!data) return true;
    front_ = ContentDescription::factoryAllocWithData(data->dictionaryForKey("front"));
    back_ = ContentDescription::factoryAllocWithData(data->dictionaryForKey("back"));
    topLeftBorder_ = CGPointMake(data->floatForKey("borderLeft") * deviceScale,
                                 data->floatForKey("borderTop") * deviceScale);
    bottomRightBorder_ = CGPointMake(data->floatForKey("borderRight") * deviceScale,
                                     data->floatForKey("borderBottom") * deviceScale);
    CGSize front = front_ ? front_->minSize() : CGSizeZero;
    CGSize back = back_ ? back_->minSize() : CGSizeZero;
    // The largest of three wins: borders of 4 and 4 around a front 20 high make 28, which beats a
    // back of 24 and a minimum of 10.
    height_ = std::max({minHeight_, topLeftBorder_.y + front.height + bottomRightBorder_.y, back.height});
    size_ = CGSizeMake(std::max(back.width, topLeftBorder_.x + front.width + bottomRightBorder_.x), height_);
    return true;
}

Ref<CCNode> MessageBoxTitleDescription::renderTo(CGRect rect, CCNode* node) {
    CGSize front = front_ ? front_->minSize() : CGSizeZero;
    CGSize back = back_ ? back_->minSize() : CGSizeZero;
    // Recomputed from the pieces alone, so the minimum height does not stretch the back.
    CGSize forced = CGSizeMake(std::max(back.width, topLeftBorder_.x + front.width + bottomRightBorder_.x),
                               std::max(back.height, topLeftBorder_.y + front.height + bottomRightBorder_.y));
    // The back goes in first so that the front lies over it. The node returned is the front's,
    // hence null without a front.
    renderContent(back_, rect, node, forced);
    return renderContent(front_, rect, node);
}

} // namespace pello
