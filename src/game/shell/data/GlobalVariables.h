/*
 * Two macro lists generate most of this class. One row per scalar yields a field, a getter and a
 * setter; one row per track yields an enumerator, a getter and a setter over a shared array.
 * Values enter through the read methods, which take table names or dictionaries already in hand,
 * and leave through the scalar getters or through getGameValue with its min and max forms. Callers
 * can reach a track by the slot's text name or by its generated accessor, and both routes use the
 * same spelling. Until something is set, a scalar reads as zero or false.
 */
#pragma once
// The single holder of the game's tuning values: compiled-in system values, scalar globals from
// the enciphered table "globalvariables", and the value tracks of the current level (a difficulty
// curve from "<level>_d", groups of rule tracks from "<level>_w"). A rule asked for at a run time
// is its track evaluated at the difficulty curve's value for that time, in screen points.
#include "foundation/objects/Dictionary.h"
#include "game/shell/GameSingletonWithInstances.h"
#include "game/shell/data/AnimationTrack.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pello {

// Scalar globals in the order they are applied: type, accessor, setter, key in the table. The
// gravity comes first and has a setter of its own.
#define PELLO_GLOBAL_SCALARS(X)                                                                              \
    X(float, worldGravity, setWorldGravity, "Gravity")                                                       \
    PELLO_GLOBAL_SCALARS_EXCEPT_GRAVITY(X)
// A row added here gets its field, getter and setter without further edits, and its place in the
// list is its place in the order of application. The key is table data and need not match the
// accessor: jumpForceUp is stored as "jumpForceUP" and platformMaxHeight as
// "platformMaximumHeight", so renaming an accessor must leave the key alone. Gravity stays out of
// this list because setWorldGravity is declared by hand below, and a generated setter of the same
// signature would not compile beside it.
#define PELLO_GLOBAL_SCALARS_EXCEPT_GRAVITY(X)                                                               \
    X(float, polygonRestitution, setPolygonRestitution, "Polygon restitution")                               \
    X(float, polygonDensity, setPolygonDensity, "Polygon density")                                           \
    X(float, polygonFriction, setPolygonFriction, "Polygon friction")                                        \
    X(float, playerXPos, setPlayerXPos, "playerXPosition")                                                   \
    X(float, playerYPos, setPlayerYPos, "playerYPosition")                                                   \
    X(float, playerRestitution, setPlayerRestitution, "playerRestitution")                                   \
    X(float, playerDensity, setPlayerDensity, "playerDensity")                                               \
    X(float, playerFriction, setPlayerFriction, "playerFriction")                                            \
    X(float, playerLeavingImpulseX, setPlayerLeavingImpulseX, "playerLeavingImpulseX")                       \
    X(float, playerLeavingImpulseY, setPlayerLeavingImpulseY, "playerLeavingImpulseY")                       \
    X(float, playerGrabTime, setPlayerGrabTime, "playerGrabTime")                                            \
    X(float, coinSize, setCoinSize, "coinSize")                                                              \
    X(float, perfectLandingPercentage, setPerfectLandingPercentage, "perfectLandingPercentage")              \
    X(float, jumpForce, setJumpForce, "jumpForce")                                                           \
    X(float, jumpForceUp, setJumpForceUp, "jumpForceUP")                                                     \
    X(int32_t, maxPatternWidth, setMaxPatternWidth, "maxPatternWidth")                                       \
    X(int32_t, skipCost, setSkipCost, "skipCost")                                                            \
    X(int32_t, slot1Cost, setSlot1Cost, "slot1Cost")                                                         \
    X(int32_t, slot2Cost, setSlot2Cost, "slot2Cost")                                                         \
    X(int32_t, slot3Cost, setSlot3Cost, "slot3Cost")                                                         \
    X(int32_t, unlockSlot1Cost, setUnlockSlot1Cost, "unlockSlot1Cost")                                       \
    X(int32_t, unlockSlot2Cost, setUnlockSlot2Cost, "unlockSlot2Cost")                                       \
    X(float, platformMaxHeight, setPlatformMaxHeight, "platformMaximumHeight")                               \
    X(float, inGameMaxHeight, setInGameMaxHeight, "inGameMaximumHeight")                                     \
    X(bool, jumpWhenMaxHeight, setJumpWhenMaxHeight, "jumpWhenMaxHeight")                                    \
    X(int32_t, coinValueBronze, setCoinValueBronze, "coinValueBronze")                                       \
    X(int32_t, coinValueSilver, setCoinValueSilver, "coinValueSilver")                                       \
    X(int32_t, coinValueGold, setCoinValueGold, "coinValueGold")                                             \
    X(int32_t, coinValuePlatinum, setCoinValuePlatinum, "coinValuePlatinum")                                 \
    X(int32_t, coinValueJewel, setCoinValueJewel, "coinValueJewel")                                          \
    X(float, jewelSpawnRate, setJewelSpawnRate, "jewelSpawnRate")

