/*
 * Builds and runs the common part of the reward pop-ups. initWithColor assembles the frame, button
 * and rays under content_, hidden and at zero scale; addLevelAndCoins and addTextLabel then let a
 * kind add its lines, and updateFrameSize refits the frame. Entering the scene starts a white
 * flash, and the content and rays appear at its peak. The button hands control to the finishing
 * invocation, and the end of exitAnimation takes the node away. The sound changes made on entry
 * are undone in onExit, whichever way the pop-up leaves. The two contentMax fields carry the
 * measured size from the content builders to the frame.
 */
#include "game/progression/levelup/RewardPopup.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/sound/MusicVolumeTo.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/MessageBoxAnimationUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/UISound.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "quibell/SimpleAudioEngine.h"

#include <algorithm>

namespace pello {

CGPoint RewardPopup::levelUpPosition() {
    CGSize window = Utils::winSize();
    return CGPointMake(0.5f * window.width, 0.55f * window.height);
}

// The order of the steps counts: the frame, menu and rays are all added to content_, and
// createRays takes its centre from the frame that createFrame made.
bool RewardPopup::initWithColor(ccColor4B color, CGPoint position, Invocation* finishInvocation) {
    CGSize window = Utils::winSize();
    position_ = position;
    content_ = CCNode::node();
    // Children are placed from content_'s own lower left corner, so their coordinates match the
    // window's only when position is the window's centre. In a window 1000 high, a position at y
    // 550 lifts the whole content by 50.
    content_->setPosition(position);
    content_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    content_->setContentSize(window);
    // Zero scale keeps the content out of sight until animatePopup starts the entrance animation.
    content_->setScale(0);
    addChild(content_, 1);

    // Touches behind the pop-up are swallowed while it is up.
    Ref<AbsorbMenuItem> absorb = AbsorbMenuItem::node();
    absorb->setDrawArea(false);
    content_->addChild(CCMenu::menuWithItems({absorb.get()}));

    createBackgroundWithColor(color);
    createFrame(window, position);
    finishInvocation_ = finishInvocation;
    createMenuAtPosition(position);
    createRays();
    loopId_ = 0;
    return true;
}

void RewardPopup::createBackgroundWithColor(ccColor4B) {
    CGSize window = Utils::winSize();
    // The layer begins at kBlackOpacity, so the screen behind is dark at once, while the content
    // still waits for the flash.
    blackLayer_ = CCLayerColor::layerWithColor(ccc4(0, 0, 0, kBlackOpacity), window.width, window.height);
    blackLayer_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    blackLayer_->setPosition(CGPointZero);
    addChild(blackLayer_, 0);
}

void RewardPopup::createFrame(CGSize, CGPoint position) {
    float ds = deviceScale;
    // The margins are added to whatever size is already held. From 0 by 0 at a device scale of 1,
    // the frame is first asked for 280 by 260.
    contentMaxWidth_ = int(float(contentMaxWidth_) + 2 * 140 * ds);
    contentMaxHeight_ = int(float(contentMaxHeight_) + 160 * ds + 100 * ds);
    frame_ = FramedSpriteCache::framedSpriteWithNameShared(kFrameName);
    // A missing frame is tolerated: frame_ stays null, and createRays and updateFrameSize both
    // test for it.
    if (!frame_) {
        logLine(LogLevel::Warning, "RewardPopup: no frame \"%s\"; the reward shows without it", kFrameName);
        return;
    }
    frame_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    frame_->requestSize(frameRequestSize(), 2);
    frame_->setPosition(position);
    frame_->setVisible(false);
    content_->addChild(frame_, 1);
}

void RewardPopup::createMenuAtPosition(CGPoint position) {
    float ds = deviceScale;
    // The pop-up owns the button, so a strong reference in the button's invocation could form a
    // ring that is never released. The lock in the callback keeps the pop-up alive for the length
    // of the call.
    WeakRef<RewardPopup> self(this);
    Ref<Invocation> pressed =
        Invocation::create(nullptr, "acceptPressed", [self](Object*, const std::vector<Value>&) {
            if (Ref<RewardPopup> alive = self.lock()) alive->acceptPressed();
            return Value();
        });
    menu_ = CCMenu::menuWithNothing();
    menu_->setPosition(CGPointZero);
    acceptButton_ = HexagonGenericButton::genericButtonWithText(
        LocalizationManager::sharedLocalizationManager()->textForKey("refund_dismissPopup"));
    acceptButton_->setupPosition(CGPointMake(position.x, 0.15f * Utils::winSize().height),
                                 CGPointMake(0.5f, 0.5f), content_, menu_, CGSizeMake(160 * ds, 90 * ds), 1);
    acceptButton_->menuItem()->setDrawArea(false);
    acceptButton_->setClickInvocation(pressed);
    menu_->setVisible(false);
    content_->addChild(menu_, 1);
}

void RewardPopup::createRays() {
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kRayFrame)) {
        logLine(LogLevel::Warning, "RewardPopup: no sprite frame \"%s\"; the reward shows without rays",
                kRayFrame);
        return;
    }
    CGPoint centre = frame_ ? frame_->position() : position_;
    for (int i = 0; i < kRayCount; ++i) {
        Ref<CCSprite> ray = CCSprite::spriteWithSpriteFrameName(kRayFrame);
        // The anchor at the middle of the bottom edge makes each ray pivot on its foot, so the
        // eight fan out from one centre at 0, 45, 90 and so on up to 315 degrees.
        ray->setAnchorPoint(CGPointMake(0.5f, 0.0f));
        ray->setPosition(centre);
        ray->setScale(2.5f);
        ray->setRotation(float(i) * 45.0f);
        ray->setVisible(false);
        // Depth 0 puts the rays behind the frame and the texts, which are added at depth 1.
        content_->addChild(ray, 0);
        backgroundRays_.push_back(ray);
    }
}

