/*
 * Shows one vector animation per suit state and hides it in state 0. A state change picks the
 * animation and then the visibility; the animation node reports its end back here, which turns the
 * finished boost end into Hidden. The node lives in the run's front layer and not under the suit,
 * so its position, visibility and removal are handled separately.
 */
#include "game/gameplay/player/GravitySuit.h"

#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/player/RunnerTextures.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "orrery/textures/CCTexture2D.h"

namespace pello {

namespace {
constexpr int kEffectsZ = 100000;
}

Ref<GravitySuit> GravitySuit::create() {
    Ref<GravitySuit> suit = makeRef<GravitySuit>();
    suit->suitAnimNode_ = VSZAnimationNode::node();
    if (RunWorld* run = RunWorld::current())
        if (run->frontLayer()) run->frontLayer()->addChild(suit->suitAnimNode_.get(), kEffectsZ);
    suit->suitTexture_ = runnerTextureForResource("GravitySuit");
    suit->suitAnimNode_->setTexture(suit->suitTexture_.get());
    suit->suitAnimNode_->setDelegate(suit.get());
    suit->suitAnimNode_->setPosition(CGPointMake(512, 386));
    // A new suit is in state Hidden, so its node starts out invisible.
    suit->updateVisibility();
    return suit;
}

GravitySuit::~GravitySuit() {
    prepareDeletion();
}

void GravitySuit::changeSuitStateTo(int state) {
    state_ = state;
    switch (state) {
    case BoostStart:
        playAnimationWithName("suit_boostStart");
        break;
    case BoostFlight:
        playAnimationWithName("suit_boostFlight");
        break;
    case BoostEnd:
        playAnimationWithName("suit_boostEnd");
        break;
    case Revive:
        playAnimationWithName("suit_revive");
        break;
    // Hidden starts no animation; updateVisibility then hides the suit and its node.
    default:
        break;
    }
    updateVisibility();
}

void GravitySuit::updateVisibility() {
    bool visible = state_ != Hidden;
    setVisible(visible);
    if (suitAnimNode_) suitAnimNode_->setVisible(visible);
}

void GravitySuit::updateSuitPosition(CGPoint position) {
    if (suitAnimNode_) suitAnimNode_->setPosition(position);
}

void GravitySuit::playAnimationWithName(std::string_view name) {
    animOffset_ = CGPointZero;
    // The node is gone after prepareDeletion, and from then on a request for an animation does
    // nothing.
    if (!suitAnimNode_) return;
    suitAnimNode_->playNewAnimationData(
        VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(name));
}

void GravitySuit::vszAnimationEnded(VSZAnimationNode*) {
    // The end animation plays once; the others loop.
    if (state_ == BoostEnd) changeSuitStateTo(Hidden);
}

// May run twice, by an explicit call and again from the destructor: the member is emptied at the
// first call, so the second stops at the null check.
void GravitySuit::prepareDeletion() {
    if (parent()) removeFromParentAndCleanup(true);
    if (!suitAnimNode_) return;
    // Holds the node until its delegate is cut and it has left the layer, although the member is
    // already empty.
    Ref<VSZAnimationNode> node = suitAnimNode_;
    suitAnimNode_ = nullptr;
    node->setDelegate(nullptr);
    node->removeFromParentAndCleanup(true);
}

} // namespace pello
