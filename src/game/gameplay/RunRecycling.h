#pragma once
// What the run keeps for reuse while it plays: the coins' lights, pick-up glows and pictures, the
// effects' actions made again at every event, and what towers that left leave for the next ones
// (TowerParts). Things come and go every few ticks; each new node or action would cost its own
// allocations and scheduler registration. The run (GameLayer) owns one; world pieces reach it
// through RunWorld::recycling. Nothing is kept once the run is being torn down.
#include "foundation/objects/Ref.h"
#include "game/gameplay/RunWorld.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCAction;
class CCSprite;

namespace pello {

class TowerParts;
class VSZAnimationData;
class VSZAnimationNode;

class RunRecycling {
  public:
    RunRecycling();
    ~RunRecycling();
    RunRecycling(const RunRecycling&) = delete;
    RunRecycling& operator=(const RunRecycling&) = delete;

    // Coin lights (a coin's sweep, a jewel's glow) taken off the stage, kept for the next coin
    // that comes into view. takeCoinLight gives a kept light of that animation restarted as new,
    // else a new one.
    Ref<VSZAnimationNode> takeCoinLight(VSZAnimationData* data);
    void keepCoinLight(Ref<VSZAnimationNode> light);
    // A coin's pick-up glow: a sprite of one frame and the effect that grows, fades and then takes
    // it off the stage. One is free again once its effect has taken it off and nothing else holds
    // the sprite or the effect. freeCoinGlow gives such a glow of that frame, or nothing;
    // keepCoinGlow keeps a new one.
    struct CoinGlow {
        std::string frameName;
        Ref<CCSprite> sprite;
        Ref<CCAction> effect;
    };
    CoinGlow* freeCoinGlow(const std::string& frameName);
    void keepCoinGlow(const std::string& frameName, CCSprite* sprite, CCAction* effect);
    // A coin's picture (a sprite of its value's frame in the front layer's batch). takeCoinSprite
    // gives one of that value off the stage that nothing else holds, shown again, or nothing; the
    // new owner places and adds it.
    Ref<CCSprite> takeCoinSprite(int value);
    void keepCoinSprite(int value, Ref<CCSprite> sprite);

    // Effects' actions made again at every event (a lift's delayed loop sound, ...):
    // freeKeptAction gives one of that kind and setting (a duration) that nothing else holds any
    // more (no action manager runs it, no pool or sequence holds it), or nothing; keepAction keeps
    // a new one. Running an action again starts it afresh.
    enum class KeptActionKind {
        LiftLoopSound,
        FadeAwayAndRemove,
        ButtonRestore,
        ButtonDim,
        HighlightEnd,
        WarningFadeIn,
        WarningSlowPulse,
        WarningSignPulse,
        WarningStripePulse,
        WarningFadeOut
    };
    CCAction* freeKeptAction(KeptActionKind kind, float setting);
    void keepAction(KeptActionKind kind, float setting, CCAction* action);
    // The current run's free kept action, else make()'s new one, which the run keeps.
    template <class Make>
    static Ref<CCAction> keptOrNewAction(KeptActionKind kind, float setting, Make make) {
        RunWorld* run = RunWorld::current();
        RunRecycling* kept = run ? run->recycling() : nullptr;
        if (CCAction* free = kept ? kept->freeKeptAction(kind, setting) : nullptr) return Ref<CCAction>(free);
        Ref<CCAction> made(make().get());
        if (kept) kept->keepAction(kind, setting, made.get());
        return made;
    }

    // What towers that left leave for the next ones: made with the course, none before, and none
    // once the run is being torn down, when towers free their parts as they go.
    TowerParts* towerParts() const { return towerParts_.get(); }
    TowerParts& makeTowerParts();
    // The run is being torn down: no more coin visuals are kept.
    void stopKeeping() { keeping_ = false; }
    // The tower parts go (towers free their parts from now on).
    void dropTowerParts();
    // Drops the coin visuals and actions kept (the run's stage is gone).
    void clear();

  private:
    struct KeptAction {
        KeptActionKind kind;
        float setting;
        Ref<CCAction> action;
    };
    std::vector<Ref<VSZAnimationNode>> spareCoinLights_;
    std::vector<CoinGlow> coinGlows_;
    std::vector<std::pair<int, Ref<CCSprite>>> spareCoinSprites_;
    std::vector<KeptAction> keptActions_;
    bool keeping_ = true;
    std::unique_ptr<TowerParts> towerParts_;
};

} // namespace pello