// Adds the margins anew on each call, so it belongs once after the content has been measured
// afresh. Two calls in a row at a device scale of 1 would widen the request by 560 instead of 280.
void RewardPopup::updateFrameSize() {
    float ds = deviceScale;
    contentMaxWidth_ = int(float(contentMaxWidth_) + 2 * 140 * ds);
    contentMaxHeight_ = int(float(contentMaxHeight_) + 160 * ds + 100 * ds);
    if (frame_) frame_->requestSize(frameRequestSize(), 2);
}

// A missing frame yields an empty sprite rather than null, so addLevelAndCoins can anchor and
// measure the result without a test.
Ref<CCSprite> RewardPopup::addFrameSprite(const std::string& frameName, CGPoint position, int z) {
    Ref<CCSprite> sprite;
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName)) {
        sprite = CCSprite::spriteWithSpriteFrameName(frameName);
    } else {
        logLine(LogLevel::Warning, "RewardPopup: no sprite frame \"%s\"; shown as nothing",
                frameName.c_str());
        sprite = CCSprite::sprite();
    }
    sprite->setPosition(position);
    sprite->setVisible(false);
    content_->addChild(sprite, z);
    return sprite;
}

CCLabelTTF* RewardPopup::addTextLabel(const std::string& text, float fontSize, float y) {
    CGSize window = Utils::winSize();
    Ref<CCLabelTTF> label = Utils::labelTTFWithString(
        &text, CGSizeMake(0.5f * window.width, window.height), int(LineBreakMode::WordWrap),
        int(TextAlignment::Center), kFont, fontSize * deviceScale);
    label->setPosition(CGPointMake(0.5f * window.width, y));
    label->setVisible(false);
    content_->addChild(label, 1);
    // Only the width is tracked here; a kind that needs room for the line's height has to add it
    // to contentMaxHeight_ before updateFrameSize.
    contentMaxWidth_ = std::max(contentMaxWidth_, int(label->contentSize().width));
    // Labels are kept in the order of the calls, so they must be added from the top down for
    // textLabels() to hold its promised order.
    textLabels_.push_back(label);
    return label.get();
}

