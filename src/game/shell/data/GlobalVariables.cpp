/*
 * Holds the tuning values of a run: range-checked global numbers, the difficulty curve and one
 * animation track for each named rule slot. A configuration is read from bundle tables or from
 * tables remembered from the editor's folder, and both ways meet in
 * readConfigurationWithDifficultyDic, which applies globals, difficulty and rule tracks, fills
 * failed slots from the built-in copy and then notifies observers. During a run getGameValue and
 * its two variants turn a time into a rule's value, passing it through the difficulty curve when
 * the rule is influenced by it.
 */
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/services/EditorFolder.h"
#include "platform/net/HttpClient.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/MinMaxAnimationTrack.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/FolderUtils.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace pello {

namespace {
// Built from the macro list of slots; a name's position here is also its index in tracks_, so both
// must follow the same order.
constexpr const char* kSlotNames[] = {
#define PELLO_SLOT_NAME(name, setter) #name,
    PELLO_GLOBAL_TRACK_SLOTS(PELLO_SLOT_NAME)
#undef PELLO_SLOT_NAME
};

// The match is exact, including case; -1 means that there is no such slot.
long slotIndex(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kSlotNames); ++i)
        if (name == kSlotNames[i]) return static_cast<long>(i);
    return -1;
}

// The range each global may take and the value it takes when the table gives none in it (the
// shipped table's): a damaged table must never make a price pay the player, or the run float.
struct GlobalRange {
    // Spelled exactly as in the table, spaces and capitals included.
    const char* key;
    double fallback;
    double lowest;
    double highest;
};

