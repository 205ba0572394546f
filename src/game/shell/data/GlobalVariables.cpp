#include "game/shell/data/GlobalVariables.h"

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/MinMaxAnimationTrack.h"

#include <cmath>
#include <limits>

namespace pello {

namespace {
constexpr const char* kSlotNames[] = {
#define PELLO_SLOT_NAME(name, setter) #name,
    PELLO_GLOBAL_TRACK_SLOTS(PELLO_SLOT_NAME)
#undef PELLO_SLOT_NAME
};

long slotIndex(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kSlotNames); ++i)
        if (name == kSlotNames[i]) return static_cast<long>(i);
    return -1;
}

// A missing global reads as -1 (-1.0 for floats); integers are stored as numbers and cut
// toward zero.
template <class T> T globalValue(Dictionary* table, const char* key);

template <> float globalValue<float>(Dictionary* table, const char* key) {
    return table ? table->valueForKey(key).floatValue(-1.0f) : -1.0f;
}

template <> int32_t globalValue<int32_t>(Dictionary* table, const char* key) {
    double value = table ? table->valueForKey(key).doubleValue(-1.0) : -1.0;
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// By the integer rule, so a missing key (-1) reads as YES.
template <> bool globalValue<bool>(Dictionary* table, const char* key) {
    return globalValue<int32_t>(table, key) != 0;
}

Ref<Dictionary> readPlainDictionary(const std::string& path) {
    if (!Paths::fileExists(path)) return nullptr;
    std::optional<Value> root = PropertyList::readFile(path);
    return root ? Ref<Dictionary>(root->dictionary()) : nullptr;
}
} // namespace

GlobalVariables::GlobalVariables() {
    declareSystemValue("ReviewPopup.refusalsPerVersion", 3);
    declareSystemValue("DefeatPopup.showOnDefeatNumber", 3);
    declareSystemValue("DefeatPopup.showOnRestartNumber", 5);
    declareSystemValue("DefeatPopup.timesToShownInSession", 3);
    declareSystemValue("DefeatPopup.sessionIncrement", 2);
    declareSystemValue("CoinConversion.1Star", 6);
    declareSystemValue("CoinConversion.2Star", 8);
    declareSystemValue("CoinConversion.3Star", 10);
}

int32_t GlobalVariables::getSystemValue(const std::string& name) const {
    auto found = systemValues_.find(name);
    return found == systemValues_.end() ? 0 : found->second;
}

Ref<Dictionary> GlobalVariables::readBundleTable(const std::string& name) {
    std::string path = Utils::bundlePathForResource(name, "plist");
    if (path.empty()) return nullptr;
    return Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
}

Ref<Dictionary> GlobalVariables::readGlobalsTable() {
    Ref<Dictionary> globals = readBundleTable("globalvariables");
    if (!globals && !loggedMissingGlobals_) {
        loggedMissingGlobals_ = true;
        logLine(
            LogLevel::Error,
            "GlobalVariables: error: the table \"globalvariables\" is missing or unreadable; every global "
            "value, the costs included, reads as -1");
    }
    return globals;
}

void GlobalVariables::readConfigurationForLevelFile() {
    GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer();
    if (!gameLayer) return;
    std::string base = Paths::deletingPathExtension(Paths::lastPathComponent(gameLayer->filename()));
    readConfigurationWithDifficultyFile(base + "_d", base + "_w");
}

void GlobalVariables::readConfigurationWithDifficultyFile(const std::string& difficultyFile,
                                                          const std::string& gameFile) {
    difficultyTrackFilename_ = difficultyFile;
    gameTracksFilename_ = gameFile;
    Ref<Dictionary> difficulty = readBundleTable(difficultyFile);
    Ref<Dictionary> game = readBundleTable(gameFile);
    Ref<Dictionary> globals = readGlobalsTable();
    readConfigurationWithDifficultyDic(difficulty, game, globals);
}

void GlobalVariables::readConfigurationWithDifficultyDic(Dictionary* difficulty, Dictionary* game,
                                                         Dictionary* globals) {
    readConfigurationWithGlobalsDic(globals);
    platformJump_ = true;
    switchControls_ = false;
    readDifficultyWithDic(difficulty);
    readGameConfigurationWithDic(game);
    notifyValuesChanged();
}

void GlobalVariables::readConfigurationGlobals() {
    Ref<Dictionary> globals = readGlobalsTable();
    readConfigurationWithGlobalsDic(globals);
}

void GlobalVariables::readConfigurationWithGlobalsDic(Dictionary* globals) {
    oldValues_ = globals ? Ref<Dictionary>(Value(globals).deepCopy().dictionary()) : Dictionary::create();
    setWorldGravity(globalValue<float>(globals, "Gravity"));
#define PELLO_APPLY_SCALAR(type, name, setter, key) name##_ = globalValue<type>(globals, key);
    PELLO_GLOBAL_SCALARS_EXCEPT_GRAVITY(PELLO_APPLY_SCALAR)
#undef PELLO_APPLY_SCALAR
}

void GlobalVariables::setWorldGravity(float value) {
    worldGravity_ = value;
    if (GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer())
        gameLayer->setWorldGravity(value);
}

