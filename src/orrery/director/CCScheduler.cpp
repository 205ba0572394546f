/*
 * Runs the per-frame updates and the interval timers of registered targets. Updates sit in three
 * linked lists (negative, zero and positive priority) indexed by a hash on the target; timers sit
 * in one array per target, found through a second hash. tick walks the update lists, then the
 * timers, while the called code may register and unregister. Removals during a tick are therefore
 * deferred: update entries are marked and purged near its end, and the record whose timers are
 * running is only flagged. Removed update entries and records go to spare chains for reuse.
 */
#include "orrery/director/CCScheduler.h"

#include "foundation/Assert.h"
#include "orrery/support/ccCArray.h"

namespace {
constexpr const char* kCCSchedulerSource = "libs/Orrery/CCScheduler";

void listAppend(CCScheduler::UpdateList& list, CCScheduler::ListEntry* entry) {
    entry->prev = list.tail;
    entry->next = nullptr;
    if (list.tail)
        list.tail->next = entry;
    else
        list.head = entry;
    list.tail = entry;
}

void listInsertBefore(CCScheduler::UpdateList& list, CCScheduler::ListEntry* before,
                      CCScheduler::ListEntry* entry) {
    entry->next = before;
    entry->prev = before->prev;
    if (before->prev)
        before->prev->next = entry;
    else
        list.head = entry;
    before->prev = entry;
}

void listRemove(CCScheduler::UpdateList& list, CCScheduler::ListEntry* entry) {
    if (entry->prev)
        entry->prev->next = entry->next;
    else
        list.head = entry->next;
    if (entry->next)
        entry->next->prev = entry->prev;
    else
        list.tail = entry->prev;
}
} // namespace

CCScheduler::CCScheduler() = default;

CCScheduler::~CCScheduler() {
    // Outside a tick this moves the update registrations onto the spare chains, so the two loops
    // that free those chains must come after it.
    unscheduleAllSelectors();
    while (ListEntry* entry = spareEntries_) {
        spareEntries_ = entry->next;
        delete entry;
    }
    while (HashUpdateEntry* record = spareRecords_) {
        spareRecords_ = record->hashNext;
        delete record;
    }
}

// A reused entry comes back without target or operation, but its priority and flags still hold old
// values, so priorityIn and appendIn set each of them again.
CCScheduler::ListEntry* CCScheduler::takeEntry() {
    ListEntry* entry = spareEntries_;
    if (!entry) return new ListEntry;
    spareEntries_ = entry->next;
    entry->next = nullptr;
    return entry;
}

CCScheduler::HashUpdateEntry* CCScheduler::takeRecord() {
    HashUpdateEntry* record = spareRecords_;
    if (!record) return new HashUpdateEntry;
    spareRecords_ = record->hashNext;
    record->hashNext = nullptr;
    --spareCount_;
    return record;
}

void CCScheduler::reserveUpdateRegistrations(std::size_t count) {
    hashForUpdates_.reserve(count);
    // Registered and spare records both count towards the reserve: with count 8, 3 registered and
    // 2 spare, have starts at 5 and three pairs are added. Entry and record are made in pairs
    // because a registration uses one of each, which lets spareCount_ stand for both chains.
    for (std::size_t have = hashForUpdates_.size() + spareCount_; have < count; ++have) {
        auto* entry = new ListEntry;
        entry->next = spareEntries_;
        spareEntries_ = entry;
        auto* record = new HashUpdateEntry;
        record->hashNext = spareRecords_;
        spareRecords_ = record;
        ++spareCount_;
    }
}

void CCScheduler::removeHashElement(HashSelectorEntry* element) {
    hashForSelectors_.remove(element->target.get(), element);
    ccArrayFree(element->timers);
    element->timers = nullptr;
    // Dropping the target last: it may be its final reference.
    delete element;
}

