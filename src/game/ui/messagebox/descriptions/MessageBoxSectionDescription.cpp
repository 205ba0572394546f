/*
 * Supplies what the sections of a box share: the minimum height read from the data, and
 * null-tolerant helpers that draw a content piece. Subclasses call initFromData first and then
 * enlarge the measurements for their own pieces.
 */
#include "game/ui/messagebox/descriptions/MessageBoxSectionDescription.h"

#include "foundation/Assert.h"
#include "game/shell/Manager.h"

namespace pello {

bool MessageBoxSectionDescription::initFromData(const Dictionary* data) {
    minHeight_ = (data ? data->floatForKey("minHeight") : 0) * deviceScale;
    height_ = minHeight_;
    size_ = CGSizeMake(0, minHeight_);
    return true;
}

// Has nothing to draw by itself, so a section that is to be drawn must override this.
Ref<CCNode> MessageBoxSectionDescription::renderTo(CGRect, CCNode*) {
    PELLO_ASSERT(false, "MessageBoxSectionDescription", "cannot call RenderTo method");
    return nullptr;
}

// A missing piece draws nothing and gives null, which callers may pass on.
Ref<CCNode> MessageBoxSectionDescription::renderContent(ContentDescription* content, CGRect rect,
                                                        CCNode* node) {
    return content ? content->renderTo(rect, node) : nullptr;
}

Ref<CCNode> MessageBoxSectionDescription::renderContent(ContentDescription* content, CGRect rect,
                                                        CCNode* node, CGSize overrideSize) {
    return content ? content->renderTo(rect, node, overrideSize) : nullptr;
}

} // namespace pello
