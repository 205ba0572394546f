/*
 * Presents one suit with its icon, name and skill text in a framed panel that can be closed by a
 * button. The layerWithColor variants all end in initWithColor, which builds the layers, frame and
 * button, fills in the content for the suit and then fits the frame around it. createContent
 * leaves its measurements in the two contentMax fields, and updateFrameSize turns them into the
 * frame's size and the button's final height. Entering the scene starts the entrance animation
 * directly. A press runs the owner's invocation, and exitAnimation removes the node once the panel
 * has shrunk.
 */
#include "game/progression/levelup/SkillPopup.h"

#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/MessageBoxAnimationUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/UISound.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"

#include <algorithm>

namespace pello {

Ref<SkillPopup> SkillPopup::layerWithColor(ccColor4B color, CGPoint position, int suitId,
                                           Invocation* finishInvocation) {
    Ref<SkillPopup> popup = makeAutoreleased<SkillPopup>();
    popup->initWithColor(color, position, suitId, finishInvocation);
    return popup;
}

Ref<SkillPopup> SkillPopup::layerWithColor(ccColor4B color, int suitId, Invocation* finishInvocation) {
    CGSize window = Utils::winSize();
    return layerWithColor(color, CGPointMake(window.width / 2, window.height / 2), suitId, finishInvocation);
}

Ref<SkillPopup> SkillPopup::layerWithColor(ccColor4B color, int suitId) {
    return layerWithColor(color, suitId, nullptr);
}

// Looks the suit up by its "index" entry, not by its place in the list, and the first match wins.
// The title found there is a text key that still has to be localized.
std::string SkillPopup::getSuitName(int suitId) {
    LocalizationManager* texts = LocalizationManager::sharedLocalizationManager();
    if (Array* suits = Savegame::sharedSavegame()->suitsConfig())
        for (const Value& value : *suits) {
            Dictionary* entry = value.dictionary();
            // The check for the key keeps an entry without an index from being compared at all, so
            // it cannot pass for a suit by a default value.
            if (entry && entry->contains("index") && entry->intForKey("index") == suitId)
                return texts->textForKey(entry->stringForKey("title"));
        }
    return texts->textForKey("suit_genericName");
}

// updateFrameSize has to come last: it reads the size that createContent measured and moves the
// button that createMenuAtPosition made.
bool SkillPopup::initWithColor(ccColor4B, CGPoint position, int suitId, Invocation* finishInvocation) {
    CGSize window = Utils::winSize();
    content_ = CCNode::node();
    content_->setPosition(position);
    content_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    content_->setContentSize(window);
    // The panel stays invisible at zero scale until animatePopup starts the entrance animation.
    content_->setScale(0);
    addChild(content_, 1);
    // Touches behind the pop-up are swallowed while it is up.
    Ref<AbsorbMenuItem> absorb = AbsorbMenuItem::node();
    absorb->setDrawArea(false);
    content_->addChild(CCMenu::menuWithItems({absorb.get()}));

    blackLayer_ = CCLayerColor::layerWithColor(ccc4(0, 0, 0, kBlackOpacity), window.width, window.height);
    blackLayer_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    blackLayer_->setPosition(CGPointZero);
    addChild(blackLayer_, 0);

    createFrame(window, position);
    createMenuAtPosition(position);
    finishInvocation_ = finishInvocation;
    createContent(window, suitId);
    updateFrameSize();
    return true;
}

void SkillPopup::createFrame(CGSize, CGPoint position) {
    frame_ = FramedSpriteCache::framedSpriteWithNameShared(kFrameName);
    // The pop-up works without a frame; updateFrameSize then leaves the button where
    // createMenuAtPosition put it.
    if (!frame_) {
        logLine(LogLevel::Warning, "SkillPopup: no frame \"%s\"; the skill shows without it", kFrameName);
        return;
    }
    frame_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    frame_->setPosition(position);
    frame_->setVisible(false);
    content_->addChild(frame_, 1);
}

void SkillPopup::createMenuAtPosition(CGPoint position) {
    // A weak reference, because the pop-up owns the button that is given this invocation. The lock
    // holds the pop-up for the length of the call.
    WeakRef<SkillPopup> self(this);
    Ref<Invocation> pressed =
        Invocation::create(nullptr, "acceptPressed", [self](Object*, const std::vector<Value>&) {
            if (Ref<SkillPopup> alive = self.lock()) alive->acceptPressed();
            return Value();
        });
    menu_ = CCMenu::menuWithNothing();
    menu_->setPosition(CGPointZero);
    acceptButton_ = HexagonGenericButton::genericButtonWithText(
        LocalizationManager::sharedLocalizationManager()->textForKey("refund_dismissPopup"));
    // This height is provisional: once the frame has its size, updateFrameSize keeps the x and
    // replaces the y.
    acceptButton_->setupPosition(CGPointMake(position.x, position.y - 37.5f * deviceScale),
                                 CGPointMake(0.5f, 0.5f), content_, menu_,
                                 CGSizeMake(140 * deviceScale, 75 * deviceScale), 1);
    acceptButton_->menuItem()->setDrawArea(false);
    acceptButton_->setClickInvocation(pressed);
    menu_->setVisible(false);
    content_->addChild(menu_, 1);
}

void SkillPopup::createContent(CGSize window, int suitId) {
    contentMaxWidth_ = 0;
    contentMaxHeight_ = 0;
    // The skill stays null for suit 0, when no skills manager exists yet, or when the manager
    // knows no skill for the suit. The icon name and description below each have a fallback for
    // that.
    SkillInterface* skill = nullptr;
    if (suitId != 0)
        if (SkillsManagerInterface* skills = SkillsManagerInterface::existingInstance())
            skill = skills->getSkillBySuitId(suitId);
    if (suitId != 0 && !skill)
        logLine(LogLevel::Warning, "SkillPopup: suit %d has no skill; its icon and the generic text show",
                suitId);
    iconName_ = skill ? skill->getIconFilename() : Utils::suitIdToIconName(suitId);
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(iconName_)) {
        suitImage_ = CCSprite::spriteWithSpriteFrameName(iconName_);
    } else {
        logLine(LogLevel::Warning, "SkillPopup: no sprite frame \"%s\"; the icon shows nothing",
                iconName_.c_str());
        // An empty sprite stands in for a missing icon, so the layout below can still read a
        // position and size from it.
        suitImage_ = CCSprite::sprite();
    }
    suitImage_->setPosition(
        CGPointMake(0.3f * window.width, 0.5f * window.height + (150 - 20) * deviceScale));
    // Anchored at its top edge, the icon hangs down from its position, and the title and
    // description are hung the same way.
    suitImage_->setAnchorPoint(CGPointMake(0.5f, 1.0f));
    suitImage_->setVisible(false);
    content_->addChild(suitImage_, 1);
    CGSize icon = suitImage_->contentSize();
    contentMaxWidth_ = std::max(contentMaxWidth_, int(0.6f * window.width));
    contentMaxHeight_ = int(icon.height);