void CCScheduler::scheduleSelector(const SEL_SCHEDULE& selector, Object* target, float interval,
                                   bool paused) {
    PELLO_ASSERT(selector.call && !selector.name.empty(), kCCSchedulerSource,
                 "Argument selector must be non-nil");
    PELLO_ASSERT(target != nullptr, kCCSchedulerSource, "Argument target must be non-nil");

    HashSelectorEntry* element = hashForSelectors_.find(target);
    if (!element) {
        element = new HashSelectorEntry;
        element->target = target;
        hashForSelectors_.add(target, element);
        element->paused = paused;
    } else {
        PELLO_ASSERT(
            element->paused == paused, kCCSchedulerSource,
            "CCScheduler. Trying to schedule a selector with a pause value different than the target");
    }

    if (!element->timers) {
        element->timers = ccArrayNew(10);
    } else {
        for (uint32_t i = 0; i < element->timers->count; ++i) {
            auto* timer = static_cast<CCTimer*>(element->timers->objects[i]);
            // One timer per name. A repeated call keeps the time already elapsed: a timer at 0.4
            // of 1.0 seconds, rescheduled with 0.5, is due after about another 0.1.
            if (timer->selectorName() == selector.name) {
                timer->setInterval(interval);
                return;
            }
        }
        ccArrayReserveExtra(element->timers, 1);
    }
    Ref<CCTimer> timer = makeRef<CCTimer>(target, selector, interval);
    ccArrayAppendObject(element->timers, timer.get());
}

void CCScheduler::unscheduleSelector(const std::string& selectorName, Object* target) {
    if (!target && selectorName.empty()) return;
    PELLO_ASSERT(target != nullptr, kCCSchedulerSource, "Target MUST not be nil");
    PELLO_ASSERT(!selectorName.empty(), kCCSchedulerSource, "Selector MUST not be NULL");

    HashSelectorEntry* element = hashForSelectors_.find(target);
    if (!element) return;
    for (uint32_t i = 0; i < element->timers->count; ++i) {
        auto* timer = static_cast<CCTimer*>(element->timers->objects[i]);
        if (timer->selectorName() != selectorName) continue;
        // The timer being called stays alive until its call returns.
        if (timer == element->currentTimer && !element->currentTimerSalvaged) {
            timer->retain();
            element->currentTimerSalvaged = true;
        }
        // Example for the index below: with timers A, B, C, D and C running at index 2, removing B
        // moves C to 1. The index drops to 1 as well, and the loop's increment gives 2, where D
        // now is.
        ccArrayRemoveObjectAtIndex(element->timers, i);
        // The tick's loop goes on with the timer that moved into the gap (the index may wrap
        // below zero; the loop's increment brings it back).
        if (element->timerIndex >= i) element->timerIndex--;
        // While tick is on this record it still reads timers and hashNext from it, so the record
        // is only flagged and tick deletes it after the turn.
        if (element->timers->count == 0) {
            if (currentTarget_ == element)
                currentTargetSalvaged_ = true;
            else
                removeHashElement(element);
        }
        return;
    }
}

void CCScheduler::addUpdateRecord(UpdateList* list, ListEntry* entry, Object* target) {
    HashUpdateEntry* record = takeRecord();
    record->target = target;
    record->list = list;
    record->entry = entry;
    hashForUpdates_.add(target, record);
}

void CCScheduler::priorityIn(UpdateList* list, Object* target, UpdateFunction update, int priority,
                             bool paused) {
    ListEntry* entry = takeEntry();
    entry->impMethod = std::move(update);
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->markedForDeletion = false;
    ListEntry* before = list->head;
    // Stepping past equal priorities keeps registration order among them. Inserting 2 into 1, 2, 5
    // stops at 5 and gives 1, 2, 2, 5; when no larger priority is found, the entry goes to the
    // tail.
    while (before && before->priority <= priority)
        before = before->next;
    if (before)
        listInsertBefore(*list, before, entry);
    else
        listAppend(*list, entry);
    addUpdateRecord(list, entry, target);
}

