// The parts of the toolbox that work on nodes, actions, labels and GL drawing.
#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/Utils.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/support/CCArray.h"
#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/sprites/CCSprite.h"
#include "platform/TextRenderer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace pello {

namespace {
// Halves away from zero.
float roundHalfAway(float v) {
    return std::round(v);
}

// Takes the name from the object's dynamic type, so a sprite passed as a node logs as a sprite.
// The null test has to come first, because typeid on a dereferenced null pointer throws. Stripping
// digits turns "6CCNode" into "CCNode"; a class inside a namespace has a name starting with "N",
// so it is logged still mangled.
std::string className(const Object* object) {
    if (!object) return "(null)";
    std::string name = typeid(*object).name();
    // Itanium names start with the length of the name.
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
        ++digits;
    return name.substr(digits);
}

void logNodeLine(const std::string& prefix, CCNode* node) {
    logLine(LogLevel::Debug, "%s%s pos=(%.2f, %.2f)", prefix.c_str(), className(node).c_str(), node->position().x,
            node->position().y);
}

// Logs the node before its children, each level one tab deeper. The indent stops growing at 32
// tabs, but the recursion goes on to the bottom of the tree.
void dumpSubtree(CCNode* node, int level) {
    logNodeLine(std::string(static_cast<std::size_t>(std::min(level, 32)), '\t'), node);
    if (CCArray* children = node->children())
        for (uint32_t i = 0; i < children->count(); ++i)
            dumpSubtree(children->at<CCNode>(i), level + 1);
}
} // namespace

// Works on each axis separately, so the result can be a point that is neither input: (1, 5) and
// (3, 2) give (1, 2). With ccpMax it yields the opposite corners of the box around both points.
CGPoint Utils::ccpMin(CGPoint a, CGPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

CGPoint Utils::ccpMax(CGPoint a, CGPoint b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The offset depends on the distance from the edge to the anchor, modulo 2, and not on the size
// alone. With an anchor of 0.5, a width of 5 gives -0.5, a width of 4 gives 0 and a width of 6
// gives -1.
CGPoint Utils::computeOffsetIfOddSize(CGSize size, CGPoint anchor) {
    return {-std::fmod(size.width * anchor.x, 2.0f), -std::fmod(size.height * anchor.y, 2.0f)};
}

CGPoint Utils::transformToPixelPosition(CGPoint point, CGSize size) {
    CGPoint result = {roundHalfAway(point.x), roundHalfAway(point.y)};
    if (static_cast<int>(size.width) % 2 == 1) result.x += 0.5f;
    if (static_cast<int>(size.height) % 2 == 1) result.y += 0.5f;
    return result;
}

// Sends a reference point of the node to world space, rounds it there and brings it back; the
// difference is how far the node has to move. With no scale or rotation involved, a world x of
// 10.3 rounds to 10 and the position shifts by -0.3. Rounding the local position would not do,
// since the parents' offsets can be fractional too.
CGPoint Utils::roundToPixelPosition(CCNode* node) {
    if (!node) return {0, 0};
    CGSize size = node->contentSize();
    CGPoint anchor = node->anchorPoint();
    CGPoint o = {-size.width * anchor.x, -size.height * anchor.y};
    CGPoint world = node->convertToWorldSpace(o);
    CGPoint p = node->convertToNodeSpace({roundHalfAway(world.x), roundHalfAway(world.y)});
    CGPoint position = node->position();
    node->setPosition({position.x + (p.x - o.x), position.y + (p.y - o.y)});
    return node->position();
}

// On a retina display the rect's origin is dropped: the result has half the size and is centred on
// (0, 0). Each step truncates towards zero, so 101 x 50 becomes 50 x 25 with its origin at (-25,
// -12). On other displays the rect comes back unchanged, origin included.
CGRect Utils::transformRectToUICoords(CGRect rect) {
    if (!isRetinaDisplay()) return rect;
    float width = std::trunc(rect.size.width / 2);
    float height = std::trunc(rect.size.height / 2);
    return {{std::trunc(-width / 2), std::trunc(-height / 2)}, {width, height}};
}

// The shift of 85 applies before scaling, and only off the iPad with a dockType of 0: there y =
// 100 gives 15 times deviceScale, and elsewhere 100 times deviceScale.
float Utils::backgroundYToLocal(float y, int dockType) {
    if (isIPad() || dockType != 0) return y * deviceScale;
    return (y - 85) * deviceScale;
}

// Intersects the two infinite lines by determinants, then checks that the crossing lies on both
// segments. For (0,0)-(2,2) and (0,2)-(2,0), d is -8, r is 0 and t is -4, which gives (1, 1). The
// point is written only when the answer is true.
bool intersects(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                CGPoint* point) {
    PELLO_ASSERT(point != nullptr, "intersects", "oPoint != NULL");
    float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    // A zero d means parallel lines, and it has to leave before the divisions below. Segments
    // lying on the same line also end here, so an overlap answers false.
    if (d == 0) return false;
    float r = x1 * y2 - y1 * x2;
    float t = x3 * y4 - y3 * x4;
    float x = ((x3 - x4) * r - (x1 - x2) * t) / d;
    float y = ((y3 - y4) * r - (y1 - y2) * t) / d;
    auto outside = [](float v, float a, float b) { return v < std::min(a, b) || v > std::max(a, b); };
    // The comparisons are strict, so segments that merely touch at an endpoint still count as
    // crossing.
    if (outside(x, x1, x2) || outside(x, x3, x4) || outside(y, y1, y2) || outside(y, y3, y4)) return false;
    *point = {x, y};
    return true;
}

// Shrinks to 70% of the target in 0.09 s, springs to the full target in 0.21 s, then runs
// finalAction. For a maxScale of 0.5 the steps are 0.35 and 0.5.
Ref<CCFiniteTimeAction> Utils::createMessageBoxInAnimationWithFinalAction(CCFiniteTimeAction* finalAction,
                                                                          float maxScale) {
    // A target of 0 would leave the box invisible, so it stands for full size.
    float scale = maxScale == 0 ? 1.0f : maxScale;
    Ref<CCScaleTo> shrink = CCScaleTo::actionWithDuration(0.09f, 0.7f * scale);
    Ref<CCEaseElasticOut> grow =
        CCEaseElasticOut::actionWithAction(CCScaleTo::actionWithDuration(0.21f, scale), 0.4f);
    return CCSequence::actions({shrink.get(), grow.get(), finalAction});
}

// The node's scale at the time of the call becomes the size it settles at, so set it beforehand.
// The sound does not depend on the node: it plays even when the node is null.
void Utils::addMessageBoxInAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect) {
    if (playEffect) SoundUtils::sharedSoundUtils()->playEffect("popupIn");
    if (!node) return;
    node->runAction(createMessageBoxInAnimationWithFinalAction(finalAction, node->scale()));
}

// Ends at scale 0 with the node still in the tree; taking it out is up to finalAction or the
// caller. A later in animation on the same node reads that 0 and settles at scale 1.
void Utils::addMessageBoxOutAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect) {
    if (playEffect) SoundUtils::sharedSoundUtils()->scheduleEffect("popupOut", 0.1f);
    if (!node) return;
    Ref<CCEaseBackIn> shrink = CCEaseBackIn::actionWithAction(CCScaleTo::actionWithDuration(0.3f, 0.0f));
    node->runAction(CCSequence::actions({shrink.get(), finalAction}));
}

