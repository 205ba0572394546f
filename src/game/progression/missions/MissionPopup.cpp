/*
 * Builds a banner from a framed sprite and a text label, parks it just below the bottom edge, then
 * raises, holds and lowers it. Initialisation creates the label and the stored movement sequence,
 * so it has to run before the text is set or a showing starts. When a showing ends, the last step
 * of the sequence reports the banner to its manager.
 */
#include "game/progression/missions/MissionPopup.h"

#include "foundation/Log.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/frames/FramedSprite.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

namespace {
// The ink of the other texts drawn on this cream frame (the skill pop-up's description).
constexpr ccColor3B kBannerInk{0x2B, 0x1D, 0x3A};
} // namespace

Ref<MissionPopup> MissionPopup::popupWithMissionManager(MissionManager* manager) {
    Ref<MissionPopup> popup = makeRef<MissionPopup>();
    popup->initWithMissionManager(manager);
    return popup;
}

void MissionPopup::initWithMissionManager(MissionManager* manager) {
    delegate_ = manager;
    float w = Utils::winSize().width;
    float ds = deviceScale;
    CGSize size = CGSizeMake(0.7f * w, 100.0f * ds);
    // The frame is laid out at three times the banner and drawn at a third, so its border art
    // shows small.
    frame_ = FramedSpriteCache::framedSpriteWithNameShared("FramedSprite1Desc");
    if (frame_) {
        frame_->setAnchorPoint(CGPointMake(0.5f, 0.0f));
        frame_->setPosition(CGPointZero);
        CGSize granted = frame_->requestSize(CGSizeMake(3 * size.width, 3 * size.height), 2);
        // The frame may grant another size than requested, so a third of the granted size becomes
        // the banner's size and sets how far it travels.
        size = CGSizeMake(granted.width / 3, granted.height / 3);
        frame_->setScale(1.0f / 3.0f);
        addChild(frame_, 0);
    } else {
        logLine(LogLevel::Warning,
                "MissionPopup: no frame \"FramedSprite1Desc\"; the banner shows its text only");
    }
    setContentSize(size);
    label_ = CCLabelTTF::labelWithString("Debug launch", CGSizeMake(600 * ds, 70 * ds), TextAlignment::Center,
                                         LineBreakMode::WordWrap, "BlairITC-Bold.otf", 30 * ds);
    label_->setAnchorPoint(CGPointMake(0.0f, 0.5f));
    label_->setColor(kBannerInk);
    addChild(label_, 1);
    float height = size.height;
    // The popup owns the sequence and the sequence owns this block, so a strong reference here
    // would keep the popup alive in a cycle.
    WeakRef<MissionPopup> self(this);
    // The two moves cancel out, which leaves the banner at its parked position, ready for another
    // showing.
    action_ = CCSequence::actions({CCMoveBy::actionWithDuration(kRiseSeconds, CGPointMake(0, height)).get(),
                                   CCDelayTime::actionWithDuration(kHoldSeconds).get(),
                                   CCMoveBy::actionWithDuration(kSinkSeconds, CGPointMake(0, -height)).get(),
                                   CCCallBlock::actionWithBlock([self] {
                                       if (MissionPopup* popup = self.get()) popup->doneCallback(popup);
                                   }).get()})
                  .cast<CCActionInterval>();
    setPosition(CGPointMake(w / 2, -height));
}

void MissionPopup::setName(const std::string& text) {
    label_->setString(text);
    // The label is anchored at its left edge, so half its width to the left centres it: a 600 wide
    // label starts at -300.
    label_->setPosition(CGPointMake(-label_->contentSize().width / 2, contentSize().height / 2));
}

// With two showings ahead the wait is 2 * 2.1 = 4.2 seconds before the rise.
void MissionPopup::animate(int queued) {
    stopAllActions();
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(float(queued) * kShowingSeconds).get(),
                                   static_cast<CCFiniteTimeAction*>(action_.get())})
                  .get());
}

void MissionPopup::doneCallback(CCNode*) {
    // The manager is held weakly; once it is gone the showing ends without a report.
    if (MissionManager* manager = delegate_.get()) manager->popupAnimationComplete(this);
}

} // namespace pello
