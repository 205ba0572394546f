// The run's endless course (GameLayer, continued): the generator that places towers, coins and
// hazard clusters ahead of the view.
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/towers/TowerClasses.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "orrery/actions/CCAction.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

CourseGenerator* GameLayer::course() const {
    return static_cast<CourseGenerator*>(course_.get());
}

void GameLayer::setupCourse() {
    Ref<CourseGenerator> generator = CourseGenerator::generatorForRun(this);
    generator->loadCoinPatterns();
    generator->resetCoinVariables();
    installTowerMaker(generator->towerMaker());
    course_ = Ref<Object>(generator.get());
    towerParts_ = std::make_unique<TowerParts>();
    prepareTowerParts(*towerParts_);
}

void GameLayer::spawnCourse() {
    if (CourseGenerator* generator = course()) generator->spawnStep();
}

void GameLayer::createETTutorial(CCNode* tile) {
    CourseGenerator* generator = course();
    if (tile && generator && generator->towerMaker().createETTutorial)
        generator->towerMaker().createETTutorial(tile);
}

namespace {
// More than the course ever shows at once: the rest would only wait.
constexpr size_t kMostSpareCoinVisuals = 64;
// Glows last a third of a second: those made with the run (Coin::keepPickUpGlows) and a few
// more cover a magnet's stream of pick-ups.
constexpr size_t kMostCoinGlows = 24;
} // namespace

Ref<CCSprite> GameLayer::takeCoinSprite(int value) {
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

void GameLayer::keepCoinSprite(int value, Ref<CCSprite> sprite) {
    if (!keepsCoinVisuals_ || !sprite || sprite->parent() ||
        spareCoinSprites_.size() >= kMostSpareCoinVisuals)
        return;
    spareCoinSprites_.reserve(kMostSpareCoinVisuals);
    spareCoinSprites_.emplace_back(value, std::move(sprite));
}

Ref<VSZAnimationNode> GameLayer::takeCoinLight(VSZAnimationData* data) {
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

void GameLayer::keepCoinLight(Ref<VSZAnimationNode> light) {
    // Only a light off the stage, while the run goes on. The scheduler may still hold it until
    // the end of the tick in which it left: takeCoinLight waits for that.
    if (!keepsCoinVisuals_ || !light || light->parent() || spareCoinLights_.size() >= kMostSpareCoinVisuals)
        return;
    spareCoinLights_.reserve(kMostSpareCoinVisuals);
    spareCoinLights_.push_back(std::move(light));
}

GameLayer::CoinGlow* GameLayer::freeCoinGlow(const std::string& frameName) {
    for (CoinGlow& glow : coinGlows_)
        if (glow.frameName == frameName && !glow.sprite->parent() && glow.sprite->retainCount() == 1 &&
            glow.effect->retainCount() == 1)
            return &glow;
    return nullptr;
}

void GameLayer::keepCoinGlow(const std::string& frameName, CCSprite* sprite, CCAction* effect) {
    if (!keepsCoinVisuals_ || !sprite || !effect || coinGlows_.size() >= kMostCoinGlows) return;
    coinGlows_.reserve(kMostCoinGlows);
    coinGlows_.push_back(CoinGlow{frameName, Ref<CCSprite>(sprite), Ref<CCAction>(effect)});
}

} // namespace pello
