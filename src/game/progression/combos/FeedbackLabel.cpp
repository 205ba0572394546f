/*
 * Builds a label's four pieces in the constructor and starts their animations at once, each piece
 * running its own timed sequence. The text's sequence is the longest and ends by calling
 * removeSelf, which fades out whatever is left. The combo system can call removeFeedback earlier,
 * and isRemoving_ makes sure that only the first of the two calls acts.
 */
#include "game/progression/combos/FeedbackLabel.h"

#include "game/progression/combos/LabelPieces.h"
#include "game/shell/Manager.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/support/ccSelector.h"

namespace pello {

Ref<FeedbackLabel> FeedbackLabel::labelWithText(const std::string& text, CGPoint position, CCNode* parent) {
    return makeAutoreleased<FeedbackLabel>(text, position, parent);
}

FeedbackLabel::FeedbackLabel(std::string text, CGPoint position, CCNode* parent)
    : hudParent_(parent), position_(position), stringFormat_(std::move(text)) {
    createLabel();
}

void FeedbackLabel::createLabel() {
    // Layout units: LabelPieces::textLabel multiplies them by deviceScale.
    textLabel_ = LabelPieces::textLabel(stringFormat_, CGSizeMake(500, 80));
    LabelPieces::place(hudParent_, textLabel_.get(), 1, kTextTag);
    displayLabel(textLabel_.get(), position_);
}

void FeedbackLabel::displayLabel(CCLabelTTF* label, CGPoint position) {
    if (!label) return;
    label->setColor(kTextColour);
    label->setPosition(position);
    // Every piece starts invisible, and its own sequence brings it in.
    label->setOpacity(0);

    // The glow copies the text's string, size, colour and position, so the text must be set up
    // first. Its z of 0 puts it behind the text at 1.
    secondLabel_ = LabelPieces::glowLabel(label->string(), label->contentSize());
    secondLabel_->setColor(label->color());
    secondLabel_->setPosition(label->position());
    secondLabel_->setOpacity(0);
    LabelPieces::place(hudParent_, secondLabel_.get(), 0);

    // The flare and the light are centred 10 layout units above the text's position.
    CGPoint effects = CGPointMake(position.x, position.y + 10 * deviceScale);
    flare_ = LabelPieces::effectSprite(kFlareImage);
    flare_->setPosition(effects);
    flare_->setOpacity(0);
    LabelPieces::place(hudParent_, flare_.get(), 1);
    light_ = LabelPieces::effectSprite(kLightImage);
    light_->setPosition(effects);
    light_->setOpacity(0);
    LabelPieces::place(hudParent_, light_.get(), 2);

    light_->stopAllActions();
    // The burst grows to three times its size and collapses, all within 0.32 s.
    light_->runAction(CCSequence::actions({CCFadeIn::actionWithDuration(0).get(),
                                           CCScaleTo::actionWithDuration(0.2f, 3.0f).get(),
                                           CCScaleTo::actionWithDuration(0.07f, 0.0f).get(),
                                           CCFadeOut::actionWithDuration(0.05f).get()})
                          .get());
    flare_->stopAllActions();
    // Stretches to four times its width but hardly in height, which makes a horizontal streak; it
    // is over after 0.3 s.
    flare_->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.05f).get(),
                                           CCFadeIn::actionWithDuration(0).get(),
                                           CCScaleTo::actionWithDuration(0.15f, 4.0f, 1.05f).get(),
                                           CCScaleTo::actionWithDuration(0.05f, 0.0f, 0.0f).get(),
                                           CCFadeOut::actionWithDuration(0.05f).get()})
                          .get());
    label->stopAllActions();
    // The text waits 0.15 s, so it appears while the flare and the light are still growing. The
    // callback comes after 0.15 + 0.1 + 0.8 + 0.5 = 1.55 s; changing a duration here moves the
    // removal of all four pieces.
    label->runAction(
        CCSequence::actions(
            {CCDelayTime::actionWithDuration(0.15f).get(), CCFadeIn::actionWithDuration(0.1f).get(),
             CCScaleTo::actionWithDuration(0.8f, 1.1f, 1.03f).get(),
             CCFadeOut::actionWithDuration(0.5f).get(),
             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, FeedbackLabel::removeSelf)).get()})
            .get());
    secondLabel_->stopAllActions();
    // The glow reaches an opacity of only 100 out of 255, then spreads and fades together. It ends
    // after 1.15 s, before the text does.
    secondLabel_->runAction(
        CCSequence::actions({CCDelayTime::actionWithDuration(0.15f).get(),
                             CCFadeTo::actionWithDuration(0.1f, 100).get(),
                             CCScaleTo::actionWithDuration(0.1f, 1.1f, 1.03f).get(),
                             CCSpawn::actions({CCScaleTo::actionWithDuration(0.8f, 1.4f, 1.05f).get(),
                                               CCFadeTo::actionWithDuration(0.8f, 0).get()})
                                 .get()})
            .get());
}

void FeedbackLabel::removeFeedback() {
    if (isRemoving_) return;
    // Set before the fades start, so a second call cannot restart them. Fading the text also stops
    // its sequence, and with it a callback still to come.
    isRemoving_ = true;
    LabelPieces::fadeAway(textLabel_.get());
    LabelPieces::fadeAway(secondLabel_.get());
    LabelPieces::fadeAway(light_.get());
    LabelPieces::fadeAway(flare_.get());
}

} // namespace pello
