// The hazard warning's stages against the run's right bound: the first sign, the intense sign over
// the stripe at 19 units with the warning sound and the quickening pulses, the fade at one unit.
#include "HudTestSupport.h"

#include "orrery/actions/CCActionInterval.h"
#include "orrery/sprites/CCSpriteFrame.h"

using namespace pello;
using namespace hudtest;

namespace {

class HazardWarningTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        if (IsSkipped()) return;
        hud = GameHUD::node();
        // The director takes a scene it is given as running at its next frame, so the HUD goes
        // onto the scene itself.
        Ref<CCScene> scene = CCScene::node();
        scene->addChild(hud);
        director->runWithScene(scene.get());
        marker = PhysicsObject::create();
        marker->setContentSize(CGSizeMake(60, 60));
        marker->setAnchorPoint(CGPointZero);
        marker->setPosition(CGPointMake(3000, 200));
        frame();
    }
    // The right bound at which the marker's left bound is `units` game units ahead of it, plus
    // `slack` pixels.
    float boundWithMarkerAhead(float units, float slack) const {
        return marker->getLeftBound() - units * GameLayer::kUnitPixels * deviceScale + slack;
    }
    HazardWarning* warn() {
        hud->warnAboutHazard(marker);
        return hud->warnings().back().get();
    }
    bool shows(CCSprite* sprite, const std::string& frameName) const {
        CCSpriteFrame* wanted = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }

    Ref<GameHUD> hud;
    Ref<PhysicsObject> marker;
};

TEST_F(HazardWarningTest, TurnsIntenseInsideNineteenUnitsAndFadesInsideOne) {
    Ref<HazardWarning> warning = warn();
    EXPECT_EQ(warning->state(), 0);
    EXPECT_TRUE(shows(warning->warningSprite(), "WarningSign.png"));
    EXPECT_EQ(warning->warningSprite()->opacity(), 0) << "the first sign fades in";

    warning->updateWithBounds(boundWithMarkerAhead(19, -0.5f), 1.0f);
    EXPECT_EQ(warning->state(), 0) << "L - 19 u == R + 0.5 is not yet < R";
    EXPECT_EQ(countSound("play warningLoop"), 0);

    warning->updateWithBounds(boundWithMarkerAhead(19, 0.5f), 1.0f);
    EXPECT_EQ(warning->state(), 1);
    EXPECT_TRUE(shows(warning->warningSprite(), "WarningSign2.png"));
    ASSERT_TRUE(warning->warningFx());
    EXPECT_TRUE(shows(warning->warningFx(), "WarningStripe.png"));
    EXPECT_EQ(countSound("play warningLoop"), 1);
    EXPECT_NE(warning->warningSoundId(), 0u);
    EXPECT_EQ(warning->children()->count(), 2u) << "the first sign is gone";

    warning->updateWithBounds(boundWithMarkerAhead(1, -0.5f), 1.0f);
    EXPECT_FALSE(warning->fading());
    warning->updateWithBounds(boundWithMarkerAhead(1, 0.5f), 1.0f);
    EXPECT_TRUE(warning->fading());
    EXPECT_EQ(countSound("play warningLoop"), 1) << "the sound plays once";
    runFor(0.25);
    EXPECT_TRUE(warning->parent()) << "still fading";
    EXPECT_EQ(hud->warnings().size(), 1u);
    runFor(0.1);
    EXPECT_FALSE(warning->parent());
    EXPECT_TRUE(hud->warnings().empty());
    EXPECT_EQ(warning->hazard(), nullptr);
}

TEST_F(HazardWarningTest, AMarkerAlreadyCloseGoesIntenseOnTheFirstFrameAndFadesOnTheSecond) {
    Ref<HazardWarning> warning = warn();
    float bound = boundWithMarkerAhead(1, 10);
    warning->updateWithBounds(bound, 1.0f);
    EXPECT_EQ(warning->state(), 1);
    EXPECT_FALSE(warning->fading());
    warning->updateWithBounds(bound, 1.0f);
    EXPECT_TRUE(warning->fading());
}

