/*
 * Reads and writes colour and opacity on the direct children through one shared walk. The
 * visitor's answer steers it: the getters return false to stop at the first child that qualifies,
 * the setters return true to reach them all.
 */
#include "game/ui/DelegateToChildrenNode.h"

#include "orrery/support/CCArray.h"

namespace pello {

namespace {
// Children that do not implement CCRGBAProtocol are skipped. Without a child array nothing is
// visited, which leaves the getters with their preset defaults.
template <class Visit> void forEachRGBAChild(const CCNode* node, Visit visit) {
    CCArray* children = node->children();
    if (!children) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        auto* rgba = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i));
        if (rgba && !visit(rgba)) return;
    }
}
} // namespace

ccColor3B DelegateToChildrenNode::color() const {
    ccColor3B found = ccc3(255, 255, 255);
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) {
        found = child->color();
        return false;
    });
    return found;
}

void DelegateToChildrenNode::setColor(ccColor3B color) {
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) {
        child->setColor(color);
        return true;
    });
}

GLubyte DelegateToChildrenNode::opacity() const {
    GLubyte found = 255;
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) {
        found = child->opacity();
        return false;
    });
    return found;
}

void DelegateToChildrenNode::setOpacity(GLubyte opacity) {
    forEachRGBAChild(this, [&](CCRGBAProtocol* child) {
        child->setOpacity(opacity);
        return true;
    });
}

} // namespace pello
