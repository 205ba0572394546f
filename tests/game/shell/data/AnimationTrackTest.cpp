/*
 * Checks how a list of points becomes a value for a given x, for single tracks and for tracks that
 * draw between a min and a max. The helpers turn short tables of points into the dictionaries that
 * tracks are built from, so a test reads as points in, samples out. The cases cover which stretch
 * an x falls in, how the value runs inside it, rounding to game units, refused input and loading
 * from files. Tests that depend on the global deviceScale set it through a guard, since it
 * outlives the test.
 */
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/MinMaxAnimationTrack.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
struct P {
    float x, y;
    int continuous = -1; // -1: no key
    float nextY = NAN;   // NAN: no key
};

Ref<Array> points(std::initializer_list<P> list) {
    Ref<Array> array = Array::create();
    for (const P& p : list) {
        Ref<Dictionary> point = Dictionary::create({{"x", p.x}, {"y", p.y}});
        // Three states: -1 stores no key, 0 stores false and 1 stores true.
        if (p.continuous >= 0) point->set("continuous", p.continuous == 1);
        if (!std::isnan(p.nextY)) point->set("nextY", p.nextY);
        array->add(point);
    }
    return array;
}

Ref<AnimationTrack> track(std::initializer_list<P> list, bool gameUnits = false) {
    Ref<AnimationTrack> made =
        AnimationTrack::trackWithDictionary(Dictionary::create({{"points", points(list)}}), gameUnits);
    // A non-fatal check: after a failure the null Ref still goes back to the caller.
    EXPECT_TRUE(made);
    return made;
}

// Sets the global deviceScale for one scope and puts the old value back in the destructor, so an
// ASSERT that returns early cannot leak the scale into later tests.
class ScaleGuard {
  public:
    explicit ScaleGuard(float scale) : saved_(deviceScale) { deviceScale = scale; }
    ~ScaleGuard() { deviceScale = saved_; }

  private:
    float saved_;
};
} // namespace

using AnimationTrackTest = ShellTest;

// A stretch runs to the next point's y when continuous, to nextY when a non-continuous point gives
// one, and otherwise holds its own y. For {0, 10} with nextY 30 and a next point at x=100, x=50
// gives 10 + (30 - 10) * 0.5 = 20. A last point that is not continuous gets an extra stretch one
// unit wide: from 20 to 40 over 100 to 101, so x=100.5 gives 30.
TEST_F(AnimationTrackTest, StretchesFollowEachPointsRule) {
    struct Case {
        const char* what;
        Ref<AnimationTrack> track;
        std::vector<std::pair<float, float>> samples;
    } cases[] = {
        {"continuous", track({{0, 10, 1}, {100, 20}}), {{50, 15}, {100, 20}, {150, 20}}},
        {"step", track({{0, 10}, {100, 20}}), {{50, 10}, {100, 20}, {101, 20}, {150, 20}}},
        {"nextY then continuous last",
         track({{0, 10, 0, 30}, {100, 20, 1}}),
         {{50, 20}, {100, 30}, {150, 30}}},
        {"extra last stretch", track({{0, 10, 1}, {100, 20, 0, 40}}), {{100.5f, 30}, {200, 40}}},
        {"below the first point", track({{10, 7, 1}, {20, 9}}), {{0, 7}, {5, 7}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.track) << c.what;
        for (auto [x, expected] : c.samples)
            EXPECT_FLOAT_EQ(c.track->valueForX(x), expected) << c.what << " x=" << x;
    }
    // Just before the end the value is 10 + 20 * 0.9999 = 29.998, so it meets the 30 read at x=100
    // without a jump.
    Ref<AnimationTrack> approach = track({{0, 10, 0, 30}, {100, 20, 1}});
    EXPECT_NEAR(approach->valueForX(99.99f), 30.0f, 0.01f);
}

TEST_F(AnimationTrackTest, AreasAndDuration) {
    Ref<AnimationTrack> t = track({{0, 10, 1}, {50, 20}, {100, 30, 0, 40}});
    EXPECT_EQ(t->numAreas(), 3u);
    EXPECT_EQ(t->areaNumberForX(0), 0u);
    EXPECT_EQ(t->areaNumberForX(49.9f), 0u);
    // An x on a boundary belongs to the area that starts there.
    EXPECT_EQ(t->areaNumberForX(50), 1u);
    EXPECT_EQ(t->areaNumberForX(100.5f), 2u);
    EXPECT_EQ(t->areaNumberForX(101), 2u) << "the last endX itself";
    EXPECT_EQ(t->areaNumberForX(500), 2u);
    // The last point is not continuous, so its extra stretch takes the duration from 100 to 101.
    EXPECT_FLOAT_EQ(t->trackDuration(), 101);
    EXPECT_EQ(track({{0, 1, 1}, {10, 2, 1}})->numAreas(), 1u) << "a continuous last point adds nothing";
}

TEST_F(AnimationTrackTest, GameUnitsAreWholeUnitsOf43PointsTimesTheDeviceScale) {
    ScaleGuard scale(0.5f);
    Ref<AnimationTrack> units = track({{0, 0}, {1, 0}}, true);
    // The fraction is dropped first: 2.9 becomes 2, and 2 * 43 * 0.5 = 43.
    EXPECT_FLOAT_EQ(units->round(2.9f), 43.0f);
    // Cut toward zero, not down: -1.5 becomes -1 and gives -21.5, where rounding down would give
    // -43.
    EXPECT_FLOAT_EQ(units->round(-1.5f), -21.5f);
    EXPECT_TRUE(units->usesGameUnits());
    Ref<AnimationTrack> plain = track({{0, 0}, {1, 0}});
    EXPECT_FLOAT_EQ(plain->round(2.9f), 2.9f);
}

TEST_F(AnimationTrackTest, DamagedTracksAreRefusedAndNegativeXCountsAsZero) {
    LogCapture capture;
    EXPECT_FALSE(AnimationTrack::trackWithDictionary(Dictionary::create({{"points", points({{0, 1}})}})));
    EXPECT_FALSE(AnimationTrack::trackWithDictionary(Dictionary::create()));
    EXPECT_FALSE(AnimationTrack::trackWithDictionary(nullptr));
    EXPECT_TRUE(capture.contains("size >= 2"));

    Ref<AnimationTrack> t = track({{0, 10, 1}, {100, 20}});
    // Drops the lines of the refused tracks, so the last check sees what the negative x logged.
    capture.clear();
    EXPECT_FLOAT_EQ(t->valueForX(-5), 10);
    EXPECT_EQ(t->areaNumberForX(-5), 0u);
    EXPECT_TRUE(capture.contains("xVal >= 0.0f"));
}

TEST_F(AnimationTrackTest, AStepAtTheEndHasItsLaterValueAndAPointOutOfRangeRefusesTheTrack) {
    // Two points at one x: the last stretch has no width, and dividing by it gave NaN.
    Ref<AnimationTrack> step = track({{0, 1, 1}, {10, 5, 1}, {10, 7, 1}});
    EXPECT_FLOAT_EQ(step->valueForX(10), 7);
    // The first stretch still runs to the earlier of the two points: 1 + (5 - 1) * 0.5 = 3.
    EXPECT_FLOAT_EQ(step->valueForX(5), 3);

    LogCapture capture;
    Ref<Array> huge = points({{0, 1}, {10, 2}});
    // Added by hand because P holds floats, and 1e300 is beyond the float range of about 3.4e38.
    huge->add(Dictionary::create({{"x", 20.0}, {"y", 1e300}}));
    EXPECT_FALSE(AnimationTrack::trackWithDictionary(Dictionary::create({{"points", huge}})));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "out of range"));
}

