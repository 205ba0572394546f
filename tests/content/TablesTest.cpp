// Every enciphered table of the bundle deciphers with the table key to exactly its source in
// assets/tables, and the tuning tables hold only known slots with tracks the tuning values can use.
// (The tables are checked as data here; the tuning holder's own reading is tested with it.)
#include "BundleFiles.h"

#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace pello;

namespace fs = std::filesystem;

namespace {
// The track slots of the tuning values; a rule-track table naming anything else is a data error.
const std::set<std::string> kSlots = {"playerXSpeed",
                                      "playerYJumpForce",
                                      "playerZoom",
                                      "perfectLandingReward",
                                      "towerHeight",
                                      "towerWidth",
                                      "towerSpacing",
                                      "towerDiff",
                                      "chanceToSpecial",
                                      "ETtowerWidth",
                                      "chanceToSpawnET",
                                      "distanceToEdges",
                                      "platformSpeed",
                                      "coinChanceToSpawn",
                                      "distanceToWarnHazards",
                                      "coinValue",
                                      "coinLineHeight",
                                      "noCoinsArea",
                                      "noHazardsArea",
                                      "clusterMotherOffsetY",
                                      "numHazards",
                                      "gridUnitsHeight",
                                      "hazardMinGapSpace",
                                      "minWidthForHazard",
                                      "singleWidthMargin",
                                      "twinWidthMargin",
                                      "chanceToElectrify",
                                      "chanceToTwin",
                                      "redAreaExtraWidth",
                                      "comboDuration",
                                      "comboBonus",
                                      "coinAmountFront",
                                      "coinAmountUp",
                                      "gridUnitsWidth"};

// A track's value at x for tables whose points are all continuous but the last (how these tables are
// written): a straight line between neighbours, the ends held.
float valueAt(const Array& points, float x) {
    const Dictionary* first = points.at(0).dictionary();
    if (x <= first->floatForKey("x")) return first->floatForKey("y");
    for (size_t i = 0; i + 1 < points.count(); ++i) {
        const Dictionary* a = points.at(i).dictionary();
        const Dictionary* b = points.at(i + 1).dictionary();
        if (x < b->floatForKey("x")) {
            const float f = (x - a->floatForKey("x")) / (b->floatForKey("x") - a->floatForKey("x"));
            return a->floatForKey("y") + f * (b->floatForKey("y") - a->floatForKey("y"));
        }
    }
    return points.at(points.count() - 1).dictionary()->floatForKey("y");
}

const Array* slotPoints(Dictionary& world, const std::string& slot, const char* key = "points") {
    for (const auto& [group, slots] : world) {
        if (const Dictionary* track = slots.dictionary()->dictionaryForKey(slot))
            return track->arrayForKey(key);
    }
    return nullptr;
}

std::string source(const std::string& name) {
    return std::string(PELLO_SOURCE_DIR) + "/assets/tables/" + name;
}
std::string built(const std::string& name) {
    return BundleFiles::bundlePath() + "/" + name;
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(std::string(PELLO_SOURCE_DIR) + "/assets/tables")) {
        if (entry.path().extension() == ".plist") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Ref<Dictionary> decodedDictionary(const std::string& name) {
    return Decrypt::dictionaryByDecryptingFile(built(name), CipherKeys::kTableKey);
}

// A track's points: at least two, ascending in x (the evaluation assumes it), all with "x" and "y".
void expectPoints(const Array* points, const std::string& where) {
    ASSERT_NE(points, nullptr) << where;
    ASSERT_GE(points->count(), 2u) << where;
    double previous = -1;
    for (const Value& point : points->items()) {
        ASSERT_NE(point.dictionary(), nullptr) << where;
        EXPECT_TRUE(point.dictionary()->contains("x") && point.dictionary()->contains("y")) << where;
        const double x = point.dictionary()->doubleForKey("x");
        EXPECT_GE(x, 0) << where;
        EXPECT_GT(x, previous) << where;
        previous = x;
    }
}
} // namespace

TEST(TablesTest, EveryTableDeciphersToItsSource) {
    const auto names = tableNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto original = PropertyList::readFile(source(name));
        ASSERT_TRUE(original.has_value());
        // The file in the bundle is not the plain list: it must go through the cipher.
        EXPECT_FALSE(PropertyList::readFile(built(name)).has_value());
        if (original->array()) {
            Ref<Array> decoded = Decrypt::arrayByDecryptingFile(built(name), CipherKeys::kTableKey);
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(Value(decoded) == *original);
        } else {
            Ref<Dictionary> decoded = decodedDictionary(name);
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(Value(decoded) == *original);
        }
    }
    for (const char* needed : {"globalvariables.plist", "standard_d.plist", "standard_w.plist",
                               "tutorial_d.plist", "tutorial_w.plist", "suitsList.plist"}) {
        EXPECT_TRUE(fs::exists(built(needed))) << needed;
    }
}