// Track slots: accessor (also the slot's name in the tables) and setter.
#define PELLO_GLOBAL_TRACK_SLOTS(X)                                                                          \
    X(difficulty, setDifficulty)                                                                             \
    X(playerXSpeed, setPlayerXSpeed)                                                                         \
    X(playerYJumpForce, setPlayerYJumpForce)                                                                 \
    X(playerZoom, setPlayerZoom)                                                                             \
    X(perfectLandingReward, setPerfectLandingReward)                                                         \
    X(towerHeight, setTowerHeight)                                                                           \
    X(towerWidth, setTowerWidth)                                                                             \
    X(towerSpacing, setTowerSpacing)                                                                         \
    X(towerDiff, setTowerDiff)                                                                               \
    X(chanceToSpecial, setChanceToSpecial)                                                                   \
    X(ETtowerWidth, setETtowerWidth)                                                                         \
    X(chanceToSpawnET, setChanceToSpawnET)                                                                   \
    X(distanceToEdges, setDistanceToEdges)                                                                   \
    X(platformSpeed, setPlatformSpeed)                                                                       \
    X(coinChanceToSpawn, setCoinChanceToSpawn)                                                               \
    X(distanceToWarnHazards, setDistanceToWarnHazards)                                                       \
    X(coinValue, setCoinValue)                                                                               \
    X(coinLineHeight, setCoinLineHeight)                                                                     \
    X(noCoinsArea, setNoCoinsArea)                                                                           \
    X(noHazardsArea, setNoHazardsArea)                                                                       \
    X(clusterMotherOffsetY, setClusterMotherOffsetY)                                                         \
    X(numHazards, setNumHazards)                                                                             \
    X(gridUnitsHeight, setGridUnitsHeight)                                                                   \
    X(hazardMinGapSpace, setHazardMinGapSpace)                                                               \
    X(minWidthForHazard, setMinWidthForHazard)                                                               \
    X(singleWidthMargin, setSingleWidthMargin)                                                               \
    X(twinWidthMargin, setTwinWidthMargin)                                                                   \
    X(chanceToElectrify, setChanceToElectrify)                                                               \
    X(chanceToTwin, setChanceToTwin)                                                                         \
    X(redAreaExtraWidth, setRedAreaExtraWidth)                                                               \
    X(comboDuration, setComboDuration)                                                                       \
    X(comboBonus, setComboBonus)                                                                             \
    X(coinAmountFront, setCoinAmountFront)                                                                   \
    X(coinAmountUp, setCoinAmountUp)                                                                         \
    X(gridUnitsWidth, setGridUnitsWidth)

// All state sits in plain members, so the shared holder and one made with create() have separate
// scalars, tracks and system values. Setting a value on one leaves the other as it was, and code
// that works with a separate holder has to pass it along itself.
class GlobalVariables : public GameSingletonWithInstances<GlobalVariables> {
  public:
    static GlobalVariables* sharedGlobalVariables() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // A separate holder (tests and tools).
    static Ref<GlobalVariables> create() { return makeRef<GlobalVariables>(); }

    GlobalVariables();

    // System values: 0 for an undeclared name.
    void declareSystemValue(const std::string& name, int32_t value) { systemValues_[name] = value; }
    // A name declared with the value 0 cannot be told from an undeclared one. The method is const,
    // so a lookup cannot add the name to the map, as operator[] does in declareSystemValue.
    int32_t getSystemValue(const std::string& name) const;

