/*
 * Builds achievements from table entries and keeps their progress, completion and submission
 * flags. factoryAlloc picks the class from a fixed list and lets initWithDictionary read the
 * entry; a refusal at either step gives null. The protected helpers read event names and targets
 * and register handlers. Progress rises through setProgress until 1, where achievementComplete
 * closes the achievement. readState and saveState carry the two flags and the custom value between
 * sessions, but not a partial progress.
 */
#include "game/progression/achievements/Achievement.h"

#include "foundation/Log.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/progression/achievements/SimpleCountAchievement.h"
#include "game/progression/achievements/SimpleOneShotAchievement.h"
#include "game/progression/achievements/SimpleSumAchievement.h"
#include "game/progression/achievements/TimedAchievement.h"
#include "game/progression/achievements/ValueAchievement.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/TableEntryReader.h"

#include <algorithm>
#include <utility>

namespace pello {

namespace {
using Maker = Ref<Achievement> (*)();

// Gives each class a maker of the same function type, so that one table can hold them all. The
// temporary Ref keeps the object alive until the returned Ref holds it.
template <class T> Ref<Achievement> make() {
    return Ref<Achievement>(makeRef<T>().get());
}

// The only classes a table can name.
const std::vector<std::pair<std::string, Maker>>& classTable() {
    static const std::vector<std::pair<std::string, Maker>> table = {
        {"SimpleCountAchievement", &make<SimpleCountAchievement>},
        {"SimpleSumAchievement", &make<SimpleSumAchievement>},
        {"SimpleOneShotAchievement", &make<SimpleOneShotAchievement>},
        {"TimedAchievement", &make<TimedAchievement>},
        {"ValueAchievement", &make<ValueAchievement>},
    };
    return table;
}

// The event happens during a run.
bool isInRun(const Achievement&, const Notification&) {
    return Manager::isInitialized() && Manager::sharedManager()->gameLayer() != nullptr;
}

// A final death by falling ("DIE_TRUE" carries the death's kind).
bool isFallDeath(const Achievement&, const Notification& notification) {
    // A notification without userInfo counts as no fall.
    return notification.userInfo && notification.userInfo->stringForKey("type") == "DIE_FALL";
}

// The only tests a table can name.
const std::vector<std::pair<std::string, Achievement::CustomTest>>& testTable() {
    static const std::vector<std::pair<std::string, Achievement::CustomTest>> table = {
        {"isInRun", &isInRun},
        {"isFallDeath", &isFallDeath},
    };
    return table;
}
} // namespace

Ref<Achievement> Achievement::factoryAlloc(const std::string& className, const std::string& identifier,
                                           Dictionary* data) {
    const auto& table = classTable();
    auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == className; });
    if (found == table.end()) {
        logLine(LogLevel::Warning, "Achievement +factoryAlloc : class '%s' does not exist",
                className.c_str());
        return nullptr;
    }
    Ref<Achievement> made = found->second();
    // The call is virtual, so a subclass reads its own parameters here. On a refusal the object is
    // released on return, and its destructor removes any observers it had already registered.
    if (!made->initWithDictionary(data, identifier)) {
        logLine(LogLevel::Warning, "Achievement %s (%s) left out", identifier.c_str(), className.c_str());
        return nullptr;
    }
    return made;
}

const std::vector<std::string>& Achievement::classNames() {
    // Derived from the class table, so a class added there appears here without a second list to
    // keep in step.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : classTable())
            all.push_back(entry.first);
        return all;
    }();
    return names;
}

Achievement::CustomTest Achievement::customTestNamed(const std::string& name) {
    for (const auto& entry : testTable())
        if (entry.first == name) return entry.second;
    return nullptr;
}

Achievement::~Achievement() {
    // A registration left behind would lead a later notification to a handler of a destroyed
    // object.
    stopObserving();
}

bool Achievement::initWithDictionary(Dictionary* data, const std::string& identifier) {
    id_ = identifier;
    data_ = data ? Ref<Dictionary>(data) : Dictionary::create();
    // Nothing is waiting to be sent while there is no progress; setProgress clears the flag at
    // each rise.
    isSubmited_ = true;
    isComplete_ = false;
    allowIntermediateProgress_ = data_->boolForKey("submitProgress", false);
    std::string name = data_->stringForKey("name");
    text_ = LocalizationManager::sharedLocalizationManager()->textForKey(name);
    // An entry whose text cannot be found shows its identifier instead of an empty title.
    if (text_.empty()) text_ = identifier;
    std::string test = data_->stringForKey("customTest");
    if (!test.empty()) {
        customNotificationTest_ = customTestNamed(test);
        if (!customNotificationTest_) {
            // Counting without the test would count events the entry meant to leave out.
            logLine(LogLevel::Warning, "Achievement %s: no test '%s'; the achievement is left out",
                    identifier.c_str(), test.c_str());
            return false;
        }
    }
    imageName_ = identifier;
    return true;
}