float RewardPopup::addLevelAndCoins(int coins, float a, float b) {
    CGSize window = Utils::winSize();
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    // Measuring starts over, which drops the margins from createFrame. Call this before
    // addTextLabel, whose widths would otherwise be lost, and call updateFrameSize last.
    contentMaxWidth_ = 0;
    contentMaxHeight_ = 0;
    // The level the reward brings, read before the reward raises it.
    Utils::Toolbox* utils = Utils::sharedUtils();
    std::string level = TextTemplate::fill(
        LocalizationManager::sharedLocalizationManager()->textForKey("consumablesMenu_levelFormat"),
        {TextArgument(utils->formattedNumberStringFromInt(Savegame::sharedSavegame()->playerLevel() + 1))});
    levelLabel_ =
        Utils::labelTTFWithString(&level, CGSizeMake(0.5f * window.width, window.height),
                                  int(LineBreakMode::WordWrap), int(TextAlignment::Center), kFont, 52 * ds);
    levelLabel_->setPosition(CGPointMake(cx, 0.55f * window.height + a * ds));
    levelLabel_->setVisible(false);
    content_->addChild(levelLabel_, 1);
    contentMaxWidth_ = int(levelLabel_->contentSize().width);

    coinsLabel_ =
        CCLabelTTF::labelWithString("+ " + utils->formattedNumberStringFromInt(coins), kFont, 40 * ds);
    // In a window 1000 high at a device scale of 1, an a of 100 and a b of 80 put the level at y
    // 650 and the coins at 570.
    coinsLabel_->setPosition(CGPointMake(cx, levelLabel_->position().y - b * ds));
    coinsLabel_->setAnchorPoint(CGPointMake(0.75f, 0.5f));
    coinsLabel_->setColor(ccc3(255, 231, 3));
    coinsLabel_->setVisible(false);
    content_->addChild(coinsLabel_, 1);
    contentMaxWidth_ = std::max(contentMaxWidth_, int(coinsLabel_->contentSize().width));

    // With the anchor at three quarters, a quarter of the label lies right of its position. A
    // label 200 wide at x 400 spans 250 to 450, and the coin, anchored on its left edge, starts at
    // 450.
    CGPoint coinAt = CGPointMake(coinsLabel_->position().x + 0.25f * coinsLabel_->contentSize().width,
                                 coinsLabel_->position().y);
    coinImage_ = addFrameSprite("GenericCoinBigIcon.png", coinAt, 1);
    coinImage_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    // The coin's width goes on top of the wider line: a level 300 wide, coins 200 wide and a coin
    // of 60 give 360.
    contentMaxWidth_ += int(coinImage_->contentSize().width);
    contentMaxHeight_ = int(b * ds);
    return coinsLabel_->position().y;
}

void RewardPopup::onEnter() {
    CGSize window = Utils::winSize();
    flash_ = CCLayerColor::layerWithColor(ccc4(255, 255, 255, 0), window.width, window.height);
    flash_->setAnchorPoint(CGPointZero);
    flash_->setPosition(CGPointZero);
    addChild(flash_, 2);
    WeakRef<RewardPopup> self(this);
    // The fade-out and the callback start together, 0.1 seconds after entry when the white is at
    // its fullest, so the content begins to spring up under the flash.
    Ref<CCFiniteTimeAction> burst = CCSpawn::actions(
        {CCFadeTo::actionWithDuration(kFlashOutSeconds, 0).get(), CCCallBlock::actionWithBlock([self] {
                                                                      if (RewardPopup* popup = self.get()) {
                                                                          popup->animatePopup();
                                                                          popup->animateRays();
                                                                      }
                                                                  }).get()});
    flash_->runAction(
        CCSequence::actions({CCFadeTo::actionWithDuration(kFlashInSeconds, 255).get(), burst.get()}));

    UISound::play("popupBoom");
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    // This must be read before the fade below starts, or onExit would bring back a lowered volume.
    prevBackgroundMusicVolume_ = sound->backgroundMusicVolume();
    if (sound->musicEnabled()) {
        musicDucked_ = true;
        // The fade targets the audio engine and not this node, so stopAllActions in onExit does
        // not cut it short.
        CCActionManager::sharedManager()->addAction(
            MusicVolumeTo::actionWithDuration(kMusicFadeSeconds, kMusicDuckVolume),
            SimpleAudioEngine::sharedEngine(), false);
    }
    loopId_ = UISound::playLooped("popupLoop", 1.0f);
    CCLayer::onEnter();
}

