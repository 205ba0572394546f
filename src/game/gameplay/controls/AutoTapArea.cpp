/*
 * Builds one half-screen tap hint and drives its sprites from two sources, touches and
 * notifications. initWithParent fixes the side, registers the observers that side needs, places
 * the layer and adds its sprites. Touches are filtered by isPointOnSide: on the right they start
 * and end a lasting highlight, on the left they launch a short-lived flash. canJump_ and
 * markDisable_ carry the jump state from a notification to a later tap. The observer blocks hold a
 * bare pointer to the area, so it must be unregistered before it dies.
 */
#include "game/gameplay/controls/AutoTapArea.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/controls/SplitScreenGameControls.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/gameplay/support/RemoveFromParentAction.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCDirector.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "platform/window/UITouch.h"

namespace pello {

namespace {
constexpr const char* kOwner = "AutoTapArea";

// The sprite of a frame of a loaded sheet; none (logged) when no sheet has that frame.
Ref<CCSprite> spriteOfFrame(const char* name) {
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        logLine(LogLevel::Warning, "%s: no sprite frame \"%s\"; left out", kOwner, name);
        return nullptr;
    }
    return CCSprite::spriteWithSpriteFrameName(name);
}
constexpr float kHighlightSeconds = 0.2f;
constexpr float kRestoreSeconds = 0.1f;
constexpr float kDimSeconds = 0.05f;
constexpr float kRedSeconds = 0.5f;
// Size at which the highlight rests behind the button; a press grows it to 1.0 and a release
// brings it back here.
constexpr float kHighlightRestScale = 0.5f;
constexpr ccColor3B kWhite = {255, 255, 255};

// Turns a touch's view point into GL coordinates, the space in which isPointOnSide compares it
// with the area's bounds.
CGPoint glLocation(const UITouch* touch) {
    return CCDirector::sharedDirector()->convertToGL(touch->locationInView());
}
} // namespace

Ref<AutoTapArea> AutoTapArea::areaWithParent(CCNode* parent, int side, int z) {
    Ref<AutoTapArea> area = makeRef<AutoTapArea>();
    area->initWithParent(parent, side, z);
    return area;
}

AutoTapArea::~AutoTapArea() {
    // The registered blocks capture this without holding it, so a notification posted after
    // destruction would reach a dead object.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void AutoTapArea::initWithParent(CCNode* parent, int side, int z) {
    side_ = side;
    NotificationCenter* center = NotificationCenter::defaultCenter();
    if (side == Right) {
        // The sign that turns the inset inward: -1 shifts the right area to the left, +1 shifts
        // the left area to the right. A side other than Right is handled as the left one.
        factor_ = -1;
        center->addObserver(this, events::TOWER_LEFT_SCREEN,
                            [this](const Notification&) { notifyGameImpactEnded(); });
    } else {
        factor_ = 1;
        center->addObserver(this, events::CAN_JUMP,
                            [this](const Notification& n) { canJump(BooleanNumber::isYes(n.sender)); });
        // Taps flash from the start, before a first CAN_JUMP has arrived. The right area never
        // takes this branch and does not listen to that notification.
        canJump_ = true;
    }
    center->addObserver(this, events::DIE_ANY, [this](const Notification&) { playerDied(); });
    createArea();
    createVisuals();
    if (parent) parent->addChild(this, z);
}

void AutoTapArea::createArea() {
    CGSize window = Utils::winSize();
    // With a 480-point-wide window and deviceScale 1, the area is 240 wide. The left one sits at x
    // = 0 + 20 and covers 20 to 260; the right one is anchored by its right edge at 480 - 20 and
    // covers 220 to 460.
    setContentSize(CGSizeMake(0.5f * window.width, window.height));
    setAnchorPoint(side_ == Right ? CGPointMake(1, 0) : CGPointMake(0, 0));
    setPosition(CGPointMake(window.width * anchorPoint().x + float(factor_) * kInset * deviceScale,
                            kInset * deviceScale));
}