void Achievement::observe(const std::string& name, const NotificationCenter::Handler& handler) {
    if (name.empty()) return;
    // Registered with this object as the observer, so the single removal in stopObserving drops
    // all its notifications at once.
    NotificationCenter::defaultCenter()->addObserver(this, name, handler);
}

// Only logs and returns the empty name; refusing the entry is left to the caller, which must test
// for it.
std::string Achievement::requiredEvent(const char* key) const {
    std::string name = optionalEvent(key);
    if (name.empty())
        logLine(LogLevel::Warning,
                "Achievement %s: no \"%s\"; it would count every notification, so it is refused", id_.c_str(),
                key);
    return name;
}

std::string Achievement::optionalEvent(const char* key) const {
    const Value& value = data_->valueForKey(key);
    if (value.isNil()) return {};
    // A name that is no text would observe a notification no one posts, or a wrong one.
    return TableEntryReader(data_.get(), GKGameCenterSubmitter::kAchievementsTable, id_).readString(key, "");
}

// The caller must test the optional and not the number, since 0 is a valid result. With highest at
// 100, an absent key gives 0, 50 gives 50, and 150 gives none.
std::optional<double> Achievement::readTarget(const char* key, double highest) const {
    const Value& value = data_->valueForKey(key);
    if (value.isNil()) return 0.0;
    std::optional<double> target = tableNumberWithin(value, 0, highest);
    // The cast to int64_t makes the log say 0..100 and not 0..100.000000.
    if (!target)
        TableEntryReader(data_.get(), GKGameCenterSubmitter::kAchievementsTable, id_)
            .reportUnusable(key, ("a number within 0.." + std::to_string(int64_t(highest))).c_str());
    return target;
}

void Achievement::stopObserving() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

// From 0.4, a value of 0.3 is ignored, 0.6 is stored and marked as not submitted, and 1.7 is
// clamped to 1 and completes the achievement.
void Achievement::setProgress(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (isComplete_ || value <= progress_) return;
    progress_ = value;
    isSubmited_ = false;
    if (progress_ >= 1.0f) achievementComplete();
}

// Can be called directly or reached through setProgress; the guard keeps a second call from
// showing the banner again.
void Achievement::achievementComplete() {
    if (isComplete_) return;
    isComplete_ = true;
    progress_ = 1.0f;
    isSubmited_ = false;
    stopObserving();
    // The flags are final before this call, so the submitter sees a finished, unsubmitted
    // achievement. Without a submitter the completion still stands and only the banner is lost.
    if (GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter())
        submitter->showPopup(id_);
}

bool Achievement::canUpdateAchievement() const {
    GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
    return submitter && submitter->canUpdateAchievements();
}

bool Achievement::customNotificationTest(const Notification& notification) const {
    // An entry that names no test accepts each event.
    return !customNotificationTest_ || customNotificationTest_(*this, notification);
}

// A null state clears both flags. The custom value changes only when the state holds one, and
// progress_ stays as it was unless the achievement is complete.
void Achievement::readState(Dictionary* state) {
    isComplete_ = state && state->boolForKey("complete", false);
    isSubmited_ = state && state->boolForKey("submited", false);
    if (state && state->contains("customValue")) customValue_ = state->intForKey("customValue");
    // The fields are set here rather than through achievementComplete, which would show the banner
    // again on loading.
    if (isComplete_) {
        // Whatever its class, a completed achievement is whole and listens to nothing more.
        progress_ = 1.0f;
        // Removes what initWithDictionary registered, so the state must be read after it; a
        // handler added later would stay active.
        stopObserving();
    }
}

void Achievement::saveState(Dictionary* state) {
    if (!state) return;
    // Empties the dictionary first, so an override that adds keys of its own must call this before
    // adding them.
    state->removeAll();
    state->set("complete", Value(isComplete_));
    state->set("submited", Value(isSubmited_));
    state->set("customValue", Value(customValue_));
}

} // namespace pello