    title_ = CCLabelTTF::labelWithString(getSuitName(suitId), kFont, 49 * deviceScale);
    title_->setAnchorPoint(CGPointMake(0.0f, 1.0f));
    // The icon is centred on its x, so half its width leads to its right edge. In a window 1000
    // wide at a device scale of 1, an icon 200 wide is centred on 300 and ends at 400, and the
    // title starts at 440.
    title_->setPosition(CGPointMake(suitImage_->position().x + icon.width / 2 + 40 * deviceScale,
                                    suitImage_->position().y - 20 * deviceScale));
    // The brand orange and ink of the cream panel: the texts must read on it.
    title_->setColor(ccc3(243, 109, 0));
    title_->setVisible(false);
    content_->addChild(title_, 1);
    CGSize titleSize = title_->contentSize();
    // The width ends up as the icon plus the wider of title and description, and the height as the
    // larger of the icon and the two texts together. An icon of 200 by 200, a title of 240 by 50
    // and a description of 400 by 180 give 600 by 230. The gaps between them are not counted.
    contentMaxWidth_ = int(titleSize.width + icon.width);
    contentMaxHeight_ = std::max(contentMaxHeight_, int(titleSize.height));

    std::string text = skill ? skill->getReadableDescription()
                             : LocalizationManager::sharedLocalizationManager()->textForKey("skill_guyDesc");
    // At least half the icon's height, and as many lines as the text needs: a skill's text is
    // never cut.
    description_ = Utils::labelTTFWithString(&text, CGSizeMake(0.4f * window.width, window.height),
                                             int(LineBreakMode::WordWrap), int(TextAlignment::Left), kFont,
                                             32 * deviceScale);
    CGSize needed = description_->contentSize();
    // The first label serves to measure the text. For an icon 200 high, a text needing 60 is built
    // again in a box 100 high, while one needing 180 keeps its first label.
    if (needed.height < icon.height / 2)
        description_ = CCLabelTTF::labelWithString(text, CGSizeMake(0.4f * window.width, icon.height / 2),
                                                   TextAlignment::Left, LineBreakMode::WordWrap, kFont,
                                                   32 * deviceScale);
    description_->setAnchorPoint(CGPointMake(0.0f, 1.0f));
    description_->setColor(ccc3(43, 29, 58));
    // The description starts below the title's measured height, so a taller title pushes it down.
    description_->setPosition(
        CGPointMake(title_->position().x, title_->position().y - titleSize.height - 20 * deviceScale));
    description_->setVisible(false);
    content_->addChild(description_, 1);
    CGSize descSize = description_->contentSize();
    if (descSize.width + icon.width > float(contentMaxWidth_))
        contentMaxWidth_ = int(descSize.width + icon.width);
    if (descSize.height + titleSize.height > float(contentMaxHeight_))
        contentMaxHeight_ = int(descSize.height + titleSize.height);
}

