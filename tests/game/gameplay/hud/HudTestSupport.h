#pragma once
// The run's HUD under a real director with the built bundle's HUD sheet and font, every sound the
// toolkit plays recorded instead of played, and a run (a game layer without a level file) with a
// runner whose lives, coins and answers the test sets.
#include "game/shell/ScreenTestSupport.h"

#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/gameplay/hud/HazardWarning.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/ui/UISound.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "platform/media/TextRenderer.h"

#include <filesystem>

namespace hudtest {

// A runner with lives: revive uses one and enters the reviving state, death by falling kills it.
class LivesRunner : public PhysicsObject, public RunnerInterface {
  public:
    bool initWithWorld(b2World* w, CGPoint position, Object* delegate) override {
        setWorld(w);
        setDelegate(delegate);
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
        definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
        setBody(w->CreateBody(&definition));
        setContentSize(CGSizeMake(40, 40));
        setAnchorPoint(CGPointMake(0.5f, 0.5f));
        return true;
    }
    bool isDead() const override { return dead; }
    bool canAcceptInput() const override { return true; }
    void jump() override {}
    float getCorrectRightBound() override { return getRightBound(); }
    int numCoins() const override { return coins; }
    int state() const override { return runnerState; }
    int numLives() const override { return lives; }
    void grantExtraLives(int n) override { lives += n; }
    void revive() override {
        ++revives;
        if (lives > 0) --lives;
        runnerState = 6;
    }
    void dieByFalling() override {
        ++fallDeaths;
        dead = true;
        runnerState = 15;
    }
    void startBoostingTillXIs(float x) override { boostTargets.push_back(x); }
    void notifyLandingTowerCreated(Object* tower) override {
        ++landings;
        landedTower = tower;
    }
    void placeAt(CGPoint pixels) {
        Box2DAdapter::setTransform(body(), b2Vec2(pixelsToMetres(pixels.x), pixelsToMetres(pixels.y)), 0);
        setPosition(pixels);
    }

    int lives = 0;
    int coins = 0;
    int runnerState = 0;
    bool dead = false;
    int revives = 0;
    int fallDeaths = 0;
    int landings = 0;
    Object* landedTower = nullptr;
    std::vector<float> boostTargets;
};

class HudTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CustomBundle bundle(CustomBundle::deviceSuffix());
        std::string sheet = bundle.sharedResourcePath("Hud.plist");
        if (sheet.empty() || !std::filesystem::exists(sheet)) GTEST_SKIP() << "the bundle is not built";
        TextRenderer::addFontFolder(Paths::bundle());
        // The pause screen that a pause or a lost focus brings up draws from its own sheets.
        for (const char* other : {"PauseMenu.plist", "UIButtons.plist"})
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                bundle.sharedResourcePath(other));
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
        UISound::setObserver([this](const std::string& event, const std::string& key) -> unsigned {
            sounds.push_back(event + " " + key);
            return event == "play" ? ++nextSource_ : 0;
        });
        Savegame::sharedSavegame()->setShowedTutorial(true);
    }
    void TearDown() override {
        run_ = nullptr;
        runner_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        ScreenTest::TearDown();
    }
    // A run on the stage with the test's runner, bound to its HUD.
    GameLayer* startRun() {
        run_ = GameLayer::sceneFromFile("");
        runner_ = makeRef<LivesRunner>();
        runner_->initWithWorld(run_->world(), CGPointMake(-10, 100), run_.get());
        run_->setPlayer(runner_.get());
        // A test may start more than one run: the director runs only one scene at a time.
        auto* scene = static_cast<CCScene*>(run_->parent());
        if (director->runningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frame();
        return run_.get();
    }
    int countSound(const std::string& entry) const {
        return int(std::count(sounds.begin(), sounds.end(), entry));
    }

    Ref<GameLayer> run_;
    Ref<LivesRunner> runner_;
    std::vector<std::string> sounds;
    unsigned nextSource_ = 0;
};

} // namespace hudtest
