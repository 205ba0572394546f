#include "game/gameplay/world/coins/Coin.h"
#include "foundation/objects/AutoreleasePool.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/animation/VSZLayout.h"
#include "game/gameplay/support/RemoveFromParentAction.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"

#include "game/gameplay/world/WorldTestSupport.h"

using namespace pello;
using namespace worldtest;

namespace {
constexpr float U = 43.0f;
} // namespace

class CoinTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        run = build(); // reads the tuning values: the test's own come after it
        GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
        globals->setCoinSize(22);
        globals->setCoinValuePlatinum(1);
        globals->setCoinValueJewel(25);
        runner = addRunner(run, CGPointMake(60, 100));
        tick(run); // the first tick advances no clock
    }
    Coin* coinAt(CGPoint at, int value = Coin::Platinum) { return run->course()->createCoinAt(at, value); }
    HazardMother* motherAt(CGPoint at) {
        auto* mother =
            dynamic_cast<HazardMother*>(run->course()->createCoinAt(at, Coin::Hazard, "HazardMother"));
        mother->setIsMother(true);
        return mother;
    }
    // Clusters of `hazards` four grid units high, the course's coin line flat ahead of them.
    void tuneClusters(int hazards) {
        setTrack("numHazards", float(hazards));
        setTrack("gridUnitsHeight", 4);
        setTrack("clusterMotherOffsetY", 0);
        run->course()->addOffsetedCoinPointToSequence(CGPointMake(0, 100));
        run->course()->addOffsetedCoinPointToSequence(CGPointMake(5000, 100));
        run->course()->setDistanceToSpawnNewCoins(600);
    }
    // The coins' sweep and circle lights, one part of `keys` frames each, in the test's bundle.
    void writeLightAnimations(std::size_t keys) {
        for (const char* name : {"slashLight_diamond.vsz", "circleLight.vsz"}) {
            vsz_layout layout;
            layout.objects.resize(1);
            layout.objects[0].name = "part";
            layout.objects[0].keys.resize(keys);
            const std::vector<uint8_t> bytes = writeVSZData(layout);
            ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / name).string(), bytes.data(),
                                                       bytes.size()));
        }
    }
    CCLayerColor* flash() const {
        CCArray* children = run->children();
        if (!children) return nullptr;
        for (Object* child : *children)
            if (auto* layer = dynamic_cast<CCLayerColor*>(child)) return layer;
        return nullptr;
    }
    GameLayer* run = nullptr;
    Ref<TestCatcher> runner;
};

TEST_F(CoinTest, AMagnetCoinCountsAtContactThenFliesHalfASecondBeforeItsEffect) {
    runner->addMagnet(150);
    Coin* coin = coinAt(CGPointMake(200, 100));
    tick(run, 2); // a new coin's body wakes with its first update
    EXPECT_EQ(countPosted(events::COLLECT_COIN), 1);
    EXPECT_EQ(runner->coins, 1);
    EXPECT_EQ(coin->state(), Coin::Pulled);
    tick(run, 28);
    EXPECT_EQ(coin->state(), Coin::Pulled);
    tick(run, 4);
    EXPECT_EQ(coin->state(), Coin::Collected);
    EXPECT_EQ(coin->body(), nullptr);
    EXPECT_EQ(countPosted(events::COLLECT_COIN), 1); // touching the runner on the way counts nothing
}

TEST_F(CoinTest, ABodyContactTakesTheCoinAndTheNextUpdatePlaysItsEffect) {
    Coin* coin = coinAt(CGPointMake(70, 100));
    tick(run, 2);
    EXPECT_EQ(countPosted(events::COLLECT_COIN), 1);
    EXPECT_EQ(coin->state(), Coin::Collected);
}

