/*
 * Builds a column of text labels and three logos inside a clipping node and moves them as one
 * block by adding the same offset to every node. Per-frame updates push the block at a speed that
 * eases towards the idle speed, while touches move it directly and leave a flick speed behind on
 * release. Both work on nodesToMove_, so spacing stays fixed and the first and last labels are
 * enough to tell when the block has left the clip. Showing the screen resets position and speed;
 * hiding it stops both movement and touches.
 */
#include "game/menus/options/CreditsScreen.h"

#include "foundation/Log.h"
#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/utils/GeometryUtils.h"
#include "orrery/director/CCDirector.h"

namespace pello {

Ref<CreditsScreen> CreditsScreen::screenWithSize(CGSize size) {
    Ref<CreditsScreen> screen = makeAutoreleased<CreditsScreen>();
    if (!screen->initWithSize(size)) return nullptr;
    return screen;
}

std::vector<std::string> CreditsScreen::fetchLineList() {
    std::vector<std::string> lines;
    LocalizationManager* texts = LocalizationManager::sharedLocalizationManager();
    // A missing key is recognised by textForKey answering the key itself. The first gap ends the
    // list: with cred_0, cred_1 and cred_3 present, two lines come back.
    for (int n = 0;; ++n) {
        std::string key = "cred_" + std::to_string(n);
        std::string line = texts->textForKey(key);
        if (line == key) break;
        lines.push_back(line);
    }
    return lines;
}

bool CreditsScreen::initWithSize(CGSize size) {
    const float ds = deviceScale;
    const float w = size.width, h = size.height;
    setAnchorPoint(CGPointZero);
    setContentSize(size);
    Ref<ScissorTestNode> scissor = ScissorTestNode::scissorNodeWithRect(CGRectMake(0, 0, w, h));
    scissorNode_ = scissor.get();
    addChild(scissorNode_, 10);

    const std::string font = Manager::sharedManager()->getRealFontName("BlairITC-Bold.otf");
    float y = h / 2;
    float last = 0;
    for (const std::string& line : fetchLineList()) {
        if (!line.empty()) {
            Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(line, font, 22 * ds);
            if (label) {
                label->setAnchorPoint(CGPointMake(0.5f, 1));
                label->setPosition(CGPointMake(w / 2, y));
                scissorNode_->addChild(label.get(), 10);
                lines_.push_back(label.get());
                last = label->contentSize().height;
                bottomElement_ = label.get();
            }
        }
        // An empty line leaves a gap as high as the line before it.
        y -= last;
    }
    if (lines_.size() < 3)
        logLine(LogLevel::Warning, "CreditsScreen: the credits have %zu lines; the logos need three",
                lines_.size());
    // Measured from the top of the first label to the bottom of the last: tops at 200 and 140 with
    // height 30 give 90. Without lines both elements stay null, which the other methods check for.
    if (!lines_.empty()) {
        topElement_ = lines_.front();
        contentHeight_ =
            topElement_->position().y - bottomElement_->position().y + bottomElement_->contentSize().height;
    }
    nodesToMove_.assign(lines_.begin(), lines_.end());

    if (!lines_.empty()) {
        // With fewer than three lines the first one stands in, which keeps the index in range.
        CCLabelTTF* third = lines_[lines_.size() >= 3 ? lines_.size() - 3 : 0];
        float under = third->position().y - third->contentSize().height;
        // At 0.6 of its own width from the centre, each of the two logos leaves a tenth of its
        // width free: one 100 wide spans 10 to 110 from the middle.
        Ref<CCSprite> physics = MenuScene::frameSprite("Box2D_Logo.png");
        physics->setPosition(CGPointMake(w / 2 + 0.6f * physics->contentSize().width,
                                         under - physics->contentSize().height / 2));
        Ref<CCSprite> engine = MenuScene::frameSprite("Orrery_Logo.png");
        engine->setPosition(CGPointMake(w / 2 - 0.6f * engine->contentSize().width,
                                        under - engine->contentSize().height / 2));
        Ref<CCSprite> maker = MenuScene::frameSprite("MainMenu_Corvelle.png");
        maker->setPosition(CGPointMake(w / 2, topElement_->position().y - topElement_->contentSize().height -
                                                  maker->contentSize().height / 2));
        // Joining nodesToMove_ makes the logos scroll, tint and fade together with the lines.
        for (CCSprite* logo : {physics.get(), engine.get(), maker.get()}) {
            scissorNode_->addChild(logo);
            nodesToMove_.push_back(logo);
        }
    }
    swipe_ = SwipeHelper::swipeHelper();
    scheduleUpdate();
    setVisible(false);
    return true;
}

void CreditsScreen::setVisible(bool visible) {
    TouchInputLayer::setVisible(visible);
    setEnableTouch(visible);
    if (visible) {
        // However far the block had scrolled, this shift brings the top of the first line back to
        // mid height.
        if (topElement_) offsetNodes(contentSize().height / 2 - topElement_->position().y);
        isDragging_ = false;
        currentSpeed_ = 0;
    } else if (swipe_) {
        swipe_->clear();
    }
}

void CreditsScreen::offsetNodes(float dy) {
    for (CCNode* node : nodesToMove_)
        node->setPosition(CGPointMake(node->position().x, node->position().y + dy));
}

// Besides answering the movement since the last event, this feeds the position to the swipe
// helper, so it should run once per touch event.
CGPoint CreditsScreen::getOffsetOfTouch(UITouch* touch) {
    CCDirector* director = CCDirector::sharedDirector();
    CGPoint location = director->convertToGL(touch->locationInView());
    CGPoint previous = director->convertToGL(touch->previousLocationInView());
    swipe_->setTouchPos(location);
    return CGPointMake(location.x - previous.x, location.y - previous.y);
}

void CreditsScreen::update(float dt) {
    if (!visible()) return;
    swipe_->tick(dt);
    if (!isDragging_) {
        // The step is per call and ignores dt. At deviceScale 1 a flick of -500 becomes -482.3
        // after one frame, then keeps easing towards 90.
        currentSpeed_ = Utils::lerp(currentSpeed_, kIdleSpeed * deviceScale, kSpeedFactor);
        offsetNodes(dt * currentSpeed_);
    }
    wrapAround();
}

// Runs after every update, also during a drag. With a clip from 0 to 400 and content 90 high the
// jump is 490: a block whose top sinks to -1 moves to 489, its bottom at 399 just inside the upper
// edge. The opposite jump brings it in at the lower edge, so one jump never triggers the other.
void CreditsScreen::wrapAround() {
    if (!topElement_ || !bottomElement_) return;
    CGRect clip = scissorNode_->clipRect();
    float jump = clip.size.height + contentHeight_;
    if (topElement_->position().y < clip.origin.y)
        offsetNodes(jump);
    else if (bottomElement_->position().y - bottomElement_->contentSize().height >
             clip.origin.y + clip.size.height)
        offsetNodes(-jump);
}

void CreditsScreen::ccTouchesBegan(const TouchSet&, UIEvent*) {
    isDragging_ = true;
}

void CreditsScreen::ccTouchesMoved(const TouchSet& touches, UIEvent*) {
    if (UITouch* touch = touches.anyObject()) offsetNodes(getOffsetOfTouch(touch).y);
}

void CreditsScreen::ccTouchesEnded(const TouchSet& touches, UIEvent*) {
    // The final position must reach the swipe helper before its direction is read, and the
    // direction must be read before clear.
    if (UITouch* touch = touches.anyObject()) offsetNodes(getOffsetOfTouch(touch).y);
    currentSpeed_ = swipe_->swipeDirection().y;
    swipe_->clear();
    isDragging_ = false;
}

void CreditsScreen::ccTouchesCancelled(const TouchSet&, UIEvent*) {
    swipe_->clear();
    isDragging_ = false;
}

ccColor3B CreditsScreen::color() const {
    return topElement_ ? topElement_->color() : ccc3(255, 255, 255);
}

// The nodes are held as plain CCNodes, so the cast picks out those that can take a colour.
void CreditsScreen::setColor(ccColor3B value) {
    for (CCNode* node : nodesToMove_)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setColor(value);
}

GLubyte CreditsScreen::opacity() const {
    return topElement_ ? topElement_->opacity() : 255;
}

// Passing the value on to the nodes lets a fade action run on this screen act on the whole block.
void CreditsScreen::setOpacity(GLubyte value) {
    for (CCNode* node : nodesToMove_)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(value);
}

} // namespace pello
