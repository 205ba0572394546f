#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "orrery/actions/CCAction.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

namespace {
// More than the course ever shows at once: the rest would only wait.
constexpr size_t kMostSpareCoinVisuals = 64;
// Glows last a third of a second: those made with the run (Coin::keepPickUpGlows) and a few
// more cover a magnet's stream of pick-ups.
constexpr size_t kMostCoinGlows = 24;
// More than ever run at once: effects of one kind overlap by a few at most.
constexpr size_t kMostKeptActions = 32;
} // namespace

RunRecycling::RunRecycling() = default;
RunRecycling::~RunRecycling() = default;

TowerParts& RunRecycling::makeTowerParts() {
    towerParts_ = std::make_unique<TowerParts>();
    return *towerParts_;
}

void RunRecycling::dropTowerParts() {
    towerParts_.reset();
}

void RunRecycling::clear() {
    spareCoinLights_.clear();
    coinGlows_.clear();
    spareCoinSprites_.clear();
    keptActions_.clear();
}

Ref<CCSprite> RunRecycling::takeCoinSprite(int value) {
    for (size_t i = spareCoinSprites_.size(); i-- > 0;) {
        // The autorelease pool holds a sprite made this frame until the frame ends.
        if (spareCoinSprites_[i].first != value || spareCoinSprites_[i].second->retainCount() != 1) continue;
        Ref<CCSprite> sprite = std::move(spareCoinSprites_[i].second);
        spareCoinSprites_.erase(spareCoinSprites_.begin() + std::ptrdiff_t(i));
        sprite->setVisible(true);
        return sprite;
    }
    return nullptr;
}

void RunRecycling::keepCoinSprite(int value, Ref<CCSprite> sprite) {
    if (!keeping_ || !sprite || sprite->parent() || spareCoinSprites_.size() >= kMostSpareCoinVisuals) return;
    spareCoinSprites_.reserve(kMostSpareCoinVisuals);
    spareCoinSprites_.emplace_back(value, std::move(sprite));
}

Ref<VSZAnimationNode> RunRecycling::takeCoinLight(VSZAnimationData* data) {
    for (size_t i = spareCoinLights_.size(); i-- > 0;) {
        // One still held elsewhere (its update registration, dropped at the end of the tick)
        // would keep its old place among the updates; a new light goes last.
        if (spareCoinLights_[i]->currentVSZAnimation() != data || spareCoinLights_[i]->retainCount() != 1)
            continue;
        Ref<VSZAnimationNode> light = std::move(spareCoinLights_[i]);
        spareCoinLights_.erase(spareCoinLights_.begin() + std::ptrdiff_t(i));
        light->restartAsNew(data);
        return light;
    }
    return VSZAnimationNode::nodeWithAnimationData(data, true);
}

void RunRecycling::keepCoinLight(Ref<VSZAnimationNode> light) {
    // Only a light off the stage, while the run goes on. The scheduler may still hold it until
    // the end of the tick in which it left: takeCoinLight waits for that.
    if (!keeping_ || !light || light->parent() || spareCoinLights_.size() >= kMostSpareCoinVisuals) return;
    spareCoinLights_.reserve(kMostSpareCoinVisuals);
    spareCoinLights_.push_back(std::move(light));
}

RunRecycling::CoinGlow* RunRecycling::freeCoinGlow(const std::string& frameName) {
    for (CoinGlow& glow : coinGlows_)
        if (glow.frameName == frameName && !glow.sprite->parent() && glow.sprite->retainCount() == 1 &&
            glow.effect->retainCount() == 1)
            return &glow;
    return nullptr;
}

void RunRecycling::keepCoinGlow(const std::string& frameName, CCSprite* sprite, CCAction* effect) {
    if (!keeping_ || !sprite || !effect || coinGlows_.size() >= kMostCoinGlows) return;
    coinGlows_.reserve(kMostCoinGlows);
    coinGlows_.push_back(CoinGlow{frameName, Ref<CCSprite>(sprite), Ref<CCAction>(effect)});
}

CCAction* RunRecycling::freeKeptAction(KeptActionKind kind, float setting) {
    // Held only here: no action manager runs it and no autorelease pool still lists it, so
    // starting it cannot disturb a run in progress.
    for (const KeptAction& kept : keptActions_)
        if (kept.kind == kind && kept.setting == setting && kept.action->retainCount() == 1)
            return kept.action.get();
    return nullptr;
}

void RunRecycling::keepAction(KeptActionKind kind, float setting, CCAction* action) {
    if (!action || keptActions_.size() >= kMostKeptActions) return;
    keptActions_.reserve(kMostKeptActions);
    keptActions_.push_back(KeptAction{kind, setting, Ref<CCAction>(action)});
}

} // namespace pello