TEST_F(CoinTest, TheMagnetLeavesHazardsAndTheBodyDiesOfThem) {
    runner->addMagnet(150);
    coinAt(CGPointMake(200, 100), Coin::Hazard);
    tick(run, 3);
    EXPECT_TRUE(runner->caught.empty());
    runner->placeAt(CGPointMake(200, 100));
    tick(run);
    ASSERT_EQ(runner->caught.size(), 1u);
    EXPECT_EQ(runner->caught[0], Coin::Hazard);
    EXPECT_EQ(countPosted(events::COLLECT_COIN), 0);
}

TEST_F(CoinTest, ACoinFarAheadIsHiddenWithItsBodyOffUntilItNearsTheView) {
    float ahead = run->getRightBound() + 60 + 200;
    Coin* coin = coinAt(CGPointMake(ahead, 100));
    tick(run);
    EXPECT_FALSE(coin->visible());
    EXPECT_FALSE(coin->body()->IsEnabled());
    coin->setPosition(CGPointMake(run->getRightBound() + 50, 100));
    tick(run);
    EXPECT_TRUE(coin->visible());
    EXPECT_TRUE(coin->body()->IsEnabled());
}

TEST_F(CoinTest, ACoinInViewShowsTheSweepAndAJewelAlsoItsCircleLightAtItsPosition) {
    VSZAnimationCache* cache = VSZAnimationCache::sharedVSZAnimationCache();
    cache->unloadAnimations(); // no miss kept from an earlier run without the files
    ASSERT_NO_FATAL_FAILURE(writeLightAnimations(3));
    const struct {
        int value;
        std::size_t lights;
    } cases[] = {{Coin::Platinum, 1}, {Coin::Jewel, 2}, {Coin::Hazard, 0}};
    float x = run->getRightBound() - 100;
    for (const auto& c : cases) {
        CGPoint at = CGPointMake(x, 120);
        x -= 3 * U;
        coinAt(at, c.value);
        tick(run);
        std::size_t lights = 0;
        for (Object* child : *run->frontLayer()->children()) {
            auto* node = dynamic_cast<VSZAnimationNode*>(child);
            if (!node || node->position().x != at.x || node->position().y != at.y) continue;
            // The hazard's own flying animation is no light.
            if (node->currentVSZAnimation() &&
                node->currentVSZAnimation()->name().find("Light") != std::string::npos)
                ++lights;
        }
        EXPECT_EQ(lights, c.lights) << "coin value " << c.value;
    }
    cache->unloadAnimations();
}