TEST(TablesTest, TuningTablesHoldKnownSlotsWithUsableTracks) {
    for (const char* level : {"standard", "tutorial"}) {
        SCOPED_TRACE(level);
        Ref<Dictionary> difficulty = decodedDictionary(std::string(level) + "_d.plist");
        ASSERT_TRUE(difficulty);
        expectPoints(difficulty->arrayForKey("points"), "difficulty");

        Ref<Dictionary> world = decodedDictionary(std::string(level) + "_w.plist");
        ASSERT_TRUE(world);
        for (const auto& [group, slots] : *world) {
            ASSERT_NE(slots.dictionary(), nullptr) << group;
            for (const auto& [slot, track] : *slots.dictionary()) {
                const std::string where = group + "/" + slot;
                EXPECT_TRUE(kSlots.count(slot)) << where;
                EXPECT_NE(slot, "difficulty") << "the curve belongs in the _d table";
                ASSERT_NE(track.dictionary(), nullptr) << where;
                if (track.dictionary()->contains("min")) {
                    expectPoints(track.dictionary()->arrayForKey("min"), where + " min");
                    expectPoints(track.dictionary()->arrayForKey("max"), where + " max");
                } else {
                    expectPoints(track.dictionary()->arrayForKey("points"), where);
                }
            }
        }
    }
    // The plain default curve stands in for a level whose curve is missing.
    auto fallback = PropertyList::readFile(BundleFiles::bundlePath() + "/difficulty.plist");
    ASSERT_TRUE(fallback && fallback->dictionary());
    expectPoints(fallback->dictionary()->arrayForKey("points"), "difficulty.plist");
}

TEST(TablesTest, TheStandardTablesHoldTheDesignedValues) {
    Ref<Dictionary> globals = decodedDictionary("globalvariables.plist");
    ASSERT_TRUE(globals);
    // Every scalar the tuning values read is given, as a number: none falls back to -1.
    for (const char* key : {"Gravity",
                            "Polygon restitution",
                            "Polygon density",
                            "Polygon friction",
                            "playerXPosition",
                            "playerYPosition",
                            "playerRestitution",
                            "playerDensity",
                            "playerFriction",
                            "playerLeavingImpulseX",
                            "playerLeavingImpulseY",
                            "playerGrabTime",
                            "coinSize",
                            "perfectLandingPercentage",
                            "jumpForce",
                            "jumpForceUP",
                            "maxPatternWidth",
                            "skipCost",
                            "slot1Cost",
                            "slot2Cost",
                            "slot3Cost",
                            "unlockSlot1Cost",
                            "unlockSlot2Cost",
                            "platformMaximumHeight",
                            "inGameMaximumHeight",
                            "jumpWhenMaxHeight",
                            "coinValueBronze",
                            "coinValueSilver",
                            "coinValueGold",
                            "coinValuePlatinum",
                            "coinValueJewel",
                            "jewelSpawnRate"}) {
        EXPECT_TRUE(globals->valueForKey(key).isNumber()) << key;
    }
    EXPECT_LT(globals->doubleForKey("Gravity"), 0) << "down";

    Ref<Dictionary> difficulty = decodedDictionary("standard_d.plist");
    Ref<Dictionary> world = decodedDictionary("standard_w.plist");
    ASSERT_TRUE(difficulty && world);
    const Array& curve = *difficulty->arrayForKey("points");
    // The run speeds up with the difficulty curve and keeps within a runner's range.
    const Array& speed = *slotPoints(*world, "playerXSpeed");
    EXPECT_FLOAT_EQ(valueAt(speed, valueAt(curve, 0)), 7.5f);
    EXPECT_GT(valueAt(speed, valueAt(curve, 120)), 7.5f);
    EXPECT_FLOAT_EQ(valueAt(speed, valueAt(curve, 3600)), 12.0f);
    // Chances stay chances at every stage of a run.
    for (const char* chance :
         {"chanceToSpecial", "chanceToSpawnET", "chanceToElectrify", "chanceToTwin", "coinChanceToSpawn"}) {
        const Array* track = slotPoints(*world, chance);
        ASSERT_NE(track, nullptr) << chance;
        for (float t : {0.0f, 30.0f, 120.0f, 300.0f, 900.0f}) {
            const float v = valueAt(*track, valueAt(curve, t));
            EXPECT_TRUE(v >= 0 && v <= 1) << chance << " at " << t << ": " << v;
        }
    }
    // The middle piece of a hazard cluster needs at least three rows.
    EXPECT_GE(valueAt(*slotPoints(*world, "gridUnitsHeight"), 0), 3.0f);
    // Tower heights: the lowest never above the highest, at any stage.
    for (float t : {0.0f, 120.0f, 900.0f}) {
        const float d = valueAt(curve, t);
        EXPECT_LE(valueAt(*slotPoints(*world, "towerHeight", "min"), d),
                  valueAt(*slotPoints(*world, "towerHeight", "max"), d));
    }
}
