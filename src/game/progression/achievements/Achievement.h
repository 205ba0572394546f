#pragma once
// One achievement of the game service, built from an entry of the enciphered
// "AchievementsDescription" table. It counts the notifications its parameters name and turns
// them into a progress between 0 and 1 that only grows; on completion it stops listening and
// asks the game-service submitter for its banner. The classes a table may name come from a
// fixed list, and so do the tests ("customTest") an entry may put on its events.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/services/GKAchievement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pello {

class Achievement : public Object {
  public:
    // A test an entry may put on the events it counts.
    using CustomTest = bool (*)(const Achievement& achievement, const Notification& notification);

    // A new achievement of the named class, or none (logged) when no such class exists or the
    // entry cannot make one.
    static Ref<Achievement> factoryAlloc(const std::string& className, const std::string& identifier,
                                         Dictionary* data);
    // The class names a table may use.
    static const std::vector<std::string>& classNames();
    // The test of that name, or none.
    static CustomTest customTestNamed(const std::string& name);

    ~Achievement() override;

    // Takes the parameters; false (logged) when the entry cannot make a working achievement.
    virtual bool initWithDictionary(Dictionary* data, const std::string& identifier);
    virtual void readState(Dictionary* state);
    virtual void saveState(Dictionary* state);

    // Raises the progress (clamped to 0..1); a lower value changes nothing.
    void setProgress(float value);
    void achievementComplete();
    bool canUpdateAchievement() const;
    bool customNotificationTest(const Notification& notification) const;

    const std::string& gkId() const { return id_; }
    Dictionary* data() const { return data_.get(); }
    GKAchievement* gkAchievement() const { return gkAchievement_.get(); }
    void setGkAchievement(GKAchievement* achievement) { gkAchievement_ = achievement; }
    bool isComplete() const { return isComplete_; }
    bool isSubmited() const { return isSubmited_; }
    void setIsSubmited(bool submitted) { isSubmited_ = submitted; }
    float progress() const { return progress_; }
    const std::string& text() const { return text_; }
    bool allowIntermediateProgress() const { return allowIntermediateProgress_; }
    int32_t customValue() const { return customValue_; }
    const std::string& imageName() const { return imageName_; }
    void setImageName(const std::string& name) { imageName_ = name; }

  protected:
    // Beyond this a target is a damaged one.
    static constexpr double kMostTarget = 1'000'000'000;
    // Observes the named notification with a handler of this object; an empty name is never
    // observed (it would mean every notification of the process).
    void observe(const std::string& name, const NotificationCenter::Handler& handler);
    // A required event name of the entry: empty (logged) when it is missing or empty.
    std::string requiredEvent(const char* key) const;
    std::string optionalEvent(const char* key) const;
    // The entry's target under `key`, a number within 0..highest (0 when missing); none, logged,
    // when the table gives anything else: a target that cannot be read must not complete the
    // achievement at once, so the achievement is left out.
    std::optional<double> readTarget(const char* key, double highest) const;
    void stopObserving();
    void setProgressDirectly(float value) { progress_ = value; }

    std::string id_;
    Ref<Dictionary> data_;
    Ref<GKAchievement> gkAchievement_;
    bool isComplete_ = false;
    bool isSubmited_ = true;
    float progress_ = 0;
    std::string text_;
    bool allowIntermediateProgress_ = false;
    CustomTest customNotificationTest_ = nullptr;
    int32_t customValue_ = 0;
    std::string imageName_;
};

} // namespace pello
