/*
 * Measures and draws a button as a front piece plus the room its border needs. initFromData has to
 * run first, since it creates the front that renderTo and text use.
 */
#include "game/ui/messagebox/descriptions/MessageBoxGenericButtonDescription.h"

#include "game/shell/Manager.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/messagebox/content/ContentTextDescription.h"

#include <algorithm>

namespace pello {

bool MessageBoxGenericButtonDescription::initFromData(const Dictionary* data) {
    MessageBoxButtonDescription::initFromData(data);
    front_ = ContentDescription::factoryAllocWithData(data->dictionaryForKey("front"));
    float minWidth = data->floatForKey("minWidth") * deviceScale;
    CGSize front = front_ ? front_->minSize() : CGSizeZero;
    // Widens the front itself, not just the button, so both agree: a front 40 wide with a minWidth
    // of 60 becomes 60, and the border is added to that. Without a front, minWidth has no effect.
    if (front_ && minWidth > front.width) {
        front.width = minWidth;
        front_->setMinSize(front);
    }
    CGSize extra = HexagonGenericButton::extraSizeForBorder();
    size_ = CGSizeMake(front.width + extra.width, front.height + extra.height);
    height_ = std::max(size_.height, minHeight_);
    return true;
}

// The holder is returned even when there is no front to draw in it.
Ref<CCNode> MessageBoxGenericButtonDescription::renderTo(CGRect rect, CCNode* node) {
    Ref<CCNode> holder = CCNode::node();
    if (node) node->addChild(holder);
    renderContent(front_, rect, holder);
    return holder;
}

std::string MessageBoxGenericButtonDescription::text() const {
    auto* text = dynamic_cast<ContentTextDescription*>(front_.get());
    return text ? text->text() : "";
}

} // namespace pello