Ref<CCLabelTTF> Utils::labelTTFWithString(const std::string* text, CGSize size, int lineBreakMode,
                                          int horizontalAlignment, const std::string& fontName,
                                          float fontSize) {
    CGSize measured = {0, 0};
    auto breakMode = static_cast<LineBreakMode>(lineBreakMode);
    if (text) {
        if (std::shared_ptr<Font> font = TextRenderer::findFont(fontName, fontSize)) {
            std::vector<std::string> lines = TextRenderer::layoutLines(*font, *text, size.width, breakMode);
            float width = 0;
            for (const std::string& line : lines)
                width = std::max(width, TextRenderer::measure(*font, line).width);
            // The height of one letter serves for every line, so the total depends on the number
            // of lines and not on which letters they hold.
            float lineHeight = TextRenderer::measure(*font, "A").height;
            measured = {std::min(width, size.width), std::min(lineHeight * lines.size(), size.height)};
        } else {
            logLine(LogLevel::Warning, "Font %s cannot be found; the label is measured as empty", fontName.c_str());
        }
    }
    return CCLabelTTF::labelWithString(text ? *text : "", measured,
                                       static_cast<TextAlignment>(horizontalAlignment), breakMode, fontName,
                                       fontSize);
}

// Splits the text at each newline and makes one label per non-empty part, all under a single node
// whose content size is the widest label by the summed heights. Empty text still passes through
// the loop once and gives a node 0 wide and `size` high.
Ref<CCNode> Utils::makeSimpleString(const std::string& text, const std::string& fontName, float size) {
    Ref<CCNode> node = CCNode::node();
    std::vector<CCLabelTTF*> labels;
    float lineHeight = size, total = 0, width = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(part, fontName, size);
            node->addChild(label);
            // The raw pointers outlive the local Ref because the node keeps its children.
            labels.push_back(label);
            lineHeight = label->contentSize().height;
            width = std::max(width, label->contentSize().width);
        }
        total += lineHeight;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float c = total / 2;
    for (CCLabelTTF* label : labels) {
        label->setPosition({0, c - label->contentSize().height / 2});
        c -= label->contentSize().height;
    }
    node->setContentSize({width, total});
    return node;
}