// Shows the direct children of content_ without naming them, so whatever a kind added hidden
// appears along with the frame and menu.
void RewardPopup::animatePopup() {
    CCArray* children = content_->children();
    for (uint32_t i = 0; children && i < children->count(); ++i)
        if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) child->setVisible(true);
    Utils::addMessageBoxInAnimation(content_, nullptr);
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.3f, kBlackOpacity));
}

void RewardPopup::animateRays() {
    for (const Ref<CCSprite>& ray : backgroundRays_) {
        ray->setVisible(true);
        // Each half-second step turns a ray by exactly the gap between neighbours, so a ray ends
        // where the next one began, and a full circle takes four seconds.
        ray->runAction(CCRepeatForever::actionWithAction(CCRotateBy::actionWithDuration(0.5f, 45.0f).get()));
    }
}

void RewardPopup::acceptPressed() {
    // The menu's touch flag doubles as the guard against a second press, so the reward is not
    // collected twice.
    if (!menu_->isTouchEnabled()) return;
    menu_->setIsTouchEnabled(false);
    UISound::play("clickIn");
    // The invocation may end with this pop-up's exit; keep it until the call is over.
    Ref<RewardPopup> keep(this);
    if (Ref<Invocation> finish = finishInvocation_) finish->invoke();
    // The id is read after the call on purpose: if the invocation already took the pop-up out of
    // the scene, onExit has started this fade and set the id to 0.
    if (loopId_ != 0) SoundUtils::sharedSoundUtils()->fadeEffectVolumeTo(0, loopId_, kMusicFadeSeconds);
}

// Removal waits for the end of the shrinking, and the weak reference makes the callback harmless
// if the pop-up is gone by then.
void RewardPopup::exitAnimation() {
    WeakRef<RewardPopup> self(this);
    Utils::addMessageBoxOutAnimation(content_, CCCallBlock::actionWithBlock([self] {
                                                   if (RewardPopup* popup = self.get()) popup->removeSelf();
                                               }).get());
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.3f, 0));
    exitRays();
}

void RewardPopup::exitRays() {
    for (const Ref<CCSprite>& ray : backgroundRays_)
        ray->runAction(CCFadeTo::actionWithDuration(0.3f, 0));
}

void RewardPopup::removeSelf() {
    removeFromParentAndCleanup(true);
}

void RewardPopup::removeSelfAfterDelay(float seconds) {
    WeakRef<RewardPopup> self(this);
    // The delay runs on the pop-up itself, so leaving the scene earlier cancels it through
    // stopAllActions in onExit.
    runAction(CCSequence::actions(
        {CCDelayTime::actionWithDuration(seconds).get(), CCCallBlock::actionWithBlock([self] {
                                                             if (RewardPopup* popup = self.get())
                                                                 popup->removeSelf();
                                                         }).get()}));
}

void RewardPopup::onExit() {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    if (loopId_ != 0) sound->fadeEffectVolumeTo(0, loopId_, kMusicFadeSeconds);
    loopId_ = 0;
    // The music comes back whenever it was turned down, whether or not the jingle could play.
    if (musicDucked_ && sound->musicEnabled())
        CCActionManager::sharedManager()->addAction(
            MusicVolumeTo::actionWithDuration(kMusicFadeSeconds, prevBackgroundMusicVolume_),
            SimpleAudioEngine::sharedEngine(), false);
    musicDucked_ = false;
    stopAllActions();
    // The rays carry their own endless rotation, which stopping the pop-up's actions does not
    // reach.
    for (const Ref<CCSprite>& ray : backgroundRays_)
        ray->stopAllActions();
    backgroundRays_.clear();
    CCLayer::onExit();
}

} // namespace pello