void CCScheduler::appendIn(UpdateList* list, Object* target, UpdateFunction update, bool paused) {
    ListEntry* entry = takeEntry();
    entry->impMethod = std::move(update);
    entry->target = target;
    entry->priority = 0;
    entry->paused = paused;
    entry->markedForDeletion = false;
    listAppend(*list, entry);
    addUpdateRecord(list, entry, target);
}

void CCScheduler::scheduleUpdateForTarget(Object* target, UpdateFunction update, int priority, bool paused) {
    // The operation passed in is dropped too: the one from the first registration goes on being
    // called.
    if (HashUpdateEntry* record = hashForUpdates_.find(target)) {
        // Revives a registration removed earlier in this tick, with its old priority.
        record->entry->markedForDeletion = false;
        return;
    }
    if (priority == 0)
        appendIn(&updates0_, target, std::move(update), paused);
    else if (priority < 0)
        priorityIn(&updatesNeg_, target, std::move(update), priority, paused);
    else
        priorityIn(&updatesPos_, target, std::move(update), priority, paused);
}

void CCScheduler::removeUpdateFromHash(ListEntry* entry) {
    HashUpdateEntry* record = hashForUpdates_.find(entry->target);
    if (!record) return;
    listRemove(*record->list, entry);
    // Must come before record->target is moved out below, since the target is the key of the
    // removal.
    hashForUpdates_.remove(record->target.get(), record);
    // Both go back emptied: a reused entry must call nothing of the old target, and a reused
    // record must not hold it. The update operation and the target are dropped last, after the
    // scheduler is consistent again: either may be the target's final reference, and its
    // destruction may schedule or unschedule.
    Ref<Object> droppedTarget = std::move(record->target);
    UpdateFunction dropped = std::move(entry->impMethod);
    entry->impMethod = nullptr;
    entry->target = nullptr;
    entry->prev = nullptr;
    entry->next = spareEntries_;
    spareEntries_ = entry;
    record->target = nullptr;
    record->list = nullptr;
    record->entry = nullptr;
    record->hashPrev = nullptr;
    record->hashNext = spareRecords_;
    spareRecords_ = record;
    ++spareCount_;
}

void CCScheduler::unscheduleUpdateForTarget(const Object* target) {
    if (!target) return;
    HashUpdateEntry* record = hashForUpdates_.find(target);
    if (!record) return;
    // During a tick the entry has to stay linked, because the list walk may stand on it or hold it
    // as the next one, and its operation may be running. The mark stops further calls until
    // purgeMarkedIn removes the entry.
    if (updateHashLocked_)
        record->entry->markedForDeletion = true;
    else
        removeUpdateFromHash(record->entry);
}

void CCScheduler::unscheduleAllSelectorsForTarget(Object* target) {
    if (!target) return;
    if (HashSelectorEntry* element = hashForSelectors_.find(target)) {
        // Clearing the array drops its hold on the timers, so the one whose call is in progress
        // gets an extra count first, which tick releases. The flag prevents a second retain when
        // the same call unschedules twice.
        if (element->currentTimer && !element->currentTimerSalvaged &&
            ccArrayContainsObject(element->timers, element->currentTimer)) {
            element->currentTimer->retain();
            element->currentTimerSalvaged = true;
        }
        ccArrayRemoveAllObjects(element->timers);
        if (currentTarget_ == element)
            currentTargetSalvaged_ = true;
        else
            removeHashElement(element);
    }
    unscheduleUpdateForTarget(target);
}

void CCScheduler::unscheduleAllInList(UpdateList& list) {
    for (ListEntry* entry = list.head; entry;) {
        // Read first: outside a tick the removal links the entry into the spare chain, and its
        // next would then lead there.
        ListEntry* next = entry->next;
        unscheduleUpdateForTarget(entry->target);
        entry = next;
    }
}

void CCScheduler::unscheduleAllSelectors() {
    for (HashSelectorEntry* element = hashForSelectors_.first(); element;) {
        HashSelectorEntry* next = element->hashNext;
        unscheduleAllSelectorsForTarget(element->target.get());
        element = next;
    }
    // Targets with timers have already had their updates unscheduled above; these passes reach
    // those registered for updates alone.
    unscheduleAllInList(updates0_);
    unscheduleAllInList(updatesNeg_);
    unscheduleAllInList(updatesPos_);
}