    // Reading tables
    void readConfiguration() { readConfigurationForLevelFile(); }
    // The current game layer's level tables; nothing without a game layer.
    void readConfigurationForLevelFile();
    // Both arguments are strings, so a swapped pair still compiles: the difficulty curve comes
    // first, the rule tracks second. The route by URL below keeps the same order.
    void readConfigurationWithDifficultyFile(const std::string& difficultyFile, const std::string& gameFile);
    // The three tables share one pointer type, so the compiler cannot catch a wrong order here
    // either: difficulty curve, rule tracks, globals. Unlike the form by file name, this one takes
    // the globals from the caller as well.
    void readConfigurationWithDifficultyDic(Dictionary* difficulty, Dictionary* game, Dictionary* globals);
    void readConfigurationGlobals();
    void readConfigurationWithGlobalsDic(Dictionary* globals);
    void readDifficultyWithDic(Dictionary* difficulty);
    void readDifficultyFromFile(const std::string& name);
    void readGameConfigurationWithDic(Dictionary* game);
    void readGameConfigurationWithName(const std::string& name);
    void readDefaultConfiguration() {
        // The same two names are the initial values of difficultyTrackFilename_ and
        // gameTracksFilename_ below. Change them together, or a new holder's file names and its
        // default tables would no longer agree.
        readConfigurationWithDifficultyFile("difficulty.plist", "world.plist");
    }
    void updateGroupConfigurationWithDictionary(Dictionary* group);

    // The level editor's route: the tables are plain property lists of the editor's folder (the
    // services file's "editor" host), fetched before the run is built (EditorFolder). A table that
    // has not arrived reads as missing.
    void readConfigurationForLevelFileFromURL();
    void readConfigurationFromURLWithDifficultyFile(const std::string& difficultyFile,
                                                    const std::string& gameFile);
    void readGameConfigurationFromURL(const std::string& address);
    void clearGameConfigurationValues(const std::vector<std::string>& slotNames);
    // The mere presence of the key decides, whatever value is stored under it. A null track
    // answers false, so the result of a failed lookup can be passed straight in.
    static bool isAnimationGameUnitBased(Dictionary* track) { return track && track->contains("gameUnits"); }
    // "min" alone marks a track as having a range; "max" is not looked at. MinMaxAnimationTrack
    // needs both of its tracks and gives null when either cannot be built, so a true answer here
    // does not promise a usable track.
    static bool isAnimationTrackMinMax(Dictionary* track) { return track && track->contains("min"); }
    // Posts "DefaultVariablesChanged" with the holder as object and the last globals as user info.
    void notifyValuesChanged();
    void unloadProperties();

    // Rule values. An unknown slot name is logged (once per name) and gives 0.
    float getGameValue(std::string_view slot, float time, bool difficultyInfluence, bool convertToLocal);
    // The short form switches on both the difficulty curve and the conversion to points. If the
    // curve gives 3 at time 60, the rule's track is read at 3, not at 60.
    float getGameValue(std::string_view slot, float time) { return getGameValue(slot, time, true, true); }
    // On a MinMaxAnimationTrack each valueForX is a new random draw, while minValueForX and
    // maxValueForX draw nothing and repeat their answer for the same x. Ask for the bounds when a
    // range has to be known, and for getGameValue when one sample is wanted.
    float getGameValueMin(std::string_view slot, float time, bool difficultyInfluence, bool convertToLocal);
    float getGameValueMin(std::string_view slot, float time) {
        return getGameValueMin(slot, time, true, true);
    }
    float getGameValueMax(std::string_view slot, float time, bool difficultyInfluence, bool convertToLocal);
    float getGameValueMax(std::string_view slot, float time) {
        return getGameValueMax(slot, time, true, true);
    }

    // Slots by name; nothing (and false) for a name that is not a slot.
    static bool isTrackSlotName(const std::string& name);
    // The pointer is borrowed: the reference is held by tracks_. Code that keeps a track past a
    // reload or a setter call on the same slot needs a Ref of its own.
    AnimationTrack* trackForSlot(std::string_view name) const;
    bool setTrackForSlot(const std::string& name, AnimationTrack* track);

    // Borrowed like the tracks: the holder's Ref keeps the dictionary alive, and replacing the
    // globals may release it.
    Dictionary* oldValues() const { return oldValues_; }
    const std::string& difficultyTrackFilename() const { return difficultyTrackFilename_; }
    const std::string& gameTracksFilename() const { return gameTracksFilename_; }
    bool platformJump() const { return platformJump_; }
    void setPlatformJump(bool value) { platformJump_ = value; }
    bool switchControls() const { return switchControls_; }
    void setSwitchControls(bool value) { switchControls_ = value; }

