/*
 * Makes the nodes that the combo labels are built from, attaches them to a parent and takes them
 * away again. The builders only create a piece; it is drawn once place has given it a parent, and
 * fadeAway ends by detaching it.
 */
#include "game/progression/combos/LabelPieces.h"

#include "foundation/Log.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/support/RemoveFromParentAction.h"
#include "game/progression/combos/FeedbackLabel.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"

namespace pello {

// Box and font grow together: at a deviceScale of 2, a 500 x 80 layout becomes 1000 x 160 with a
// font size of 80.
Ref<CCLabelTTF> LabelPieces::textLabel(const std::string& text, CGSize layoutSize) {
    CGSize box = CGSizeMake(layoutSize.width * deviceScale, layoutSize.height * deviceScale);
    return CCLabelTTF::labelWithString(text, box, TextAlignment::Center, LineBreakMode::WordWrap,
                                       FeedbackLabel::kFontName, FeedbackLabel::kFontSize * deviceScale);
}

// The box comes from a finished label, so scaling it again here would make the glow's box too
// large.
Ref<CCLabelTTF> LabelPieces::glowLabel(const std::string& text, CGSize box) {
    return CCLabelTTF::labelWithString(text, box, TextAlignment::Center, LineBreakMode::WordWrap,
                                       FeedbackLabel::kFontName, FeedbackLabel::kFontSize * deviceScale);
}

Ref<CCSprite> LabelPieces::effectSprite(const char* image) {
    // The image resource is named without its extension; its file carries the device suffix.
    std::string name = image;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    // The cast gives null for a resource of another kind, which then takes the same path as a
    // missing one.
    auto* resource =
        dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(name));
    std::string path = resource ? resource->pathToPng() : std::string();
    Ref<CCSprite> sprite = path.empty() ? nullptr : CCSprite::spriteWithFile(path);
    // The result is never null, so callers can set position and opacity without checking.
    if (!sprite) {
        logLine(LogLevel::Warning, "FeedbackLabel: the image %s is missing; its effect is left out", image);
        sprite = makeAutoreleased<CCSprite>();
        sprite->init();
    }
    return sprite;
}

void LabelPieces::fadeAway(CCNode* piece) {
    if (!piece) return;
    // A sequence still running would go on changing the opacity against the fade.
    piece->stopAllActions();
    // The fade acts on whichever piece runs it: a run keeps it for the next label's pieces.
    constexpr float kFadeSeconds = 0.2f;
    constexpr auto kind = RunRecycling::KeptActionKind::FadeAwayAndRemove;
    RunWorld* run = RunWorld::current();
    // An action drives one target at a time, so a kept one is reused only when free. Without a
    // run, a new action is made for each piece and not kept.
    Ref<CCAction> fade(run ? run->recycling()->freeKeptAction(kind, kFadeSeconds) : nullptr);
    if (!fade) {
        fade = CCSequence::actions({CCFadeTo::actionWithDuration(kFadeSeconds, 0).get(),
                                    RemoveFromParentAction::action().get()})
                   .get();
        if (run) run->recycling()->keepAction(kind, kFadeSeconds, fade.get());
    }
    piece->runAction(fade.get());
}

void LabelPieces::place(CCNode* parent, CCNode* piece, int z, int tag) {
    // With a null parent the piece stays unattached and is simply not shown. A negative tag leaves
    // the piece's own tag alone.
    if (!parent || !piece || piece->parent()) return;
    if (tag >= 0)
        parent->addChild(piece, z, tag);
    else
        parent->addChild(piece, z);
}

} // namespace pello
