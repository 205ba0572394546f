/*
 * Shows a finished achievement as a banner that slides down from the top edge of the screen, waits
 * and slides back. The frame, picture, glow, label and slide action are built once; setName then
 * changes the title and picture, and animate runs the action. The action ends in doneCallback,
 * which puts the banner back above the screen and reports to the submitter. Positions inside the
 * banner count from its bottom middle, where the frame is anchored.
 */
#include "game/progression/achievements/AchievementPopup.h"

#include "foundation/Log.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/frames/FramedSprite.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

namespace {
constexpr const char* kFont = "BlairITC-Bold.otf";
constexpr const char* kGlowFrame = "GameCenterPopupGlow.png";
constexpr ccColor3B kTitleColour = {255, 255, 50};

// Gives null for an empty name, and callers also test the result for a frame the cache does not
// have.
CCSpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}
} // namespace

Ref<AchievementPopup> AchievementPopup::popupWithGKGameCenterSubmitter(GKGameCenterSubmitter* submitter) {
    Ref<AchievementPopup> popup = makeRef<AchievementPopup>();
    popup->initWithGKGameCenterSubmitter(submitter);
    return popup;
}

void AchievementPopup::initWithGKGameCenterSubmitter(GKGameCenterSubmitter* submitter) {
    delegate_ = submitter;
    float ds = deviceScale;
    CGSize window = Utils::winSize();
    CGSize size = CGSizeMake(0.65f * window.width, 140.0f * ds);
    frame_ = FramedSpriteCache::framedSpriteWithNameShared("FramedSprite2Desc");
    if (frame_) {
        frame_->setAnchorPoint(CGPointMake(0.5f, 0.0f));
        frame_->setPosition(CGPointZero);
        // The frame answers with the size it really takes; the content size and the length of the
        // slide follow that answer, not the request.
        size = frame_->requestSize(size, 2);
        addChild(frame_.get(), 0);
    } else {
        logLine(LogLevel::Warning,
                "AchievementPopup: no frame \"FramedSprite2Desc\"; the banner has no background");
    }
    setContentSize(size);
    image_ = CCSprite::sprite();
    image_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    addChild(image_.get(), 1);
    if (CCSpriteFrame* glow = frameNamed(kGlowFrame)) {
        shadow_ = CCSprite::spriteWithSpriteFrame(glow);
    } else {
        logLine(LogLevel::Warning, "AchievementPopup: no frame \"%s\"; the picture shows without its glow",
                kGlowFrame);
        // An empty hidden sprite keeps shadow_ non-null, so setName can place it without a test.
        shadow_ = CCSprite::sprite();
        shadow_->setVisible(false);
    }
    shadow_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    addChild(shadow_.get(), 0);
    label_ = CCLabelTTF::labelWithString("Debug Launch", kFont, 30 * ds);
    label_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    label_->setColor(kTitleColour);
    addChild(label_.get(), 1);
    float height = size.height;
    // The popup holds the action and the action holds the block, so a strong reference in the
    // block would form a cycle and the popup would never be freed.
    WeakRef<AchievementPopup> self(this);
    // The moves are relative and cancel out. In a window 960 high, a banner of height 140 goes
    // from y 960 to 820 and back to 960.
    action_ = CCSequence::actions({CCMoveBy::actionWithDuration(kSlideSeconds, CGPointMake(0, -height)).get(),
                                   CCDelayTime::actionWithDuration(kHoldSeconds).get(),
                                   CCMoveBy::actionWithDuration(kSlideSeconds, CGPointMake(0, height)).get(),
                                   CCCallBlock::actionWithBlock([self] {
                                       if (AchievementPopup* popup = self.get()) popup->doneCallback(popup);
                                   }).get()})
                  .cast<CCActionInterval>();
    resetPosition();
}

// Replaces the label with a new one wrapped to a fixed box. The new label has no position yet;
// setName places it once the picture's width is known.
void AchievementPopup::createLabel(const std::string& title) {
    if (label_) label_->removeFromParentAndCleanup(true);
    float ds = deviceScale;
    CGSize box = CGSizeMake(0.6f * Utils::winSize().width, 100.0f * ds);
    label_ = Utils::labelTTFWithString(&title, box, 0, 1, kFont, 20.0f * ds);
    label_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    label_->setColor(kTitleColour);
    addChild(label_.get(), 1);
}

void AchievementPopup::setName(const std::string& title, const std::string& image) {
    createLabel(title);
    CCSpriteFrame* picture = frameNamed(image);
    // Without a picture the sprite keeps its former frame and is only hidden; the label then
    // ignores the picture's width.
    if (picture) image_->setDisplayFrame(picture);
    image_->setVisible(picture != nullptr);
    float ds = deviceScale;
    CGSize size = contentSize();
    // The left edge lies at minus half the width. At scale 1, a banner 600 wide puts the picture
    // at x -260; if the picture is 80 wide, the glow starts at -340 and the label at -100, leaving
    // one picture's width free between picture and label.
    float x = 40.0f * ds - size.width / 2;
    float y = size.height / 2;
    if (Utils::isIPad() && !Utils::isRetinaDisplay()) y += 10.0f * ds;
    float imageWidth = image_->contentSize().width;
    image_->setPosition(CGPointMake(x, y));
    shadow_->setPosition(CGPointMake(x - imageWidth, y));
    // The glow needs both a picture to surround and its own frame, since shadow_ exists even
    // without one.
    shadow_->setVisible(picture != nullptr && frameNamed(kGlowFrame) != nullptr);
    label_->setPosition(CGPointMake(picture ? x + 2 * imageWidth : x, y));
}

void AchievementPopup::animate(int queued) {
    animate(queued, position().x);
}

// Waits one showing time for each banner ahead: 0 starts at once, 2 waits for two. Only x is set,
// so the banner must already stand at the height resetPosition gives it.
void AchievementPopup::animate(int queued, float x) {
    setPosition(CGPointMake(x, position().y));
    // action_ is a single object used for each showing, so an earlier run has to end before it
    // starts again.
    stopAllActions();
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(float(queued) * kShowingSeconds).get(),
                                   static_cast<CCFiniteTimeAction*>(action_.get())})
                  .get());
    SoundUtils::sharedSoundUtils()->playEffect("achievement");
}

void AchievementPopup::resetPosition() {
    CGSize window = Utils::winSize();
    // The banner is drawn upwards from its position, so a y equal to the window's height leaves it
    // just out of sight.
    setPosition(CGPointMake(kRunX * window.width, window.height));
}

void AchievementPopup::doneCallback(CCNode*) {
    // Done before the report, so the submitter gets back a banner ready for another showing;
    // nothing here touches the popup after that call.
    resetPosition();
    if (GKGameCenterSubmitter* submitter = delegate_.get()) submitter->popupAnimationComplete(this);
}

} // namespace pello