    // Also sets the vertical gravity of the current run's physics world.
    void setWorldGravity(float value);
#define PELLO_SCALAR_ACCESSORS(type, name, setter, key)                                                      \
    type name() const {                                                                                      \
        return name##_;                                                                                      \
    }
    // The getters expand the full list, gravity included, since reading gravity has no side
    // effect; the setters below expand the list without it. The coinSize row becomes a const
    // coinSize() that returns coinSize_.
    PELLO_GLOBAL_SCALARS(PELLO_SCALAR_ACCESSORS)
#undef PELLO_SCALAR_ACCESSORS
#define PELLO_SCALAR_SETTERS(type, name, setter, key)                                                        \
    void setter(type value) {                                                                                \
        name##_ = value;                                                                                     \
    }
    PELLO_GLOBAL_SCALARS_EXCEPT_GRAVITY(PELLO_SCALAR_SETTERS)
#undef PELLO_SCALAR_SETTERS

    enum class Slot {
// Each row becomes one enumerator in list order: difficulty is 0, playerXSpeed is 1, and the last
// row, gridUnitsWidth, is 34. Count is then 35, the size of tracks_, and must stay behind the list
// for that to hold.
#define PELLO_SLOT_ENUM(name, setter) name,
        PELLO_GLOBAL_TRACK_SLOTS(PELLO_SLOT_ENUM)
#undef PELLO_SLOT_ENUM
            Count
    };
// The enum is scoped, so Slot::towerHeight and the method towerHeight() can share a name. A
// generated index is below Count by construction and needs no bounds check: setTowerHeight writes
// tracks_[5] and towerHeight() reads it back. Storing a new track drops the slot's hold on the one
// before.
#define PELLO_TRACK_ACCESSORS(name, setter)                                                                  \
    AnimationTrack* name() const {                                                                           \
        return tracks_[static_cast<std::size_t>(Slot::name)];                                                \
    }                                                                                                        \
    void setter(AnimationTrack* track) {                                                                     \
        tracks_[static_cast<std::size_t>(Slot::name)] = track;                                               \
    }
    PELLO_GLOBAL_TRACK_SLOTS(PELLO_TRACK_ACCESSORS)
#undef PELLO_TRACK_ACCESSORS

  private:
    // The enciphered bundle table of that name (type "plist"), or nothing.
    static Ref<Dictionary> readBundleTable(const std::string& name);
    Ref<Dictionary> readGlobalsTable();
    AnimationTrack* ruleTrack(std::string_view slot);
    // Gives the x at which a rule's track is read, which is why the difficulty curve has to be in
    // place before a rule is asked for with its influence on.
    float difficultyInput(float time, bool difficultyInfluence) const;
    // The track comes along with the value because being in game units is a property of the track,
    // not of the number.
    float toLocal(const AnimationTrack* track, float value, bool convertToLocal) const;

    std::map<std::string, int32_t> systemValues_;
    // Keeps the last globals alive for oldValues() and for the notification that carries them as
    // user info.
    Ref<Dictionary> oldValues_;
    std::string difficultyTrackFilename_ = "difficulty.plist";
    std::string gameTracksFilename_ = "world.plist";
    // This switch and the next are not rows of the scalar list, so no table key is tied to them
    // there. They start false and have hand-written setters.
    bool platformJump_ = false;
    bool switchControls_ = false;
    bool loggedMissingGlobals_ = false;
    // The slots the rule-track table being applied names but gives no usable track.
    std::vector<std::string> slotsLeftEmpty_;
    // Fills `slotsLeftEmpty_` from the built-in copy of the rule-track table, when there is one.
    void replaceUnusableTracks();
    // Names already reported. A rule asked for in every frame under a wrong name thus costs one
    // log line instead of one per frame. Recording a name changes the holder, which is why the
    // getGameValue methods are not const.
    std::set<std::string> loggedUnknownSlots_;
#define PELLO_SCALAR_FIELDS(type, name, setter, key) type name##_ = {};
    // The empty braces set numbers to 0 and jumpWhenMaxHeight to false, so a getter called before
    // any table is read returns a defined value.
    PELLO_GLOBAL_SCALARS(PELLO_SCALAR_FIELDS)
#undef PELLO_SCALAR_FIELDS
    std::array<Ref<AnimationTrack>, static_cast<std::size_t>(Slot::Count)> tracks_;
};

} // namespace pello
