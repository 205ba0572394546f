/*
 * Works on node trees: reorders a node under its parent, stops actions through a subtree, copies a
 * sprite and logs ancestors or descendants. The two dumps share one line format and show depth by
 * repeated prefix characters. The tree functions accept null and then do nothing.
 */
#include "game/shell/utils/NodeUtils.h"

#include "foundation/Log.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace pello {

namespace {
std::string className(const Object* object) {
    if (!object) return "(null)";
    std::string name = typeid(*object).name();
    // Itanium names start with the length of the name.
    std::size_t digits = 0;
    // "8CCSprite" becomes "CCSprite"; a name that does not begin with a digit stays as it is.
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
        ++digits;
    return name.substr(digits);
}

void logNodeLine(const std::string& prefix, CCNode* node) {
    logLine("%s%s pos=(%.2f, %.2f)", prefix.c_str(), className(node).c_str(), node->position().x,
            node->position().y);
}

void dumpSubtree(CCNode* node, int level) {
    // Indentation stops growing at 32 levels, while the walk itself goes on deeper.
    logNodeLine(std::string(static_cast<std::size_t>(std::min(level, 32)), '\t'), node);
    if (CCArray* children = node->children())
        for (uint32_t i = 0; i < children->count(); ++i)
            dumpSubtree(children->at<CCNode>(i), level + 1);
}
} // namespace

void Utils::changeNode(CCNode* node, int zOrder) {
    if (!node || !node->parent()) return;
    // Removal may drop the last reference to the node, so this one keeps it alive until it is
    // added again.
    Ref<CCNode> held(node);
    CCNode* parent = node->parent();
    // The parent has been read beforehand, because the node loses it here. Passing false leaves
    // the node's actions in place for the move.
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
}

void Utils::recursiveStopAllActionsForNode(CCNode* node) {
    if (!node) return;
    // A node may have no child array at all, so the pointer is tested before the descent.
    if (CCArray* children = node->children())
        for (uint32_t i = 0; i < children->count(); ++i)
            recursiveStopAllActionsForNode(children->at<CCNode>(i));
    node->stopAllActions();
}

// Copies the look and placement of one sprite; its children and running actions are not carried
// over.
Ref<CCSprite> Utils::cloneSprite(CCSprite* sprite) {
    if (!sprite) return nullptr;
    Ref<CCSprite> clone = CCSprite::spriteWithTexture(sprite->texture(), sprite->textureRect());
    if (!clone) return nullptr;
    // Sets the rectangle again in pixels, because the creation call received neither the rotated
    // flag nor the content size.
    clone->setTextureRectInPixels(sprite->textureRectInPixels(), sprite->textureRectRotated(),
                                  sprite->contentSizeInPixels());
    clone->setPosition(sprite->position());
    clone->setAnchorPoint(sprite->anchorPoint());
    clone->setScaleX(sprite->scaleX());
    clone->setScaleY(sprite->scaleY());
    clone->setRotation(sprite->rotation());
    clone->setColor(sprite->color());
    clone->setOpacity(sprite->opacity());
    clone->setVisible(sprite->visible());
    clone->setTag(sprite->tag());
    // The clone joins the original's parent at the same depth, so a caller must not add it a
    // second time.
    if (CCNode* parent = sprite->parent()) parent->addChild(clone, sprite->zOrder());
    return clone;
}

// Returns the length of the chain, the node itself included: a node two levels below the root
// gives 3.
int Utils::dumpParents(CCNode* node) {
    if (!node) return 0;
    logLine("Dumping %s parents", className(node).c_str());
    std::vector<CCNode*> chain;
    for (CCNode* n = node; n; n = n->parent())
        chain.push_back(n);
    // Collected from the node upwards, then turned round so that the root is logged first, without
    // a dash.
    std::reverse(chain.begin(), chain.end());
    for (std::size_t i = 0; i < chain.size(); ++i)
        logNodeLine(std::string(std::min<std::size_t>(i, 32), '-'), chain[i]);
    logLine("done");
    return static_cast<int>(chain.size());
}

void Utils::dumpChildren(CCNode* node) {
    if (!node) return;
    logLine("Dumping %s children", className(node).c_str());
    dumpSubtree(node, 0);
    logLine("done");
}

std::string Utils::tabString(int count) {
    // Clamping comes before the cast, since a negative count would turn into a huge unsigned
    // length.
    return std::string(static_cast<std::size_t>(std::clamp(count, 0, 26)), '\t');
}

} // namespace pello
