/*
 * Extends the tap area with an arrow and with fades that reveal or hide the button for the
 * tutorial. The button's opacity serves as the state: at 0 it counts as hidden, which blocks jump
 * updates here and flashes in the base class. The fades and hide stop running actions first, so
 * that two animations do not compete for the same opacity.
 */
#include "game/gameplay/controls/TutorialTapArea.h"

#include "foundation/Log.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

Ref<TutorialTapArea> TutorialTapArea::tutorialAreaWithParent(CCNode* parent, int side, int z) {
    Ref<TutorialTapArea> area = makeRef<TutorialTapArea>();
    area->initWithParent(parent, side, z);
    return area;
}

void TutorialTapArea::initWithParent(CCNode* parent, int side, int z) {
    // Must come first: it sets the side and creates the button from which the arrow's position is
    // worked out.
    AutoTapArea::initWithParent(parent, side, z);
    createArrow();
}

void TutorialTapArea::createArrow() {
    // The node is made even if its picture or animation is missing, so the steps below need no
    // null test; it starts hidden.
    arrow_ = VSZAnimationNode::node();
    auto* image =
        dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource("tutorialArrows"));
    if (image) arrow_->setTexture(image->texture());
    VSZAnimationData* animation =
        VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName("tutorialArrows.vsz");
    if (!image || !animation)
        logLine(LogLevel::Warning, "TutorialTapArea: the arrow's %s is missing; the area shows no arrow",
                image ? "animation" : "picture");
    arrow_->setPosition(getPositionForArrowWithType(side()));
    if (animation) arrow_->playNewAnimationData(animation);
    arrow_->setVisible(false);
    // One drawing serves both sides, mirrored for the right.
    arrow_->setScaleX(side() == Right ? -1.0f : 1.0f);
    addChild(arrow_.get(), kArrowZ);
}

CGPoint TutorialTapArea::getPositionForArrowWithType(int) {
    CCSprite* button = buttonVisuals();
    if (!button) return CGPointZero;
    CGPoint p = button->position();
    CGPoint a = button->anchorPoint();
    CGSize s = button->contentSize();
    // Measures from the button's edge nearer the window's middle, then steps back over the button
    // by the inset. With a centred anchor and a width of 100, the right button at -42 starts from
    // -42 - 50 = -92 and the left one at 38 from 38 + 50 = 88.
    if (side() == Right) return CGPointMake(p.x - a.x * s.width + kArrowInset * deviceScale, p.y);
    return CGPointMake(p.x + a.x * s.width - kArrowInset * deviceScale, p.y);
}

void TutorialTapArea::canJump(bool can) {
    CCSprite* button = buttonVisuals();
    // A hidden button ignores the update; the base method would otherwise fade it up to 255 and
    // reveal it early.
    if (!button || button->opacity() == 0) return;
    AutoTapArea::canJump(can);
}

void TutorialTapArea::fadeIn() {
    CCSprite* button = buttonVisuals();
    if (!button || button->opacity() == 255) return;
    stopAllActions();
    button->runAction(CCFadeIn::actionWithDuration(kFadeSeconds).get());
    // The left area has no highlight, so this is null there.
    if (CCSprite* highlight = buttonVisualsHL())
        highlight->runAction(CCFadeIn::actionWithDuration(kFadeSeconds).get());
    showArrow();
}

void TutorialTapArea::fadeOut() {
    CCSprite* button = buttonVisuals();
    if (!button || button->opacity() == 0) return;
    stopAllActions();
    button->runAction(CCFadeOut::actionWithDuration(kFadeSeconds).get());
    if (CCSprite* highlight = buttonVisualsHL())
        highlight->runAction(CCFadeOut::actionWithDuration(kFadeSeconds).get());
    hideArrow();
}

// Sets the opacity directly and stops nothing, so a fade still running would overwrite it. hide()
// is the variant that stops the actions first.
void TutorialTapArea::hideAll() {
    if (CCSprite* button = buttonVisuals()) button->setOpacity(0);
    if (CCSprite* highlight = buttonVisualsHL()) highlight->setOpacity(0);
    hideArrow();
}

void TutorialTapArea::hide() {
    stopAllActions();
    hideAll();
}

void TutorialTapArea::showArrow() {
    // An arrow without its picture or animation would draw nothing useful.
    if (arrow_ && arrow_->texture()) arrow_->setVisible(true);
}

void TutorialTapArea::hideArrow() {
    if (arrow_) arrow_->setVisible(false);
}

} // namespace pello