void GlobalVariables::readDifficultyWithDic(Dictionary* difficulty) {
    Ref<AnimationTrack> track = difficulty ? AnimationTrack::trackWithDictionary(difficulty, false)
                                           : AnimationTrack::trackWithFile("difficulty.plist");
    if (!track)
        logLine(LogLevel::Warning,
                "GlobalVariables: no difficulty curve; influenced rules are evaluated at 0");
    setDifficulty(track);
}

void GlobalVariables::readDifficultyFromFile(const std::string& name) {
    Ref<Dictionary> difficulty = readPlainDictionary(Utils::sharedResourcePath(name));
    readDifficultyWithDic(difficulty);
}

void GlobalVariables::readGameConfigurationWithDic(Dictionary* game) {
    if (!game) return;
    for (const auto& [groupName, group] : *game) {
        if (!group.dictionary()) {
            logLine(LogLevel::Warning, "GlobalVariables: rule group \"%s\" is not a dictionary; ignored",
                    groupName.c_str());
            continue;
        }
        updateGroupConfigurationWithDictionary(group.dictionary());
    }
}

void GlobalVariables::readGameConfigurationWithName(const std::string& name) {
    Ref<Dictionary> game = readPlainDictionary(Utils::sharedResourcePath(name));
    if (!game) game = readPlainDictionary(Utils::sharedResourcePath("world.plist"));
    readGameConfigurationWithDic(game);
}

void GlobalVariables::updateGroupConfigurationWithDictionary(Dictionary* group) {
    if (!group) return;
    clearGameConfigurationValues(group->keys());
    for (const auto& [slot, value] : *group) {
        if (!isTrackSlotName(slot)) {
            logLine(LogLevel::Warning,
                    "GlobalVariables: unknown rule slot \"%s\" in a rule-track table; ignored", slot.c_str());
            continue;
        }
        Dictionary* description = value.dictionary();
        if (!description) {
            logLine(LogLevel::Warning,
                    "GlobalVariables: rule slot \"%s\" does not hold a track dictionary; left empty",
                    slot.c_str());
            continue;
        }
        bool gameUnits = isAnimationGameUnitBased(description);
        Ref<AnimationTrack> track;
        if (isAnimationTrackMinMax(description))
            track = Ref<AnimationTrack>(MinMaxAnimationTrack::trackWithDictionary(description, gameUnits));
        else
            track = AnimationTrack::trackWithDictionary(description, gameUnits);
        if (!track)
            logLine(LogLevel::Warning, "GlobalVariables: rule slot \"%s\" has no usable track; left empty",
                    slot.c_str());
        setTrackForSlot(slot, track);
    }
}

void GlobalVariables::clearGameConfigurationValues(const std::vector<std::string>& slotNames) {
    for (const std::string& name : slotNames)
        if (isTrackSlotName(name)) setTrackForSlot(name, nullptr);
}

void GlobalVariables::notifyValuesChanged() {
    NotificationCenter::defaultCenter()->post("DefaultVariablesChanged", this, oldValues_);
}

void GlobalVariables::unloadProperties() {
    for (Ref<AnimationTrack>& track : tracks_)
        track = nullptr;
}

bool GlobalVariables::isTrackSlotName(const std::string& name) {
    return slotIndex(name) >= 0;
}

AnimationTrack* GlobalVariables::trackForSlot(const std::string& name) const {
    long index = slotIndex(name);
    return index < 0 ? nullptr : tracks_[static_cast<std::size_t>(index)].get();
}

bool GlobalVariables::setTrackForSlot(const std::string& name, AnimationTrack* track) {
    long index = slotIndex(name);
    if (index < 0) return false;
    tracks_[static_cast<std::size_t>(index)] = track;
    return true;
}

AnimationTrack* GlobalVariables::ruleTrack(const std::string& slot) {
    long index = slotIndex(slot);
    if (index < 0) {
        if (loggedUnknownSlots_.insert(slot).second)
            logLine(LogLevel::Warning, "GlobalVariables: unknown rule slot \"%s\" asked for; it gives 0",
                    slot.c_str());
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(index)];
}

float GlobalVariables::difficultyInput(float time, bool difficultyInfluence) const {
    // The curve is evaluated at every call, influenced or not.
    AnimationTrack* curve = difficulty();
    float difficultyValue = curve ? curve->valueForX(time) : 0.0f;
    return difficultyInfluence ? difficultyValue : time;
}

float GlobalVariables::toLocal(const AnimationTrack* track, float value, bool convertToLocal) const {
    // A track in game units already answers points.
    if (convertToLocal && !(track && track->usesGameUnits())) return value * deviceScale;
    return value;
}

float GlobalVariables::getGameValue(const std::string& slot, float time, bool difficultyInfluence,
                                    bool convertToLocal) {
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    return toLocal(track, track ? track->valueForX(x) : 0.0f, convertToLocal);
}

float GlobalVariables::getGameValueMin(const std::string& slot, float time, bool difficultyInfluence,
                                       bool convertToLocal) {
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    return toLocal(track, track ? track->minValueForX(x) : 0.0f, convertToLocal);
}

float GlobalVariables::getGameValueMax(const std::string& slot, float time, bool difficultyInfluence,
                                       bool convertToLocal) {
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    return toLocal(track, track ? track->maxValueForX(x) : 0.0f, convertToLocal);
}

} // namespace pello
