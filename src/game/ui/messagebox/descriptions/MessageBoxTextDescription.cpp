/*
 * Builds the single content piece of a text section, measures it and draws it through the base
 * class helper.
 */
#include "game/ui/messagebox/descriptions/MessageBoxTextDescription.h"

#include <algorithm>

namespace pello {

bool MessageBoxTextDescription::initFromData(const Dictionary* data) {
    MessageBoxSectionDescription::initFromData(data);
    content_ = data ? ContentDescription::factoryAllocWithData(data) : nullptr;
    if (!content_) return true; // a missing piece measures as nothing
    content_->setNormalColor(ccc3(255, 255, 255));
    // Only height_ respects the minimum: with a minHeight of 30 and a piece 20 high, height_ is 30
    // while size_ has 20.
    height_ = std::max(height_, content_->minSize().height);
    size_ = content_->minSize();
    return true;
}

Ref<CCNode> MessageBoxTextDescription::renderTo(CGRect rect, CCNode* node) {
    return renderContent(content_, rect, node);
}

} // namespace pello