// The run keeps the lights of coins gone from view for the next coin: a kept light must come back
// as a new one would, and one still held elsewhere must not be handed out at all.
TEST_F(CoinTest, AKeptCoinLightComesBackAsNewAndOnlyOnceNothingElseHoldsIt) {
    VSZAnimationCache* cache = VSZAnimationCache::sharedVSZAnimationCache();
    cache->unloadAnimations();
    ASSERT_NO_FATAL_FAILURE(writeLightAnimations(4));
    VSZAnimationData* sweep = cache->getAnimationDataForName("slashLight_diamond.vsz");
    VSZAnimationData* circle = cache->getAnimationDataForName("circleLight.vsz");
    ASSERT_TRUE(sweep && circle);
    struct Ends : VSZAnimationProtocol {
        int ended = 0;
        void vszAnimationEnded(VSZAnimationNode*) override { ++ended; }
    } delegate;

    // A light left in every way a coin or its run could leave one.
    Ref<VSZAnimationNode> light = run->takeCoinLight(sweep);
    run->frontLayer()->addChild(light.get(), 5);
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    light->setTexture(texture.get());
    light->setDelegate(&delegate);
    light->setSpeed(3);
    light->advanceFrames(1.0f);
    ASSERT_GT(light->frameCount(), 0);
    light->stop();
    light->setVisible(false);
    light->setScale(2);
    light->setRotation(30);
    light->removeFromParentAndCleanup(true);
    VSZAnimationNode* kept = light.get(); // alive: the run keeps it
    run->keepCoinLight(std::move(light));

    EXPECT_NE(run->takeCoinLight(circle).get(), kept) << "a light of another animation";
    Ref<VSZAnimationNode> again = run->takeCoinLight(sweep);
    ASSERT_EQ(again.get(), kept);
    EXPECT_EQ(again->currentVSZAnimation(), sweep);
    EXPECT_TRUE(again->isAnimationRunning());
    EXPECT_EQ(again->frameCount(), 0);
    EXPECT_EQ(again->frameDt(), 0);
    EXPECT_EQ(again->speed(), 1.0f);
    EXPECT_EQ(again->delegate(), nullptr);
    EXPECT_EQ(again->texture(), nullptr);
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->scale(), 1.0f);
    EXPECT_EQ(again->rotation(), 0.0f);
    EXPECT_EQ(again->parent(), nullptr);
    // Back on a stage it plays again, through the scheduler, and tells no old delegate (the
    // test's run is not on a stage: the light is entered by hand).
    run->frontLayer()->addChild(again.get(), 5);
    again->onEnter();
    for (int i = 0; i < 120; ++i)
        CCScheduler::sharedScheduler()->tick(1.0f / 60);
    EXPECT_EQ(delegate.ended, 0);
    EXPECT_GT(again->frameCount() + again->frameDt(), 0.0f);
    again->removeFromParentAndCleanup(true);

    // Still held elsewhere (as by the update registration of a light dropped during this tick):
    // kept, but not handed out until it is let go.
    Ref<VSZAnimationNode> holder = again;
    run->keepCoinLight(std::move(again));
    Ref<VSZAnimationNode> other = run->takeCoinLight(sweep);
    EXPECT_NE(other.get(), kept);
    EXPECT_EQ(holder->speed(), 1.0f);
    holder->setSpeed(5);
    holder = nullptr; // the run's is now the only hold: `kept` is alive
    EXPECT_EQ(run->takeCoinLight(sweep).get(), kept);
    cache->unloadAnimations();
}

// The run keeps the pictures of coins that left for the next coins: a kept one must go only to
// a coin of the same value, only off the stage and once nothing else holds it, and shown again
// (a coin hides its picture while out of view).
TEST_F(CoinTest, AKeptCoinPictureGoesOnlyToACoinOfItsValueOffTheStageOnceNothingElseHoldsIt) {
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    Ref<CCSprite> picture = CCSprite::spriteWithTexture(texture.get(), CGRectMake(0, 0, 8, 8));
    CCSprite* kept = picture.get(); // alive throughout: the test or the run holds it
    Ref<CCNode> stage = makeRef<CCNode>();
    stage->addChild(picture.get());
    run->keepCoinSprite(Coin::Platinum, picture);
    AutoreleasePool::drainCurrent(); // the frame that made it is over
    EXPECT_EQ(run->takeCoinSprite(Coin::Platinum), nullptr) << "still on the stage: not kept";
    picture->setVisible(false);
    picture->removeFromParentAndCleanup(true);
    run->keepCoinSprite(Coin::Platinum, picture);
    EXPECT_EQ(run->takeCoinSprite(Coin::Platinum), nullptr) << "still held elsewhere";
    picture = nullptr;
    EXPECT_EQ(run->takeCoinSprite(Coin::Gold), nullptr) << "a picture of another value";
    Ref<CCSprite> again = run->takeCoinSprite(Coin::Platinum);
    ASSERT_EQ(again.get(), kept);
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(run->takeCoinSprite(Coin::Platinum), nullptr) << "handed out once";
}

