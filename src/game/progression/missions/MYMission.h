#pragma once
// One goal of the player's long-term progression, built from an entry of the enciphered
// "MissionsList" table. A mission counts the gameplay notifications its entry names; the kinds
// (SimpleMission, CollectMission, DeathMission, TravelMission, ConsumableMission) differ in how
// an arrival counts. Missions live as long as the mission manager and save into the savegame's
// per-mission records.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <optional>
#include <string>

namespace pello {

class SavegameMissionInfo;

class MYMission : public Object {
  public:
    // The mission of the class the entry's "type" names (a fixed table of the five kinds); an
    // unknown or missing type is logged and gives none.
    static Ref<MYMission> missionWithDictionary(Dictionary* entry);

    ~MYMission() override;

    virtual void initWithDictionary(Dictionary* entry);
    // A counted notification (eventStart); the kinds decide how it counts.
    virtual void count(const Notification& notification);
    // A reset notification, or none on deactivation.
    virtual void reset(const Notification* notification);
    virtual bool isOfLevel(int level) const { return level == currentLevel_; }
    virtual void setupLevelsWithDictionary(Dictionary* entry);
    // Takes the target of the current level.
    virtual void activate() {}
    virtual void skip();
    virtual void levelUp() {}
    std::string description() const override { return ""; }
    virtual std::string completedDescription() const { return ""; }
    virtual void prepareForGameStart() {}
    virtual void saveIntoInfo(SavegameMissionInfo* info);
    virtual void loadWithInfo(SavegameMissionInfo* info);
    virtual void checkForCompletion() {}

    // Active: observes its events, takes its target and checks whether it is already done.
    void doActivate();
    void deactivate();
    void markAsCompleted();
    // The mission may not be drawn again before the next player level.
    void seen();
    bool canBeSeen() const;
    bool isDone() const { return isCompleted_ || wasSkipped_; }
    // -1 when this description is longer than the other's, 0 when as long, 1 when shorter.
    int compareDescLengths(const MYMission& other) const;
    void doSave();
    void doLoad();

    // Counting happens only once the first tutorial is over and no tutorial is being replayed.
    static bool countingAllowed();

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    int missionId() const { return missionId_; }
    bool isActive() const { return isActive_; }
    bool isCompleted() const { return isCompleted_; }
    bool wasSkipped() const { return wasSkipped_; }
    bool wasDisplayed() const { return false; }
    bool done() const { return done_; }
    int currentLevel() const { return currentLevel_; }
    int nextAllowedPlayerLevel() const { return nextAllowedPlayerLevel_; }
    bool shouldSaveProgress() const { return shouldSaveProgress_; }
    void setShouldSaveProgress(bool save) { shouldSaveProgress_ = save; }
    const std::optional<std::string>& eventStart() const { return eventStart_; }
    const std::optional<std::string>& eventReset1() const { return eventReset1_; }
    const std::optional<std::string>& eventReset2() const { return eventReset2_; }
    bool isConsumableKind() const { return consumableKind_; }

  protected:
    SavegameMissionInfo* savegameRecord() const;
    // The stored localised format filled with one argument (never used as a format itself).
    static std::string fillFormat(const std::string& format, const std::string& argument);

    std::string identifier_;
    int missionId_ = 0;
    std::string descriptionFormat_;
    std::string completedDescriptionFormat_;
    bool isActive_ = false;
    bool isCompleted_ = false;
    bool wasSkipped_ = false;
    std::optional<std::string> eventStart_;
    std::optional<std::string> eventReset1_;
    std::optional<std::string> eventReset2_;
    int currentLevel_ = 0;
    int nextAllowedPlayerLevel_ = 0;
    bool done_ = false;
    bool initialized_ = false;
    bool changedLevel_ = false;
    bool shouldSaveProgress_ = false;
    bool consumableKind_ = false;
};

} // namespace pello
