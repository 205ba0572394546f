/*
 * Lets a batch node be tinted and faded like a single sprite by passing colour and opacity on to
 * its direct children. Setters reach each child that adopts CCRGBAProtocol, while getters answer
 * for the first such child only. The node stores neither value, so children added later do not
 * pick up an earlier setting.
 */
#include "game/ui/nodes/BatchDelegateToChildrenNode.h"

#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"

namespace pello {

namespace {
CCRGBAProtocol* firstRGBAChild(const CCNode* node) {
    CCArray* children = node->children();
    // The child array can be null, which counts as having no children.
    if (!children) return nullptr;
    for (uint32_t i = 0; i < children->count(); ++i)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i))) return rgba;
    return nullptr;
}

template <class Apply> void forEachRGBAChild(const CCNode* node, Apply apply) {
    CCArray* children = node->children();
    if (!children) return;
    for (uint32_t i = 0; i < children->count(); ++i)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i))) apply(rgba);
}
} // namespace

Ref<BatchDelegateToChildrenNode> BatchDelegateToChildrenNode::batchNodeWithTexture(CCTexture2D* texture,
                                                                                   uint32_t capacity) {
    auto node = makeRef<BatchDelegateToChildrenNode>();
    node->initWithTexture(texture, capacity);
    return ccAutoreleased(std::move(node));
}

ccColor3B BatchDelegateToChildrenNode::color() const {
    CCRGBAProtocol* child = firstRGBAChild(this);
    // White, like the full opacity used below, is the neutral answer when no child can be asked.
    return child ? child->color() : ccc3(255, 255, 255);
}

void BatchDelegateToChildrenNode::setColor(ccColor3B color) {
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) { child->setColor(color); });
}

GLubyte BatchDelegateToChildrenNode::opacity() const {
    CCRGBAProtocol* child = firstRGBAChild(this);
    return child ? child->opacity() : GLubyte(255);
}

void BatchDelegateToChildrenNode::setOpacity(GLubyte opacity) {
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) { child->setOpacity(opacity); });
}

} // namespace pello
