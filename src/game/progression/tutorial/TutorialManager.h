#pragma once
// The single sequencer of the tutorial's screens: reads them from the enciphered "tutorials"
// table, starts them one after another on the run's world node, relays the tutorial's dynamic
// tower and revive requests to the run, and ends the tutorial into a standard run.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Singleton.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/RunWorld.h"

#include <vector>

namespace pello {

class TutorialScreen;

class TutorialManager : public GameSingleton<TutorialManager> {
  public:
    static constexpr const char* kTableName = "tutorials";
    static constexpr float kEndDelaySeconds = 5.0f;

    static TutorialManager* sharedTutorialManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // One screen per dictionary of the table, in play order.
    static std::vector<Ref<TutorialScreen>> screensFromTable(const Array* table);
    // Tests: the table the next manager reads instead of the bundle's (none: the bundle's).
    static void setTableForTesting(Ref<Array> table);

    ~TutorialManager() override;

    void startTutorialOnDelegate(RunWorld* run);
    void addTutorial();
    void registerForNotifications();
    void unregisterNotifications();
    void nextTutorial();
    void changeToOtherTutorial();
    void endTutorial();
    void createNextDynamicTower(const Notification& notification);
    void playerDied();
    void reset();

    bool finishedTutorial() const { return finishedTutorial_; }
    bool isReplaying() const { return isReplaying_; }
    void setIsReplaying(bool replaying) { isReplaying_ = replaying; }
    int currentTutorial() const { return currentTutorial_; }
    std::size_t screenCount() const { return tutorials_.size(); }
    TutorialScreen* screenAt(std::size_t index) const;
    // The current screen, or none when the index is past the table.
    TutorialScreen* currentScreen() const;

  protected:
    friend class GameSingleton<TutorialManager>;
    TutorialManager();
    static TutorialManager* allocateSharedInstance();

  private:
    void readTable();
    void startScreen(int index);
    void scheduleEnd();
    void cancelEnd();
    // The end's clock: the run's time, which stands still while the run is paused.
    void countTimeToEnd(float dt);

    std::vector<Ref<TutorialScreen>> tutorials_;
    WeakRunWorld delegate_; // not held: the run that shows the tutorial
    int currentTutorial_ = 0;
    bool finishedTutorial_ = false;
    bool isReplaying_ = false;
    unsigned endTimer_ = 0; // the pending delayed end, or 0
    bool endScheduled_ = false;
    float timeToEnd_ = 0;
};

} // namespace pello