// Adds margins to the stored size, so it must run just once per createContent. At a device scale
// of 1 with a button 75 high, 600 by 230 becomes 760 by 425.
void SkillPopup::updateFrameSize() {
    contentMaxWidth_ = int(float(contentMaxWidth_) + 160 * deviceScale);
    contentMaxHeight_ = int(float(contentMaxHeight_) + 40 * deviceScale);
    contentMaxHeight_ = int(float(contentMaxHeight_) + 80 * deviceScale);
    contentMaxHeight_ += int(acceptButton_->contentSize().height);
    if (!frame_) return;
    frame_->requestSize(frameRequestSize(), 2);
    // The button sits on the panel's lower edge.
    float y = frame_->position().y - frame_->contentSize().height / 2 + acceptButton_->contentSize().height;
    acceptButton_->setPosition(CGPointMake(acceptButton_->position().x, y));
    // The menu item is placed separately from the button, so both must move or touches would land
    // at the old height.
    acceptButton_->menuItem()->setPosition(CGPointMake(acceptButton_->menuItem()->position().x, y));
}

void SkillPopup::acceptPressed() {
    // Once touches are off a further press returns here, so the owner's invocation runs at most
    // once for each time the menu is enabled.
    if (!menu_->isTouchEnabled()) return;
    menu_->setIsTouchEnabled(false);
    UISound::play("clickIn");
    // The invocation may release the last outside reference to the pop-up, so this one holds it
    // until the method returns.
    Ref<SkillPopup> keep(this);
    if (Ref<Invocation> finish = finishInvocation_) finish->invoke();
}

void SkillPopup::onEnter() {
    animatePopup();
    CCLayer::onEnter();
}

void SkillPopup::onExit() {
    // This also cancels a removal still waiting in removeSelfAfterDelay, since that delay runs on
    // the pop-up itself.
    stopAllActions();
    CCLayer::onExit();
}

// Reveals the direct children of content_, which were built hidden, and then lets the panel spring
// up.
void SkillPopup::animatePopup() {
    CCArray* children = content_->children();
    for (uint32_t i = 0; children && i < children->count(); ++i)
        if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) child->setVisible(true);
    Utils::addMessageBoxInAnimation(content_, nullptr);
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.3f, kBlackOpacity));
}

void SkillPopup::exitAnimation() {
    WeakRef<SkillPopup> self(this);
    // The node is removed only after the shrinking ends; the weak reference covers a pop-up that
    // has gone before that.
    Utils::addMessageBoxOutAnimation(content_, CCCallBlock::actionWithBlock([self] {
                                                   if (SkillPopup* popup = self.get()) popup->removeSelf();
                                               }).get());
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.3f, 0));
}

void SkillPopup::removeSelf() {
    removeFromParentAndCleanup(true);
}

void SkillPopup::removeSelfAfterDelay(float seconds) {
    WeakRef<SkillPopup> self(this);
    runAction(CCSequence::actions(
        {CCDelayTime::actionWithDuration(seconds).get(), CCCallBlock::actionWithBlock([self] {
                                                             if (SkillPopup* popup = self.get())
                                                                 popup->removeSelf();
                                                         }).get()}));
}

} // namespace pello