constexpr double kMaximumPrice = TableLimits::kMaximumPrice;
// A global without a row here is not range-checked: checkedGlobal passes its number through as it
// is and gives -1 when there is none. Rows for integer globals must keep their limits within 32
// bits, as the values are cast without a further check.
constexpr GlobalRange kGlobalRanges[] = {
    {"Gravity", -30.0, -200.0, -5.0},
    {"Polygon restitution", 0.0, 0.0, 1.0},
    {"Polygon density", 1.0, 0.0, 1000.0},
    {"Polygon friction", 0.0, 0.0, 10.0},
    {"playerXPosition", 0.3, 0.0, 1.0},
    {"playerYPosition", 0.5, 0.0, 1.0},
    {"playerRestitution", 0.0, 0.0, 1.0},
    {"playerDensity", 1.0, 0.0, 1000.0},
    {"playerFriction", 0.0, 0.0, 10.0},
    {"playerLeavingImpulseX", 1.5, 0.0, 100.0},
    {"playerLeavingImpulseY", 8.0, 0.0, 100.0},
    {"playerGrabTime", 0.15, 0.0, 10.0},
    {"coinSize", 22.0, 1.0, 200.0},
    {"perfectLandingPercentage", 0.25, 0.0, 1.0},
    {"jumpForce", 12.5, 0.0, 100.0},
    {"jumpForceUP", 14.5, 0.0, 100.0},
    {"maxPatternWidth", 16, 1, 256},
    {"skipCost", 750, 0, kMaximumPrice},
    {"slot1Cost", 150, 0, kMaximumPrice},
    {"slot2Cost", 300, 0, kMaximumPrice},
    {"slot3Cost", 500, 0, kMaximumPrice},
    {"unlockSlot1Cost", 1500, 0, kMaximumPrice},
    {"unlockSlot2Cost", 4000, 0, kMaximumPrice},
    {"platformMaximumHeight", 13.0, 1.0, 100.0},
    {"inGameMaximumHeight", 14.0, 1.0, 100.0},
    {"jumpWhenMaxHeight", 1, 0, 1},
    {"coinValueBronze", 1, 0, 10'000},
    {"coinValueSilver", 2, 0, 10'000},
    {"coinValueGold", 5, 0, 10'000},
    {"coinValuePlatinum", 1, 0, 10'000},
    {"coinValueJewel", 25, 0, 10'000},
    {"jewelSpawnRate", 0.01, 0.0, 1.0},
};

// Compares the characters, not the pointers, since the keys come from separate literals.
const GlobalRange* rangeOf(const char* key) {
    for (const GlobalRange& range : kGlobalRanges)
        if (std::strcmp(range.key, key) == 0) return &range;
    return nullptr;
}

// The table's number for the key, or its fallback when the table gives none in range (the key is
// then added to `replaced`, for one log line per table).
double checkedGlobal(Dictionary* table, const char* key, std::string* replaced) {
    const GlobalRange* range = rangeOf(key);
    // Without a table this is an empty value, which then takes the same path as a missing key. The
    // reference keeps the temporary alive to the end of the function.
    const Value& value = table ? table->valueForKey(key) : Value();
    if (!range) return value.isNumber() ? value.doubleValue(0.0) : -1.0;
    if (std::optional<double> number = tableNumberWithin(value, range->lowest, range->highest))
        return *number;
    // Nothing is collected when the whole table is missing, or the log line would list every
    // global. A skipCost of -5 in a table gives 750 and adds "skipCost" to the list.
    if (replaced && table) {
        *replaced += replaced->empty() ? "" : ", ";
        *replaced += key;
    }
    return range->fallback;
}

// Declared without a body, so a scalar of a type that has no specialisation below does not build.
template <class T> T globalValue(Dictionary* table, const char* key, std::string* replaced);

template <> float globalValue<float>(Dictionary* table, const char* key, std::string* replaced) {
    return static_cast<float>(checkedGlobal(table, key, replaced));
}

// Integers are stored as numbers and cut toward zero; the range keeps them within 32 bits.
template <> int32_t globalValue<int32_t>(Dictionary* table, const char* key, std::string* replaced) {
    return static_cast<int32_t>(checkedGlobal(table, key, replaced));
}

// Goes through the integer, so the cut toward zero applies first: 0.7 becomes 0 and reads as
// false.
template <> bool globalValue<bool>(Dictionary* table, const char* key, std::string* replaced) {
    return globalValue<int32_t>(table, key, replaced) != 0;
}

// Reads a property list that is not enciphered. A missing file, one that does not parse and a root
// that is not a dictionary all give null.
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

// An undeclared name gives 0, which a caller cannot tell from a value declared as 0.
int32_t GlobalVariables::getSystemValue(const std::string& name) const {
    auto found = systemValues_.find(name);
    return found == systemValues_.end() ? 0 : found->second;
}

Ref<Dictionary> GlobalVariables::readBundleTable(const std::string& name) {
    std::string path = Utils::bundlePathForResource(name, "plist");
    // Missing and unreadable both end as null here, so callers cannot tell the two apart.
    if (path.empty()) return nullptr;
    return Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
}

Ref<Dictionary> GlobalVariables::readGlobalsTable() {
    Ref<Dictionary> globals = readBundleTable("globalvariables");
    // The table is read again for each configuration; the flag keeps the error from being repeated
    // every time.
    if (!globals && !loggedMissingGlobals_) {
        loggedMissingGlobals_ = true;
        logLine(
            LogLevel::Error,
            "GlobalVariables: error: the table globalvariables.plist is missing or unreadable; every global "
            "value, the costs included, takes its default");
    }
    return globals;
}

void GlobalVariables::readConfigurationForLevelFile() {
    GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer();
    // Without a game layer there is no level to name the tables after, so the current
    // configuration stays as it is.
    if (!gameLayer) return;
    // For a level file standard.plist the tables are standard_d for the difficulty and standard_w
    // for the rule tracks.
    std::string base = Paths::deletingPathExtension(Paths::lastPathComponent(gameLayer->filename()));
    readConfigurationWithDifficultyFile(base + "_d", base + "_w");
}

void GlobalVariables::readConfigurationWithDifficultyFile(const std::string& difficultyFile,
                                                          const std::string& gameFile) {
    // Both names are stored before anything is applied: the difficulty warning prints the first,
    // and replaceUnusableTracks finds the built-in copy by the second.
    difficultyTrackFilename_ = difficultyFile;
    gameTracksFilename_ = gameFile;
    // Null is acceptable here, as readDifficultyWithDic then turns to difficulty.plist.
    Ref<Dictionary> difficulty = readBundleTable(difficultyFile);
    // A damaged rule-track table would leave a first run with no course at all.
    Ref<Dictionary> game = BuiltInDefaults::bundleTable(gameFile);
    Ref<Dictionary> globals = readGlobalsTable();
    readConfigurationWithDifficultyDic(difficulty, game, globals);
}

namespace {
// A name of the editor's folder, or an address already inside it; "" (logged) otherwise.
std::string editorAddress(const std::string& nameOrAddress) {
    std::string base = EditorFolder::baseAddress();
    // An empty base would match the start of any string, so it is ruled out first. What follows
    // the base must be a plain file name, which keeps an address that leads elsewhere from being
    // taken as it stands.
    if (!base.empty() && nameOrAddress.rfind(base, 0) == 0 &&
        EditorFolder::isPlainFileName(nameOrAddress.substr(base.size())))
        return nameOrAddress;
    return EditorFolder::addressOf(nameOrAddress);
}

Ref<Dictionary> editorTable(const std::string& nameOrAddress) {
    std::string address = editorAddress(nameOrAddress);
    if (address.empty()) return nullptr;
    // Only looks up what was remembered earlier and starts no download, so the editor's files have
    // to be fetched before a configuration is read from them.
    Ref<Dictionary> table = EditorFolder::rememberedDictionary(address);
    if (!table)
        logLine(LogLevel::Warning, "GlobalVariables: the editor's %s has not been fetched; read as missing",
                HttpClient::redactedURL(address).c_str());
    return table;
}
} // namespace

void GlobalVariables::readConfigurationForLevelFileFromURL() {
    GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer();
    std::string level = gameLayer ? gameLayer->filename() : std::string();
    std::string base = Paths::deletingPathExtension(Paths::lastPathComponent(level));
    // The extension is part of the name here because the editor's files are looked up by full file
    // name, while the bundle lookup takes it separately.
    readConfigurationFromURLWithDifficultyFile(base + "_d.plist", base + "_w.plist");
}

void GlobalVariables::readConfigurationFromURLWithDifficultyFile(const std::string& difficultyFile,
                                                                 const std::string& gameFile) {
    difficultyTrackFilename_ = difficultyFile;
    gameTracksFilename_ = gameFile;
    Ref<Dictionary> difficulty = editorTable(difficultyFile);
    // No built-in copy steps in for a rule table that was not fetched. It stays null, and the
    // slots then keep the tracks they had.
    Ref<Dictionary> game = editorTable(gameFile);
    Ref<Dictionary> globals = editorTable("globalvariables.plist");
    readConfigurationWithDifficultyDic(difficulty, game, globals);
}

void GlobalVariables::readGameConfigurationFromURL(const std::string& address) {
    Ref<Dictionary> game = editorTable(address);
    // Changes only the slots the table names. Globals and difficulty stay, slots that fail remain
    // empty, and no notification is sent.
    if (game) readGameConfigurationWithDic(game);
}

// The common end of the bundle and the editor path; each of the three tables may be null. The
// order matters: failed slots are known only after the rule tracks were read, and observers are
// told last so that they see the finished configuration.
void GlobalVariables::readConfigurationWithDifficultyDic(Dictionary* difficulty, Dictionary* game,
                                                         Dictionary* globals) {
    readConfigurationWithGlobalsDic(globals);
    platformJump_ = true;
    switchControls_ = false;
    readDifficultyWithDic(difficulty);
    // Drops names left by an earlier reading that did not pass through here; otherwise their slots
    // would be overwritten with built-in tracks below.
    slotsLeftEmpty_.clear();
    readGameConfigurationWithDic(game);
    replaceUnusableTracks();
    notifyValuesChanged();
}

void GlobalVariables::replaceUnusableTracks() {
    if (slotsLeftEmpty_.empty()) return;
    // The names are moved out so that the member is empty again on every way out, including the
    // one without a built-in copy. The clear makes that certain, as a moved-from vector has no
    // promised content.
    std::vector<std::string> names = std::move(slotsLeftEmpty_);
    slotsLeftEmpty_.clear();
    std::string listed;
    for (const std::string& name : names)
        listed += (listed.empty() ? "" : ", ") + name;
    // The stored name carries an extension when it came from the editor path and none when it came
    // from the bundle path.
    std::string table = Paths::deletingPathExtension(Paths::lastPathComponent(gameTracksFilename_));
    Ref<Dictionary> builtIn = BuiltInDefaults::dictionary(table);
    logLine(LogLevel::Warning,
            "GlobalVariables: the rule-track table %s.plist gives no usable track for %s; %s", table.c_str(),
            listed.c_str(), builtIn ? "their built-in tracks are used" : "they stay empty");
    if (!builtIn) return;
    // The failed names carry no group, so each is looked for in all groups of the built-in table.
    // Slots that did not fail are not touched.
    for (const auto& [groupName, group] : *builtIn) {
        Dictionary* tracks = group.dictionary();
        if (!tracks) continue;
        for (const std::string& name : names) {
            Dictionary* description = tracks->dictionaryForKey(name);
            if (!description) continue;
            bool gameUnits = isAnimationGameUnitBased(description);
            if (isAnimationTrackMinMax(description))
                setTrackForSlot(name, Ref<AnimationTrack>(
                                          MinMaxAnimationTrack::trackWithDictionary(description, gameUnits)));
            else
                setTrackForSlot(name, AnimationTrack::trackWithDictionary(description, gameUnits));
        }
    }
}

// Refreshes the globals alone: tracks and difficulty stay, and observers are not notified.
void GlobalVariables::readConfigurationGlobals() {
    Ref<Dictionary> globals = readGlobalsTable();
    readConfigurationWithGlobalsDic(globals);
}

void GlobalVariables::readConfigurationWithGlobalsDic(Dictionary* globals) {
    // Keeps a deep copy of the table being applied, or an empty dictionary when there is none, for
    // notifyValuesChanged to post. It holds the numbers as the table gives them, before range
    // checks and fallbacks.
    oldValues_ = globals ? Ref<Dictionary>(Value(globals).deepCopy().dictionary()) : Dictionary::create();
    std::string replaced;
    // Gravity goes through its setter because a running game layer has to hear of it; the other
    // scalars are assigned straight to their members.
    setWorldGravity(globalValue<float>(globals, "Gravity", &replaced));
// Expands to one assignment per scalar. All of them append to the same string, so a damaged table
// gives one log line rather than one for each key.
#define PELLO_APPLY_SCALAR(type, name, setter, key) name##_ = globalValue<type>(globals, key, &replaced);
    PELLO_GLOBAL_SCALARS_EXCEPT_GRAVITY(PELLO_APPLY_SCALAR)
#undef PELLO_APPLY_SCALAR
    // A missing table was said once when it was read.
    if (!replaced.empty())
        logLine(
            LogLevel::Warning,
            "GlobalVariables: the table globalvariables.plist gives no value in range for %s; their defaults "
            "are used",
            replaced.c_str());
}

void GlobalVariables::setWorldGravity(float value) {
    // Stored first, so the value is kept even when there is no game layer to pass it to.
    worldGravity_ = value;
    if (GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer())
        gameLayer->setWorldGravity(value);
}

// Tries the given table, then difficulty.plist, and finally accepts having no curve, in which case
// difficultyInput uses 0. The warning about an unusable table is given only when a table was
// there.
void GlobalVariables::readDifficultyWithDic(Dictionary* difficulty) {
    Ref<AnimationTrack> track = difficulty ? AnimationTrack::trackWithDictionary(difficulty, false) : nullptr;
    if (difficulty && !track)
        logLine(LogLevel::Warning,
                "GlobalVariables: the difficulty table %s.plist gives no usable curve; difficulty.plist is "
                "read instead",
                Paths::deletingPathExtension(Paths::lastPathComponent(difficultyTrackFilename_)).c_str());
    if (!track) track = AnimationTrack::trackWithFile("difficulty.plist");
    if (!track)
        logLine(LogLevel::Warning,
                "GlobalVariables: no difficulty curve; influenced rules are evaluated at 0");
    setDifficulty(track);
}

void GlobalVariables::readDifficultyFromFile(const std::string& name) {
    // A file that cannot be read gives null, so difficulty.plist takes its place without the
    // warning about an unusable curve.
    Ref<Dictionary> difficulty = readPlainDictionary(Utils::sharedResourcePath(name));
    readDifficultyWithDic(difficulty);
}

void GlobalVariables::readGameConfigurationWithDic(Dictionary* game) {
    // Returns before anything is cleared, so a missing table leaves the current tracks in place.
    if (!game) return;
    // Groups are applied one after another; when two of them name the same slot, the one visited
    // later decides it.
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
    // world.plist stands in for a file that is missing or unreadable, not for one whose tracks
    // turn out to be unusable.
    if (!game) game = readPlainDictionary(Utils::sharedResourcePath("world.plist"));
    readGameConfigurationWithDic(game);
}

void GlobalVariables::updateGroupConfigurationWithDictionary(Dictionary* group) {
    if (!group) return;
    // The group's slots are emptied first, so an entry that fails below leaves its slot empty
    // instead of keeping the track of the previous level. Slots the group does not name keep
    // theirs.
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
            // Remembered for replaceUnusableTracks, which gives the slot its built-in track when
            // the reading is part of a full configuration.
            slotsLeftEmpty_.push_back(slot);
            continue;
        }
        bool gameUnits = isAnimationGameUnitBased(description);
        Ref<AnimationTrack> track;
        // The two kinds of track are built by different classes, so the description has to be
        // examined before one is created.
        if (isAnimationTrackMinMax(description))
            track = Ref<AnimationTrack>(MinMaxAnimationTrack::trackWithDictionary(description, gameUnits));
        else
            track = AnimationTrack::trackWithDictionary(description, gameUnits);
        if (!track) {
            logLine(LogLevel::Warning, "GlobalVariables: rule slot \"%s\" has no usable track; left empty",
                    slot.c_str());
            slotsLeftEmpty_.push_back(slot);
        }
        // Also reached with a null track, which leaves the slot empty.
        setTrackForSlot(slot, track);
    }
}

void GlobalVariables::clearGameConfigurationValues(const std::vector<std::string>& slotNames) {
    // Names that are not slots are passed over quietly; the caller logs them when it comes to
    // their entries.
    for (const std::string& name : slotNames)
        if (isTrackSlotName(name)) setTrackForSlot(name, nullptr);
}

void GlobalVariables::notifyValuesChanged() {
    NotificationCenter::defaultCenter()->post("DefaultVariablesChanged", this, oldValues_);
}

// Releases the tracks but leaves the scalar globals alone. Until a new configuration is read,
// rules asked for through getGameValue give 0.
void GlobalVariables::unloadProperties() {
    for (Ref<AnimationTrack>& track : tracks_)
        track = nullptr;
}

bool GlobalVariables::isTrackSlotName(const std::string& name) {
    return slotIndex(name) >= 0;
}

// Null means either an unknown name or an empty slot, and nothing is logged. The slot keeps its
// hold on the track, so the pointer should not be kept across a new reading.
AnimationTrack* GlobalVariables::trackForSlot(std::string_view name) const {
    long index = slotIndex(name);
    return index < 0 ? nullptr : tracks_[static_cast<std::size_t>(index)].get();
}

// A null track empties the slot and still answers true; false means only that the name is unknown.
bool GlobalVariables::setTrackForSlot(const std::string& name, AnimationTrack* track) {
    long index = slotIndex(name);
    if (index < 0) return false;
    tracks_[static_cast<std::size_t>(index)] = track;
    return true;
}

// The lookup behind the getGameValue family. Unlike trackForSlot it reports an unknown name.
AnimationTrack* GlobalVariables::ruleTrack(std::string_view slot) {
    long index = slotIndex(slot);
    if (index < 0) {
        // The insert succeeds only the first time a name is seen, so a rule asked for again and
        // again is logged once.
        if (loggedUnknownSlots_.insert(std::string(slot)).second)
            logLine(LogLevel::Warning, "GlobalVariables: unknown rule slot \"%.*s\" asked for; it gives 0",
                    int(slot.size()), slot.data());
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(index)];
}

float GlobalVariables::difficultyInput(float time, bool difficultyInfluence) const {
    // The curve is evaluated at every call, influenced or not.
    AnimationTrack* curve = difficulty();
    float difficultyValue = curve ? curve->valueForX(time) : 0.0f;
    // With a curve that gives 0.4 at time 30, an influenced rule is evaluated at 0.4 and any other
    // at 30. Without a curve the influenced rule gets 0.
    return difficultyInfluence ? difficultyValue : time;
}

float GlobalVariables::toLocal(const AnimationTrack* track, float value, bool convertToLocal) const {
    // A track in game units already answers points.
    if (convertToLocal && !(track && track->usesGameUnits())) return value * deviceScale;
    return value;
}

// Works in three steps shared with the two variants below: choose the x, find the track, convert
// the result. An unknown or empty slot gives 0, which scaling leaves at 0.
float GlobalVariables::getGameValue(std::string_view slot, float time, bool difficultyInfluence,
                                    bool convertToLocal) {
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    return toLocal(track, track ? track->valueForX(x) : 0.0f, convertToLocal);
}

float GlobalVariables::getGameValueMin(std::string_view slot, float time, bool difficultyInfluence,
                                       bool convertToLocal) {
    // Same x as getGameValueMax for the same arguments, so the two results belong to the same
    // point of the track.
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    return toLocal(track, track ? track->minValueForX(x) : 0.0f, convertToLocal);
}

float GlobalVariables::getGameValueMax(std::string_view slot, float time, bool difficultyInfluence,
                                       bool convertToLocal) {
    float x = difficultyInput(time, difficultyInfluence);
    AnimationTrack* track = ruleTrack(slot);
    // An empty slot gives 0 here and in getGameValueMin, so a caller choosing between the two gets
    // an empty range.
    return toLocal(track, track ? track->maxValueForX(x) : 0.0f, convertToLocal);
}

} // namespace pello
