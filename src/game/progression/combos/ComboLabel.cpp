/*
 * Shows a combo's text with a second label behind it, a flare, a light and a comet, all placed in
 * the HUD parent and only referenced from here. Construction builds the pieces and runs the first
 * display; changeFeedbackTo swaps the text and replays the same animations in the same place.
 * comboEnded posts the streak events and fades the pieces out. The comet plays on a display that
 * finds playAnim_ set and is taken down when its animation ends.
 */
#include "game/progression/combos/ComboLabel.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/combos/FeedbackLabel.h"
#include "game/progression/combos/LabelPieces.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

Ref<ComboLabel> ComboLabel::labelWithText(const std::string& text, CGPoint position, CCNode* parent) {
    return makeAutoreleased<ComboLabel>(text, position, parent);
}

ComboLabel::ComboLabel(std::string text, CGPoint position, CCNode* parent)
    : hudParent_(parent), position_(position), stringFormat_(std::move(text)) {
    createLabel();
}

ComboLabel::~ComboLabel() {
    // The HUD parent can keep the comet after this label is gone, and the comet must not call back
    // into a destroyed delegate.
    if (comboAnimation_) comboAnimation_->setDelegate(nullptr);
}

void ComboLabel::createLabel() {
    textLabel_ = LabelPieces::textLabel(stringFormat_, CGSizeMake(500, 40));
    LabelPieces::place(hudParent_, textLabel_.get(), 1, kTextTag);
    // Takes the string and size from the finished first label so that the two cover each other; 0
    // against 1 puts this one behind the text.
    secondLabel_ = LabelPieces::glowLabel(textLabel_->string(), textLabel_->contentSize());
    LabelPieces::place(hudParent_, secondLabel_.get(), 0);
    flare_ = LabelPieces::effectSprite(FeedbackLabel::kFlareImage);
    LabelPieces::place(hudParent_, flare_.get(), 1);
    light_ = LabelPieces::effectSprite(FeedbackLabel::kLightImage);
    LabelPieces::place(hudParent_, light_.get(), 2);
    // The comet must exist before displayAtPos runs, since that call may start it at once.
    createComet();
    displayAtPos(position_);
}

void ComboLabel::createComet() {
    comboAnimation_ = VSZAnimationNode::vszAnimationNodeWithAnimationName(kCometAnimation);
    // The label works without a comet: comboAnimation_ stays null, and the places that use it
    // later test for that.
    if (!comboAnimation_) {
        logLine(LogLevel::Warning, "ComboLabel: the animation %s is missing; no comet", kCometAnimation);
        return;
    }
    auto* image =
        dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(kCometImage));
    std::string path = image ? image->pathToPng() : std::string();
    // A missing image costs only the texture. The node still gets its delegate and its place, so
    // it can play, end and be taken down as usual.
    if (CCTexture2D* texture = path.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(path))
        comboAnimation_->setTexture(texture);
    else
        logLine(LogLevel::Warning, "ComboLabel: the image %s is missing; the comet is not drawn",
                kCometImage);
    comboAnimation_->setDelegate(this);
    LabelPieces::place(hudParent_, comboAnimation_.get(), kCometZ);
    comboAnimation_->setPosition(position_);
    // Left stopped, because displayAtPos decides whether it plays.
    comboAnimation_->stop();
}