TEST_F(AnimationTrackTest, FileTracksLoadThroughTheResourceSearchAndReload) {
    writePlain(documentsPath("zoom.plist"),
               Value(Dictionary::create({{"points", points({{0, 1, 1}, {10, 2}})}})));
    Ref<AnimationTrack> t = AnimationTrack::trackWithFile("zoom.plist");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fullPath(), documentsPath("zoom.plist"));
    EXPECT_FLOAT_EQ(t->valueForX(5), 1.5f);
    writePlain(documentsPath("zoom.plist"),
               Value(Dictionary::create({{"points", points({{0, 3, 1}, {10, 5}})}})));
    // The same object takes up the new file content: halfway between 3 and 5 is 4, where the first
    // content gave 1.5.
    t->newTrackLoaded();
    EXPECT_FLOAT_EQ(t->valueForX(5), 4.0f);
    EXPECT_FALSE(AnimationTrack::trackWithFile("absent.plist"));
}

TEST_F(AnimationTrackTest, MinMaxTracksDrawBetweenTheirBounds) {
    ScaleGuard scale(1.0f);
    Ref<Dictionary> bounds =
        Dictionary::create({{"min", points({{0, 2, 1}, {10, 4}})}, {"max", points({{0, 6, 1}, {10, 8}})}});
    Ref<MinMaxAnimationTrack> random = MinMaxAnimationTrack::trackWithDictionary(bounds);
    ASSERT_TRUE(random);
    // The draw is random, so the loop can check the bounds but not a given value. At x=5, halfway
    // along each track, they are 3 and 7.
    for (int i = 0; i < 50; ++i) {
        float v = random->valueForX(5);
        EXPECT_GE(v, 3.0f);
        EXPECT_LE(v, 7.0f);
    }
    EXPECT_FLOAT_EQ(random->minValueForX(5), 3.0f);
    EXPECT_FLOAT_EQ(random->maxValueForX(5), 7.0f);

    // Equal bounds leave the draw one possible result, 2.5, which makes the rounding testable: 2 *
    // 43 * 1.0 = 86.
    Ref<Dictionary> equal = Dictionary::create(
        {{"min", points({{0, 2.5f}, {10, 2.5f}})}, {"max", points({{0, 2.5f}, {10, 2.5f}})}});
    Ref<MinMaxAnimationTrack> units = MinMaxAnimationTrack::trackWithDictionary(equal, true);
    ASSERT_TRUE(units);
    // The bounds stay in plain units; the conversion applies to the drawn value.
    EXPECT_FALSE(units->minTrack()->usesGameUnits());
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(units->valueForX(3), 86.0f) << "2 whole units of 43";
    // Both bounds are required: min alone gives no track.
    EXPECT_FALSE(
        MinMaxAnimationTrack::trackWithDictionary(Dictionary::create({{"min", points({{0, 1}, {1, 1}})}})));

    writePlain(bundlePath("range.plist"), Value(bounds));
    Ref<MinMaxAnimationTrack> fromFile = MinMaxAnimationTrack::trackWithFile("range.plist");
    ASSERT_TRUE(fromFile);
    EXPECT_FLOAT_EQ(fromFile->maxValueForX(10), 8.0f);
}