// A kept pick-up glow is free only once its effect has taken it off the stage and let go of it:
// handing out one still shown, or still held by a running effect, would move a glow mid-effect.
TEST_F(CoinTest, AKeptPickUpGlowIsFreeOnlyOffTheStageAndHeldByNothingElse) {
    const std::string glowName = "glowEffect.png", jewelName = "glowEffectSpecial.png";
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture.get(), CGRectMake(0, 0, 8, 8));
    Ref<CCAction> effect = CCSequence::actions({CCScaleTo::actionWithDuration(0.2f, 4.0f).get(),
                                                RemoveFromParentAction::actionWithCleanup(true).get()});
    CCSprite* kept = sprite.get(); // alive throughout: the run keeps it
    CCAction* keptEffect = effect.get();
    Ref<CCNode> stage = makeRef<CCNode>();
    stage->onEnter();
    stage->addChild(sprite.get());
    run->keepCoinGlow(glowName, sprite.get(), effect.get());
    sprite->runAction(effect.get());
    sprite = nullptr;
    effect = nullptr;
    AutoreleasePool::drainCurrent();
    EXPECT_EQ(run->freeCoinGlow(glowName), nullptr) << "still on the stage, its effect running";
    for (int i = 0; i < 3; ++i)
        CCScheduler::sharedScheduler()->tick(0.1f);
    ASSERT_EQ(kept->parent(), nullptr) << "the effect took it off";
    EXPECT_EQ(run->freeCoinGlow(jewelName), nullptr) << "a glow of another frame";
    Ref<CCAction> holder(keptEffect); // as an action manager still stepping it would
    EXPECT_EQ(run->freeCoinGlow(glowName), nullptr);
    holder = nullptr;
    GameLayer::CoinGlow* free = run->freeCoinGlow(glowName);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->sprite.get(), kept);
    EXPECT_EQ(free->effect.get(), keptEffect);
    stage->onExit();
}

// The glows made with the run stand for new ones: each must look as a new sprite of its frame
// does, off the stage with its effect unstarted, and be handed out only once at a time.
TEST_F(CoinTest, TheGlowsMadeWithTheRunLookNewAndAreHandedOutOnceEach) {
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    struct Case {
        const char* frameName;
        CGRect rect;
    };
    const Case cases[] = {{"glowEffect.png", CGRectMake(0, 0, 8, 8)},
                          {"glowEffectSpecial.png", CGRectMake(8, 0, 4, 4)}};
    for (const Case& each : cases)
        frames->addSpriteFrame(CCSpriteFrame::frameWithTexture(texture.get(), each.rect).get(),
                               each.frameName);
    Coin::keepPickUpGlows(run);
    AutoreleasePool::drainCurrent(); // the frame that built the run is over
    Ref<CCNode> stage = makeRef<CCNode>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.frameName);
        Ref<CCSprite> fresh = CCSprite::spriteWithSpriteFrameName(each.frameName);
        std::vector<CCSprite*> handedOut;
        while (GameLayer::CoinGlow* glow = run->freeCoinGlow(each.frameName)) {
            CCSprite* sprite = glow->sprite.get();
            ASSERT_EQ(std::count(handedOut.begin(), handedOut.end(), sprite), 0) << "handed out twice";
            handedOut.push_back(sprite);
            EXPECT_EQ(sprite->parent(), nullptr);
            EXPECT_TRUE(sprite->isFrameDisplayed(frames->spriteFrameByName(each.frameName)));
            EXPECT_EQ(sprite->scale(), fresh->scale());
            EXPECT_EQ(sprite->opacity(), fresh->opacity());
            EXPECT_EQ(sprite->visible(), fresh->visible());
            EXPECT_EQ(glow->effect->target(), nullptr) << "the effect never ran";
            // Shown, as a caught coin shows it: no longer free.
            stage->addChild(sprite);
            if (handedOut.size() > 64) break;
        }
        EXPECT_GE(handedOut.size(), 2u);
        for (CCSprite* sprite : handedOut)
            sprite->removeFromParentAndCleanup(true);
    }
    for (const Case& each : cases)
        frames->removeSpriteFrameByName(each.frameName);
}