void ComboLabel::displayAtPos(CGPoint position) {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // The flag is cleared on first use. A label that starts with it set and then changes its text
    // twice therefore posts COMBO_X with 2, 1 and 1.
    if (playAnim_) {
        playAnim_ = false;
        if (comboAnimation_) comboAnimation_->play();
        SoundUtils::sharedSoundUtils()->playEffect(kFirstSound);
        center->post(events::COMBO_X, nullptr, Dictionary::create({{eventKeys::value, Value(2)}}));
    } else {
        SoundUtils::sharedSoundUtils()->playEffect(kNextSound);
        center->post(events::COMBO_X, nullptr, Dictionary::create({{eventKeys::value, Value(1)}}));
    }

    textLabel_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    textLabel_->setColor(FeedbackLabel::kTextColour);
    textLabel_->setPosition(position);
    // The pieces start invisible because their actions begin with a delay of 0.2 seconds; on a
    // replay they would otherwise keep their old look until then.
    textLabel_->setOpacity(0);
    secondLabel_->setColor(textLabel_->color());
    secondLabel_->setPosition(textLabel_->position());
    secondLabel_->setOpacity(0);
    flare_->setPosition(position);
    flare_->setOpacity(0);
    light_->setPosition(position);
    light_->setOpacity(0);

    // Old actions are stopped first, as a quick replay would otherwise leave two sequences
    // changing the same node. The fade-in of zero length makes the light visible at once after the
    // delay; it then grows to 5 and shrinks to nothing, ending at 0.2 + 0.2 + 0.07 + 0.05 = 0.52
    // seconds.
    light_->stopAllActions();
    light_->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(),
                                           CCFadeIn::actionWithDuration(0).get(),
                                           CCScaleTo::actionWithDuration(0.2f, 5.0f).get(),
                                           CCScaleTo::actionWithDuration(0.07f, 0.0f).get(),
                                           CCFadeOut::actionWithDuration(0.05f).get()})
                          .get());
    flare_->stopAllActions();
    // The two delays add up to 0.25 seconds, so the flare appears 0.05 seconds after the light. It
    // stretches to 4 in width but only 1.05 in height, which makes it a flat streak before it
    // collapses.
    flare_->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(),
                                           CCDelayTime::actionWithDuration(0.05f).get(),
                                           CCFadeIn::actionWithDuration(0).get(),
                                           CCScaleTo::actionWithDuration(0.15f, 4.0f, 1.05f).get(),
                                           CCScaleTo::actionWithDuration(0.05f, 0.0f, 0.0f).get(),
                                           CCFadeOut::actionWithDuration(0.05f).get()})
                          .get());
    textLabel_->stopAllActions();
    // The spawn fades and enlarges together, so the text pops to 1.5 by 0.3 seconds, settles at
    // 1.0 by 0.4 and then grows slowly to 1.1. There is no fade-out at the end: the text stays
    // until removeFeedback.
    textLabel_->runAction(
        CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(),
                             CCSpawn::actions({CCFadeIn::actionWithDuration(0.1f).get(),
                                               CCScaleTo::actionWithDuration(0.1f, 1.5f).get()})
                                 .get(),
                             CCScaleTo::actionWithDuration(0.1f, 1.0f).get(),
                             CCScaleTo::actionWithDuration(1.0f, 1.1f).get()})
            .get());
    secondLabel_->stopAllActions();
    // The second label reaches an opacity of only 100 out of 255. From 0.5 to 1.5 seconds it
    // spreads to 1.5 while fading to 0, leaving the sharp text alone.
    secondLabel_->runAction(
        CCSequence::actions(
            {CCDelayTime::actionWithDuration(0.2f).get(), CCFadeTo::actionWithDuration(0.1f, 100).get(),
             CCScaleTo::actionWithDuration(0.1f, 1.5f).get(), CCScaleTo::actionWithDuration(0.1f, 1.1f).get(),
             CCSpawn::actions({CCScaleTo::actionWithDuration(1.0f, 1.5f).get(),
                               CCFadeTo::actionWithDuration(1.0f, 0).get()})
                 .get()})
            .get());
}

void ComboLabel::changeFeedbackTo(const std::string& text) {
    stringFormat_ = text;
    // Both labels need the new string, or the old text would shine through behind the new one.
    textLabel_->setString(text);
    secondLabel_->setString(text);
    displayAtPos(position_);
}

void ComboLabel::comboEnded(Dictionary* streakInfo) {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->post(events::END_STREAK);
    center->post(events::COMBO_STREAK, nullptr, streakInfo);
    removeFeedback();
}

void ComboLabel::removeFeedback() {
    // Fades start once, however often removal is asked for. The comet is not among them, since it
    // leaves through vszAnimationEnded.
    if (isRemoving_) return;
    isRemoving_ = true;
    LabelPieces::fadeAway(textLabel_.get());
    LabelPieces::fadeAway(secondLabel_.get());
    LabelPieces::fadeAway(light_.get());
    LabelPieces::fadeAway(flare_.get());
}

void ComboLabel::vszAnimationEnded(VSZAnimationNode* node) {
    if (!node || node != comboAnimation_.get()) return;
    // Removing the node from its parent and clearing comboAnimation_ could release its last
    // references while it is still calling this method, so a local one holds it until the end.
    Ref<VSZAnimationNode> comet = comboAnimation_;
    comet->stop();
    comet->setDelegate(nullptr);
    comet->removeFromParentAndCleanup(true);
    comboAnimation_ = nullptr;
}

} // namespace pello
