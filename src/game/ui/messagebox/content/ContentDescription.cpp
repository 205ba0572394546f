/*
 * Creates content pieces by class name and holds the placing and scaling steps the kinds share.
 * The factories make the object through the class registry and let its initFromData read and
 * measure it; a false answer drops the object. A kind calls the base initFromData first, then sets
 * minSize_, then calls mergeMinSizeAndOffset.
 */
#include "game/ui/messagebox/content/ContentDescription.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/shell/Manager.h"

#include <cmath>
#include <cstdlib>

namespace pello {

bool ContentDescription::isContentClass(const std::string& className) {
    if (!ClassRegistry::shared().hasClass(className)) return false;
    // Only content kinds qualify, whatever else the registry makes under a similar name.
    Ref<Object> probe = ClassRegistry::shared().create(className);
    // A null probe casts to null, so a failed creation also answers false.
    return dynamic_cast<ContentDescription*>(probe.get()) != nullptr;
}

Ref<ContentDescription> ContentDescription::factoryAllocWithData(const Dictionary* data) {
    const std::string* kind = data ? data->valueForKey("content").string() : nullptr;
    if (!kind) {
        logLine("ContentDescription +factoryAllocWithData : object '%s' does not exist in dictionary",
                "content");
        return nullptr;
    }
    return factoryAllocFullName("Content" + *kind + "Description", data);
}

Ref<ContentDescription> ContentDescription::factoryAllocFullName(const std::string& className,
                                                                 const Dictionary* data) {
    Ref<ContentDescription> content;
    if (ClassRegistry::shared().hasClass(className))
        content = ClassRegistry::shared().create(className).cast<ContentDescription>();
    if (!content) {
        logLine("ContentDescription +factoryAllocFullName : class '%s' does not exist", className.c_str());
        return nullptr;
    }
    // The dictionary must not be null here, since initFromData reads from it straight away;
    // factoryAllocWithData has ruled that out before it calls.
    if (!content->initFromData(data)) return nullptr;
    return content;
}

bool ContentDescription::initFromData(const Dictionary* data) {
    offset_ =
        CGPointMake(data->floatForKey("offsetX") * deviceScale, data->floatForKey("offsetY") * deviceScale);
    normalColor_ = highlightColor_ = ccc3(103, 27, 27);
    tag_ = data->intForKey("tag");
    return true;
}

Ref<CCNode> ContentDescription::renderTo(CGRect, CCNode*) {
    PELLO_ASSERT(false, "ContentDescription", "cannot call RenderTo method");
    return nullptr;
}

// Draws at the natural size and then scales: a node 50 wide with an override of 100 gets a
// horizontal scale of 2. A side of zero length keeps its scale, which avoids a division by zero.
Ref<CCNode> ContentDescription::renderTo(CGRect rect, CCNode* parent, CGSize overrideSize) {
    Ref<CCNode> node = renderTo(rect, parent);
    if (!node) return nullptr;
    CGSize size = node->contentSize();
    if (size.width > 0) node->setScaleX(overrideSize.width / size.width);
    if (size.height > 0) node->setScaleY(overrideSize.height / size.height);
    return node;
}

void ContentDescription::mergeMinSizeAndOffset() {
    // Doubled because the piece stays centred and is then shifted: 40 wide with an offset of -5
    // needs 50, so that its left edge lands at 25 - 20 - 5 = 0. It adds to minSize_, so call it
    // once per measurement.
    minSize_.width += 2 * std::fabs(offset_.x);
    minSize_.height += 2 * std::fabs(offset_.y);
}

void ContentDescription::add(CCNode* node, CCNode* parent, CGRect rect) {
    node->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    // The half is added for x only: an origin of 10 and a width of 25 give 22.5, placed at 23,
    // while an origin.y of 100 and a height of 25 give 87.5, placed at 87.
    float x = std::trunc(rect.origin.x + rect.size.width / 2 + offset_.x + 0.5f);
    float y = std::trunc(rect.origin.y - rect.size.height / 2 + offset_.y);
    node->setPosition(CGPointMake(x, y));
    node->setTag(tag_);
    if (parent) parent->addChild(node);
}

} // namespace pello