TEST_F(CoinTest, GrazingPostsOnlyOnLeavingTheSensorWhileInTheAir) {
    HazardMother* mother = motherAt(CGPointMake(250, 100)); // inside the test's small view
    tick(run);
    struct Step {
        int state;
        bool dead;
        int expected;
    } steps[] = {{0, false, 0}, {1, false, 1}, {4, false, 2}, {2, true, 2}, {5, false, 2}};
    for (const Step& step : steps) {
        runner->playerStateValue = step.state;
        runner->dead = step.dead;
        runner->placeAt(CGPointMake(250 - 80, 100)); // in the graze ring, clear of the hazard
        tick(run, 2);
        EXPECT_TRUE(mother->grazed());
        runner->placeAt(CGPointMake(40, 100));
        tick(run, 2);
        EXPECT_EQ(countPosted(events::GRAZE_APE), step.expected) << "state " << step.state;
    }
    EXPECT_TRUE(runner->caught.empty());
}

TEST_F(CoinTest, TheBullseyePaysOncePerClusterWithItsFlashAndOnlyForTheBody) {
    tuneClusters(2);
    run->course()->createHazard();
    auto* mother = dynamic_cast<HazardMother*>(run->coins().front().get());
    ASSERT_TRUE(mother && mother->bulseyeFixture());
    CGPoint through = CGPointMake(mother->position().x + 0.3f * U, mother->position().y + 2 * U);

    runner->addMagnet(80);
    runner->placeAt(CGPointMake(through.x, through.y + 3.5f * U)); // only the magnet reaches the portal
    tick(run, 2);
    EXPECT_EQ(countPosted(events::BULLSEYE), 0);

    runner->placeAt(through);
    tick(run);
    EXPECT_EQ(countPosted(events::BULLSEYE), 1);
    EXPECT_TRUE(mother->isPortalOpen());
    ASSERT_TRUE(flash());
    EXPECT_EQ(flash()->opacity(), 0);
    EXPECT_EQ(flash()->numberOfRunningActions(), 1u); // in for 0.1 s, out for 0.3 s, then gone
    runner->placeAt(CGPointMake(300, 100));
    tick(run);
    runner->placeAt(through);
    tick(run);
    mother->bullseye();
    EXPECT_EQ(countPosted(events::BULLSEYE), 1);
    EXPECT_TRUE(runner->caught.empty());
}

TEST_F(CoinTest, AClusterCentreAnnouncesItsEndWhenItLeavesTheRun) {
    HazardMother* mother = motherAt(CGPointMake(600, 300));
    Ref<HazardMother> keep(mother);
    run->unregisterPhysicsObject(mother);
    EXPECT_EQ(countPosted(events::HAZARD_DESTROYED), 1);
}

// A cluster comes every few seconds: its animations (the flying hazards', the beam's, the
// targets') come from the run's store and go back to it when the cluster leaves, for the next one.
TEST_F(CoinTest, AClustersAnimationsComeFromTheRunsStoreAndGoBackWhenItLeaves) {
    tuneClusters(3);
    TowerParts* store = run->towerParts();
    ASSERT_TRUE(store);
    const std::size_t before = store->spareAnimations();
    run->course()->createHazard();
    auto* mother = dynamic_cast<HazardMother*>(run->coins().front().get());
    ASSERT_TRUE(mother && mother->rayAnim());
    EXPECT_FALSE(mother->targetAnims().empty());
    const std::size_t taken = before - store->spareAnimations();
    EXPECT_GE(taken, 3u + 1u + mother->targetAnims().size()) << "three hazards, the beam and the targets";

    std::vector<Ref<PhysicsObject>> cluster = run->coins();
    for (const Ref<PhysicsObject>& coin : cluster)
        run->unregisterPhysicsObject(coin.get());
    cluster.clear();
    EXPECT_EQ(store->spareAnimations(), before) << "every animation went back";
    tick(run); // the scheduler lets go of what left during the tick
    pool_.drain();
    run->course()->createHazard();
    EXPECT_EQ(store->spareAnimations(), before - taken) << "the next cluster took as many again";
}