// Gives the node a new z-order by removing it and adding it again under the same parent. Passing
// false for cleanup keeps its running actions alive across the move. A node without a parent is
// left as it is.
void Utils::changeNode(CCNode* node, int zOrder) {
    if (!node || !node->parent()) return;
    // Removal drops the parent's reference, which may be the last one; this one keeps the node
    // alive until it is added again.
    Ref<CCNode> held(node);
    CCNode* parent = node->parent();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
}

// stopAllActions covers one node only, hence the walk through the whole subtree, children before
// their parent.
void Utils::recursiveStopAllActionsForNode(CCNode* node) {
    if (!node) return;
    if (CCArray* children = node->children())
        for (uint32_t i = 0; i < children->count(); ++i)
            recursiveStopAllActionsForNode(children->at<CCNode>(i));
    node->stopAllActions();
}

// Copies the look and placement of the sprite itself; its children and running actions are not
// carried over. The clone joins the same parent at the same z-order, and without a parent only the
// returned reference keeps it alive.
Ref<CCSprite> Utils::cloneSprite(CCSprite* sprite) {
    if (!sprite) return nullptr;
    Ref<CCSprite> clone = CCSprite::spriteWithTexture(sprite->texture(), sprite->textureRect());
    if (!clone) return nullptr;
    // The factory call above knows only the texture and the rect. This adds whether the rect is
    // stored rotated and the content size, which can differ from the rect.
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
    // The tag is copied as well, so a lookup by tag in the shared parent then has two candidates.
    clone->setTag(sprite->tag());
    if (CCNode* parent = sprite->parent()) parent->addChild(clone, sprite->zOrder());
    return clone;
}

// Collects the chain from the node upwards, then reverses it so the log starts at the root. The
// count includes the node itself: a node two levels below the root answers 3, and null answers 0.
int Utils::dumpParents(CCNode* node) {
    if (!node) return 0;
    logLine(LogLevel::Debug, "Dumping %s parents", className(node).c_str());
    std::vector<CCNode*> chain;
    for (CCNode* n = node; n; n = n->parent())
        chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    for (std::size_t i = 0; i < chain.size(); ++i)
        logNodeLine(std::string(std::min<std::size_t>(i, 32), '-'), chain[i]);
    logLine(LogLevel::Debug, "done");
    return static_cast<int>(chain.size());
}

void Utils::dumpChildren(CCNode* node) {
    if (!node) return;
    logLine(LogLevel::Debug, "Dumping %s children", className(node).c_str());
    dumpSubtree(node, 0);
    logLine(LogLevel::Debug, "done");
}

void Utils::drawArrowAt(CGPoint from, CGPoint to, ccColor3B color) {
    drawArrowAt(from, to, ccColor4B{color.r, color.g, color.b, 255});
}

// Draws the line alone, without a head. The colour stays current in GL afterwards, unlike in
// drawRectAt, which resets it.
void Utils::drawArrowAt(CGPoint from, CGPoint to, ccColor4B color) {
    glColor4ub(color.r, color.g, color.b, color.a);
    ccDrawLineBetween(from, to);
}

void Utils::drawPointAt(CGPoint point, float size, ccColor3B color) {
    glColor4ub(color.r, color.g, color.b, 255);
    // GL takes the point size in pixels, hence the scale: size 4 at a deviceScale of 2 draws 8
    // pixels.
    glPointSize(size * deviceScale);
    ccDrawPointAt(point);
}

void Utils::drawRectAt(CGPoint center, CGSize size, ccColor3B color) {
    glColor4ub(color.r, color.g, color.b, 255);
    float w = size.width / 2, h = size.height / 2;
    // The corners follow the perimeter; in another order the outline would cross itself. A center
    // of (10, 10) with size 4 x 6 spans x 8 to 12 and y 7 to 13.
    CGPoint corners[4] = {{center.x - w, center.y - h},
                          {center.x - w, center.y + h},
                          {center.x + w, center.y + h},
                          {center.x + w, center.y - h}};
    ccDrawPolygonOutline(corners, 4, true);
    // The current colour is GL state shared with later drawing, so it goes back to opaque white to
    // avoid tinting what follows.
    glColor4ub(255, 255, 255, 255);
}

// Searches all resources for an image holding this very texture object, comparing pointers and not
// contents. The cost grows with the number of resources. Other kinds of resource and failed images
// are passed over, and an empty string means no match.
std::string Utils::getResourceNameFromTexture(const CCTexture2D* texture) {
    // Without the null test, a null texture could match an image that has none loaded.
    if (!texture || !ResourceManager::isInitialized()) return "";
    Dictionary* resources = ResourceManager::sharedResourceManager()->resources();
    if (!resources) return "";
    for (const auto& [name, value] : *resources)
        if (auto* image = dynamic_cast<ImageResource*>(value.object()))
            if (image->texture() == texture && !image->hasFailed()) return name;
    return "";
}

std::string Utils::getResourceNameFromSprite(const CCSprite* sprite) {
    return sprite ? getResourceNameFromTexture(sprite->texture()) : "";
}

} // namespace pello