void AutoTapArea::createVisuals() {
    if (side_ == Right) {
        buttonVisuals_ = spriteOfFrame("liftButton.png");
        // Without the button there is no position to copy, so the highlight is left out too. The
        // other methods therefore test both sprites for null.
        if (!buttonVisuals_) return;
        buttonVisuals_->setPosition(
            CGPointMake(-42 * deviceScale, 0.25f * buttonVisuals_->contentSize().height));
        addChild(buttonVisuals_.get(), 1);
        buttonVisualsHL_ = spriteOfFrame("HighlightButton.png");
        if (buttonVisualsHL_) {
            // The highlight shares the button's position but has the lower z, so it shows from
            // behind as it grows.
            buttonVisualsHL_->setPosition(buttonVisuals_->position());
            buttonVisualsHL_->setScale(kHighlightRestScale);
            addChild(buttonVisualsHL_.get(), 0);
        }
    } else {
        // The left side keeps no highlight sprite, so buttonVisualsHL_ stays null here; startFade
        // makes a fresh one for each flash.
        buttonVisuals_ = spriteOfFrame("doubleJumpButton.png");
        if (!buttonVisuals_) return;
        buttonVisuals_->setPosition(
            CGPointMake(38 * deviceScale, 0.25f * buttonVisuals_->contentSize().height));
        addChild(buttonVisuals_.get(), 1);
    }
}

bool AutoTapArea::notifyTouchesBegan(const TouchSet& touches, UIEvent*) {
    for (const Ref<UITouch>& touch : touches) {
        if (!isPointOnSide(glLocation(touch.get()))) continue;
        if (side_ == Right) {
            // A shrink left from an earlier release, or the red tint, would otherwise go on
            // changing the sprites while startHL whitens and enlarges them.
            stopAllActions();
            startHL();
        } else {
            startFade();
        }
    }
    return true;
}

bool AutoTapArea::notifyTouchesEnd(const TouchSet& touches, UIEvent*) {
    if (side_ != Right) return true;
    for (const Ref<UITouch>& touch : touches) {
        if (!isPointOnSide(glLocation(touch.get()))) continue;
        stopAllActions();
        endHL();
    }
    return true;
}

bool AutoTapArea::isPointOnSide(CGPoint point) {
    // Takes the inset back out so that the test covers the true screen half: in a 480-point window
    // at deviceScale 1 the right area gives 220 + 20 = 240 to 480, the left one 20 - 20 = 0 to
    // 240. Both ends are inclusive, so x = 240 belongs to both sides. Height is not tested.
    float left = getLeftBound() - float(factor_) * kInset * deviceScale;
    return point.x >= left && point.x <= left + contentSize().width;
}

float AutoTapArea::getLeftBound() {
    return position().x - anchorPoint().x * contentSize().width;
}

float AutoTapArea::getRightBound() {
    return getLeftBound() + contentSize().width;
}

// Unlike isPointOnSide, this uses the area's own bounds, with the inset still in them.
bool AutoTapArea::isPointInside(float x) {
    return getLeftBound() <= x && x <= getRightBound();
}

void AutoTapArea::startHL() {
    removeColor();
    if (buttonVisualsHL_)
        buttonVisualsHL_->runAction(CCScaleTo::actionWithDuration(kHighlightSeconds, 1.0f).get());
}

void AutoTapArea::endHL() {
    // With no highlight to shrink there is no animation to wait for, so the colour goes at once.
    // Otherwise it goes when the shrink has finished.
    if (!buttonVisualsHL_) {
        removeColor();
        return;
    }
    // Kept by the run: the colour goes from the area whose highlight runs it.
    Ref<CCAction> end =
        RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::HighlightEnd, kHighlightSeconds, [] {
            return CCSequence::actions(
                {CCScaleTo::actionWithDuration(kHighlightSeconds, kHighlightRestScale).get(),
                 CCCallBlockN::actionWithBlock([](CCNode* highlight) {
                     // The block receives the node running the action and captures nothing, so a
                     // reused action is not tied to the area that first built it. The highlight's
                     // parent is the area because createVisuals added it there; the cast yields
                     // null once it has been detached.
                     auto* area = dynamic_cast<AutoTapArea*>(highlight ? highlight->parent() : nullptr);
                     if (area) area->removeColor();
                 }).get()});
        });
    buttonVisualsHL_->runAction(end.get());
}

void AutoTapArea::removeColor() {
    // White is the neutral tint: the sprite is drawn in its own colours again.
    if (buttonVisuals_) buttonVisuals_->setColor(kWhite);
    if (buttonVisualsHL_) buttonVisualsHL_->setColor(kWhite);
}