// Within a run the warnings' actions are the run's kept ones: a pulse is started from the end of
// the one before, which is still running then and must not be handed out again; the pulses
// must keep the timing of new actions.
TEST_F(HazardWarningTest, IntensePulsesLastPointFourTwoSecondsTwiceThenPointOneSevenFive) {
    std::vector<int> startsWithoutRun;
    for (bool withRun : {false, true}) {
        SCOPED_TRACE(withRun ? "in a run: kept actions" : "no run: new actions");
        if (withRun) {
            run_ = GameLayer::sceneFromFile("");
            Manager::sharedManager()->setGameLayer(run_.get());
            ASSERT_EQ(GameLayer::current(), run_.get());
        }
        Ref<HazardWarning> warning = warn();
        warning->updateWithBounds(boundWithMarkerAhead(10, 0), 1.0f);
        ASSERT_EQ(warning->state(), 1);
        auto currentPulse = [&] {
            return dynamic_cast<CCActionInterval*>(
                warning->warningSprite()->getActionByTag(HazardWarning::kPulseActionTag));
        };
        std::vector<float> pulses;
        std::vector<CCAction*> pulseActions;
        std::vector<int> started;
        int seen = 0;
        for (int i = 0; i < 150 && pulses.size() < 5; ++i) {
            if (warning->timeToUpdateScale() != seen) {
                seen = warning->timeToUpdateScale();
                CCActionInterval* pulse = currentPulse();
                pulses.push_back(pulse ? pulse->duration() : -1.0f);
                pulseActions.push_back(pulse);
                started.push_back(i);
            }
            frame();
        }
        ASSERT_GE(pulses.size(), 5u);
        EXPECT_NEAR(pulses[0], 0.42f, 1e-4f);
        EXPECT_NEAR(pulses[1], 0.42f, 1e-4f);
        EXPECT_NEAR(pulses[2], 0.175f, 1e-4f);
        EXPECT_NEAR(pulses[3], 0.175f, 1e-4f);
        // Frames between the starts of the pulses: 0.42 s is 25.2 frames, 0.175 s 10.5; a pulse ends
        // on the first frame at or past its length and the next starts from that frame's update.
        EXPECT_NEAR(started[2] - started[1], 26, 1);
        EXPECT_NEAR(started[3] - started[2], 11, 1);
        for (std::size_t i = 1; i < pulseActions.size(); ++i)
            EXPECT_NE(pulseActions[i], pulseActions[i - 1]) << "pulse " << i << " took the one still running";
        if (withRun) {
            EXPECT_EQ(started, startsWithoutRun);
            // Two fast pulses take turns: the one that ended is free again by the next but one.
            EXPECT_EQ(pulseActions[4], pulseActions[2]);
        } else {
            startsWithoutRun = started;
        }
        warning->removeWarning();
        frame();
    }
}

