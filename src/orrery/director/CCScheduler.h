#pragma once
// The one object that calls the per-frame work. The director ticks it once per frame. Targets
// register either for updates (their `update(dt)` every frame, ordered by priority) or for
// timers (a named operation whenever an interval has elapsed). Anything called from `tick` may
// schedule and unschedule anything, its own registration included.
#include "foundation/objects/Ref.h"
#include "foundation/objects/Singleton.h"
#include "orrery/director/CCTimer.h"
#include "orrery/support/InsertionOrderedHash.h"

#include <functional>
#include <string>

struct ccArray;

class CCScheduler : public Object, public EngineSingleton<CCScheduler> {
  public:
    using UpdateFunction = std::function<void(float)>;

    // The one scheduler, created on first use without a lock.
    static CCScheduler* sharedScheduler() { return sharedInstance(); }
    // Drops the shared scheduler; the next sharedScheduler() makes a new, empty one.
    static void purgeSharedScheduler() { purgeSharedInstance(); }

    CCScheduler();
    ~CCScheduler() override;

    // Factor applied to the frame time given to updates and timers; 1 at creation.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }

    // Adds a timer, or only changes the interval of the target's timer of the same name.
    void scheduleSelector(const SEL_SCHEDULE& selector, Object* target, float interval, bool paused);
    void unscheduleSelector(const std::string& selectorName, Object* target);
    void unscheduleSelector(const SEL_SCHEDULE& selector, Object* target) {
        unscheduleSelector(selector.name, target);
    }

    // Calls `update` every frame; lower priorities first, equal ones in registration order.
    // A target that is already registered keeps its earlier priority and paused flag.
    void scheduleUpdateForTarget(Object* target, UpdateFunction update, int priority, bool paused);
    // For a target type with `void update(float)`: the operation is bound here, once.
    template <class T> void scheduleUpdateForTarget(T* target, int priority, bool paused) {
        scheduleUpdateForTarget(target, UpdateFunction([target](float dt) { target->update(dt); }), priority,
                                paused);
    }
    void unscheduleUpdateForTarget(const Object* target);

    // The target's timers and its update registration.
    void unscheduleAllSelectorsForTarget(Object* target);
    void unscheduleAllSelectors();

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    // The pause flag of the target's timers; NO for a target with only an update registration.
    bool isTargetPaused(Object* target) const;

    // One frame.
    void tick(float dt);

    // Makes room for `count` update registrations at once (their list entries, hash records and
    // index nodes), so that a level which registers and drops targets every frame allocates
    // nothing for them while it plays. Removed registrations are kept for reuse in any case.
    void reserveUpdateRegistrations(std::size_t count);

    // Lists of update registrations: a doubly linked list whose head also records the tail.
    struct ListEntry {
        ListEntry* prev = nullptr;
        ListEntry* next = nullptr;
        UpdateFunction impMethod;
        Object* target = nullptr; // not held: the hash record holds it
        int priority = 0;
        bool paused = false;
        bool markedForDeletion = false;
    };
    struct UpdateList {
        ListEntry* head = nullptr;
        ListEntry* tail = nullptr;
    };
    struct HashUpdateEntry {
        UpdateList* list = nullptr;
        ListEntry* entry = nullptr;
        Ref<Object> target;
        HashUpdateEntry* hashPrev = nullptr;
        HashUpdateEntry* hashNext = nullptr;
    };
    struct HashSelectorEntry {
        ccArray* timers = nullptr; // of CCTimer, holding them
        Ref<Object> target;
        unsigned timerIndex = 0;
        CCTimer* currentTimer = nullptr;
        bool currentTimerSalvaged = false;
        bool paused = false;
        HashSelectorEntry* hashPrev = nullptr;
        HashSelectorEntry* hashNext = nullptr;
    };

  private:
    friend class EngineSingleton<CCScheduler>;

    void priorityIn(UpdateList* list, Object* target, UpdateFunction update, int priority, bool paused);
    void appendIn(UpdateList* list, Object* target, UpdateFunction update, bool paused);
    void addUpdateRecord(UpdateList* list, ListEntry* entry, Object* target);
    void removeUpdateFromHash(ListEntry* entry);
    void removeHashElement(HashSelectorEntry* element);
    void unscheduleAllInList(UpdateList& list);
    void purgeMarkedIn(UpdateList& list);
    ListEntry* takeEntry();
    HashUpdateEntry* takeRecord();

    float timeScale_ = 1.0f;
    UpdateList updatesNeg_;
    UpdateList updates0_;
    UpdateList updatesPos_;
    InsertionOrderedHash<HashUpdateEntry> hashForUpdates_;
    InsertionOrderedHash<HashSelectorEntry> hashForSelectors_;
    HashSelectorEntry* currentTarget_ = nullptr;
    bool currentTargetSalvaged_ = false;
    bool updateHashLocked_ = false;
    // Entries and records of removed update registrations, emptied, chained through `next` and
    // `hashNext`.
    ListEntry* spareEntries_ = nullptr;
    HashUpdateEntry* spareRecords_ = nullptr;
    std::size_t spareCount_ = 0;
};