void CCScheduler::pauseTarget(Object* target) {
    PELLO_ASSERT(target != nullptr, kCCSchedulerSource, "target must be non nil");
    // Timers and updates have separate flags, and either registration may be absent. tick tests
    // the timer flag once per turn, so a target paused by one of its own timers still gets its
    // remaining timers in that frame.
    if (HashSelectorEntry* element = hashForSelectors_.find(target)) element->paused = true;
    if (HashUpdateEntry* record = hashForUpdates_.find(target)) {
        PELLO_ASSERT(record->entry != nullptr, kCCSchedulerSource, "pauseTarget: unknown error");
        record->entry->paused = true;
    }
}

void CCScheduler::resumeTarget(Object* target) {
    PELLO_ASSERT(target != nullptr, kCCSchedulerSource, "target must be non nil");
    if (HashSelectorEntry* element = hashForSelectors_.find(target)) element->paused = false;
    if (HashUpdateEntry* record = hashForUpdates_.find(target)) {
        PELLO_ASSERT(record->entry != nullptr, kCCSchedulerSource, "resumeTarget: unknown error");
        record->entry->paused = false;
    }
}

bool CCScheduler::isTargetPaused(Object* target) const {
    PELLO_ASSERT(target != nullptr, kCCSchedulerSource, "target must be non nil");
    HashSelectorEntry* element = hashForSelectors_.find(target);
    return element ? element->paused : false;
}

void CCScheduler::purgeMarkedIn(UpdateList& list) {
    for (ListEntry* entry = list.head; entry;) {
        ListEntry* next = entry->next;
        // tick calls this with the lock still on: if dropping a target unschedules another one,
        // that one is only marked, so the saved next stays linked.
        if (entry->markedForDeletion) removeUpdateFromHash(entry);
        entry = next;
    }
}

void CCScheduler::tick(float dt) {
    updateHashLocked_ = true;
    // With a scale of 0.5, a frame of 0.02 seconds reaches updates and timers as 0.01. At 0 the
    // updates are still called, with a dt of 0.
    if (timeScale_ != 1.0f) dt *= timeScale_;

    for (UpdateList* list : {&updatesNeg_, &updates0_, &updatesPos_}) {
        for (ListEntry* entry = list->head; entry;) {
            // Taken before the call, so an entry added behind the last one while that one runs is
            // first called in the next frame.
            ListEntry* next = entry->next;
            if (!entry->paused && !entry->markedForDeletion) entry->impMethod(dt);
            entry = next;
        }
    }

    for (HashSelectorEntry* element = hashForSelectors_.first(); element;) {
        currentTarget_ = element;
        currentTargetSalvaged_ = false;
        if (!element->paused) {
            for (element->timerIndex = 0; element->timerIndex < element->timers->count;
                 ++element->timerIndex) {
                element->currentTimer = static_cast<CCTimer*>(element->timers->objects[element->timerIndex]);
                element->currentTimerSalvaged = false;
                element->currentTimer->update(dt);
                // Balances the retain made by the unschedule method, and may free the timer.
                if (element->currentTimerSalvaged) element->currentTimer->release();
                element->currentTimer = nullptr;
            }
        }
        // The successor is read only after the turn: the turn may have removed other records.
        HashSelectorEntry* next = element->hashNext;
        // The count is tested again because a later call in the same turn may have scheduled a new
        // timer for this target, and the record is then still needed.
        if (currentTargetSalvaged_ && element->timers->count == 0) removeHashElement(element);
        element = next;
    }

    // Comes after the timers, since their calls may mark update entries as well.
    purgeMarkedIn(updatesNeg_);
    purgeMarkedIn(updates0_);
    purgeMarkedIn(updatesPos_);

    updateHashLocked_ = false;
    currentTarget_ = nullptr;
}