// The HUD keeps the warnings that left the screen for the next hazards: a kept one must start
// again exactly as a new one does, however its last showing ended, and one still on the screen
// (still fading) is never taken.
TEST_F(HazardWarningTest, AKeptWarningStartsAgainAsANewOneHoweverItsLastShowingEnded) {
    // What a warning shows and is, as its stages go.
    struct Look {
        int state, children, timeToUpdateScale;
        unsigned soundId;
        bool fading, hasFx;
        float scaleX, scaleY, fxScaleX, fxScaleY, pulseHalf;
        int opacity;
        bool operator==(const Look&) const = default;
    };
    auto look = [](HazardWarning* warning) {
        CCSprite* sign = warning->warningSprite();
        CCSprite* fx = warning->warningFx();
        return Look{warning->state(),
                    int(warning->children() ? warning->children()->count() : 0),
                    warning->timeToUpdateScale(),
                    warning->warningSoundId(),
                    warning->fading(),
                    fx != nullptr,
                    sign ? sign->scaleX() : -1,
                    sign ? sign->scaleY() : -1,
                    fx ? fx->scaleX() : -1,
                    fx ? fx->scaleY() : -1,
                    warning->intenseWarningDuration(),
                    sign ? int(sign->opacity()) : -1};
    };
    // A new warning's first frame and its first frame once intense.
    Ref<HazardWarning> fresh = warn();
    const Look newLook = look(fresh.get());
    fresh->updateWithBounds(boundWithMarkerAhead(10, 0), 1.0f);
    const Look newIntenseLook = look(fresh.get());
    fresh->removeWarning();
    fresh = nullptr;
    frame();

    enum Ending { FadedAway, RemovedWhileFirst, RemovedWhilePulsing };
    for (Ending ending : {FadedAway, RemovedWhileFirst, RemovedWhilePulsing}) {
        SCOPED_TRACE(ending == FadedAway           ? "faded away"
                     : ending == RemovedWhileFirst ? "removed first"
                                                   : "removed pulsing");
        HazardWarning* earlier = warn(); // alive while the HUD holds it
        if (ending != RemovedWhileFirst) {
            earlier->updateWithBounds(boundWithMarkerAhead(10, 0), 1.0f);
            for (int i = 0; i < 40; ++i)
                frame();
        }
        if (ending == FadedAway) {
            earlier->updateWithBounds(boundWithMarkerAhead(1, 10), 1.0f);
            ASSERT_TRUE(earlier->fading());
            HazardWarning* meanwhile = warn();
            EXPECT_NE(meanwhile, earlier) << "still fading on the screen";
            meanwhile->removeWarning();
            runFor(0.5);
            ASSERT_FALSE(earlier->parent());
        } else {
            hud->removeAllWarnings();
            frame();
        }
        Ref<PhysicsObject> otherMarker = PhysicsObject::create();
        otherMarker->setContentSize(CGSizeMake(60, 60));
        otherMarker->setAnchorPoint(CGPointZero);
        otherMarker->setPosition(marker->position());
        std::swap(marker, otherMarker);
        const std::size_t spare = hud->spareWarningCount();
        ASSERT_GT(spare, 0u);
        Ref<HazardWarning> again = warn();
        std::swap(marker, otherMarker);
        EXPECT_EQ(hud->spareWarningCount(), spare - 1) << "a kept warning is taken";
        EXPECT_EQ(again->hazard(), otherMarker.get());
        EXPECT_TRUE(shows(again->warningSprite(), "WarningSign.png"));
        EXPECT_EQ(look(again.get()), newLook);
        again->updateWithBounds(boundWithMarkerAhead(10, 0), 1.0f);
        EXPECT_TRUE(shows(again->warningSprite(), "WarningSign2.png"));
        EXPECT_TRUE(shows(again->warningFx(), "WarningStripe.png"));
        Look intense = look(again.get());
        intense.soundId = newIntenseLook.soundId; // every play has a source of its own
        EXPECT_NE(again->warningSoundId(), 0u);
        EXPECT_EQ(intense, newIntenseLook);
        again->removeWarning();
        again = nullptr;
        frame();
    }
}

TEST_F(HazardWarningTest, TheSignFollowsTheMarkersHeightThroughTheZoom) {
    Ref<HazardWarning> warning = warn();
    float x = warning->warningSprite()->position().x;
    marker->setPosition(CGPointMake(3000, 300));
    warning->updateWithBounds(0, 0.5f);
    EXPECT_FLOAT_EQ(warning->warningSprite()->position().y, 150);
    EXPECT_FLOAT_EQ(warning->warningSprite()->position().x, x);
}

TEST_F(HazardWarningTest, UnbindingTheHudRemovesEveryWarningAtOnce) {
    GameLayer* run = startRun();
    GameHUD* runHud = run->hud();
    ASSERT_TRUE(runHud);
    runHud->warnAboutHazard(marker);
    runHud->warnAboutHazard(marker);
    std::vector<Ref<HazardWarning>> made = runHud->warnings();
    ASSERT_EQ(made.size(), 2u);
    runHud->unbind();
    EXPECT_TRUE(runHud->warnings().empty());
    for (const Ref<HazardWarning>& warning : made)
        EXPECT_FALSE(warning->parent());
}

} // namespace