void AutoTapArea::startFade() {
    if (!canJump_ || !GameControlsManager::sharedGameControlsManager()->jumpEnabled()) return;
    // A hidden button (the tutorial's, before its step) does not flash.
    if (buttonVisuals_ && buttonVisuals_->opacity() == 0) return;
    if (buttonVisuals_) {
        // Each tap gets its own sprite, so quick taps overlap instead of restarting one another.
        // It grows from 0.5 to 1.0 in 0.2 s, then to 1.5 while fading for another 0.2 s. The last
        // action removes it after 0.4 s; without that step the flashes would pile up as children.
        Ref<CCSprite> flash = spriteOfFrame("HighlightButton.png");
        if (flash) {
            flash->setPosition(buttonVisuals_->position());
            flash->setScale(kHighlightRestScale);
            addChild(flash.get(), 0);
            flash->runAction(
                CCSequence::actions(
                    {CCScaleTo::actionWithDuration(kHighlightSeconds, 1.0f).get(),
                     CCSpawn::actions({CCScaleTo::actionWithDuration(kHighlightSeconds, 1.5f).get(),
                                       CCFadeOut::actionWithDuration(kHighlightSeconds).get()})
                         .get(),
                     RemoveFromParentAction::action().get()})
                    .get());
        }
    }
    // Carries out the block that canJump(false) only marked, after this tap has had its flash. The
    // early returns above leave the mark waiting for a later tap.
    if (markDisable_) {
        canJump_ = false;
        markDisable_ = false;
    }
}

void AutoTapArea::canJump(bool can) {
    if (can) {
        canJump_ = true;
        // An already opaque button needs no action. A dimmed one, at opacity 130, fades back to
        // 255 in 0.1 s.
        if (buttonVisuals_ && buttonVisuals_->opacity() != 255)
            buttonVisuals_->runAction(RunRecycling::keptOrNewAction(
                                          RunRecycling::KeptActionKind::ButtonRestore, kRestoreSeconds,
                                          [] { return CCFadeTo::actionWithDuration(kRestoreSeconds, 255); })
                                          .get());
        return;
    }
    if (buttonVisuals_ && buttonVisuals_->opacity() != kDimmedOpacity)
        buttonVisuals_->runAction(
            RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::ButtonDim, kDimSeconds, [] {
                return CCFadeTo::actionWithDuration(kDimSeconds, kDimmedOpacity);
            }).get());
    // The button dims now, but canJump_ stays as it is: the next tap that gets through startFade
    // still flashes and then clears it.
    markDisable_ = true;
}

// Registered on the right area alone. The red stays after the half-second tint until removeColor
// runs, through the next press or at the end of endHL.
void AutoTapArea::notifyGameImpactEnded() {
    if (buttonVisuals_)
        buttonVisuals_->runAction(CCTintTo::actionWithDuration(kRedSeconds, 255, 80, 80).get());
    if (buttonVisualsHL_)
        buttonVisualsHL_->runAction(CCTintTo::actionWithDuration(kRedSeconds, 255, 80, 80).get());
}

void AutoTapArea::playerDied() {
    // Both sides observe the death, but just the right one has a held state to undo. Stopping
    // first keeps a running tint from colouring the sprites again.
    if (side_ != Right) return;
    stopAllActions();
    endHL();
}

void AutoTapArea::notifyResignActive() {
    if (side_ != Right) return;
    RunWorld* run = RunWorld::current();
    // The cast gives null when there is no run or its controls are of another kind; the button is
    // still released below.
    if (auto* controls = dynamic_cast<SplitScreenGameControls*>(run ? run->controls() : nullptr))
        controls->stopRightMovement();
    stopAllActions();
    endHL();
}

// The animations run on the two sprites, not on the layer, so the base method alone would leave
// them going. Scale, colour and opacity stay where they were stopped, and flashes already launched
// by startFade are not touched.
void AutoTapArea::stopAllActions() {
    if (buttonVisuals_) buttonVisuals_->stopAllActions();
    if (buttonVisualsHL_) buttonVisualsHL_->stopAllActions();
    CCLayer::stopAllActions();
}

void AutoTapArea::prepareDeletion() {
    // Leaving the run's list and the parent may drop the last other references; this one keeps the
    // area alive until the method returns.
    Ref<AutoTapArea> keep(this);
    stopAllActions();
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (RunWorld* run = RunWorld::current()) run->removeTapArea(this);
    if (parent()) removeFromParentAndCleanup(true);
}

} // namespace pello
