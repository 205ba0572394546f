/*
 * Keeps one element per target in an insertion-ordered hash, each with an array of that target's
 * actions, and steps them from update(). addAction() finds or takes an element, stores the action
 * and starts it; the removal methods take actions out and retire an element once its array is
 * empty. Since actions may change these lists from inside their own step, currentTarget_,
 * steppedAction and the two salvaged flags record what update() is working on, so that removals
 * put off freeing it. Retired elements are chained in spareElements_ and used again before new
 * ones are allocated.
 */
#include "orrery/actions/CCActionManager.h"

#include "foundation/Assert.h"
#include "orrery/actions/CCAction.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/support/ccCArray.h"

#include <cstdlib>

namespace {
constexpr const char* kCCActionManagerSource = "libs/Orrery/CCActionManager";
}

CCActionManager* CCActionManager::allocateSharedInstance() {
    auto* manager = new CCActionManager();
    CCScheduler::sharedScheduler()->scheduleUpdateForTarget(manager, 0, false);
    return manager;
}

// The first check keeps a purge from making a manager just to drop it. Unregistering comes before
// the drop because it still needs the instance.
void CCActionManager::purgeSharedManager() {
    if (!hasInstance()) return;
    if (CCScheduler::hasInstance())
        CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(sharedInstance());
    purgeSharedInstance();
}

CCActionManager::CCActionManager() = default;

// Outside a step, removeAllActions() moves every element to the spare list, so the loop after it
// frees those along with the older spares.
CCActionManager::~CCActionManager() {
    removeAllActions();
    while (HashElement* element = spareElements_) {
        spareElements_ = element->hashNext;
        ccArrayFree(element->actions);
        delete element;
    }
}

void CCActionManager::deleteHashElement(HashElement* element) {
    // Taken out of the hash while the element still holds its target, which is the lookup key.
    targets_.remove(element->target.get(), element);
    // Kept for the next target, with its (empty) action array: nodes that run a short action
    // every few frames then cost no allocation. Everything of the old target goes, the target
    // itself last: it may be its final reference.
    if (element->actions) ccArrayRemoveAllObjects(element->actions);
    // The local holds the target until this function returns. By then the element is reset and on
    // the spare list, so code run by the target's destruction finds the lists consistent.
    Ref<Object> dropped = std::move(element->target);
    element->target = nullptr;
    element->stepIndex = 0;
    element->steppedAction = nullptr;
    element->steppedActionSalvaged = false;
    element->paused = false;
    element->hashPrev = nullptr;
    element->hashNext = spareElements_;
    spareElements_ = element;
}

CCActionManager::HashElement* CCActionManager::takeHashElement() {
    HashElement* element = spareElements_;
    if (!element) return new HashElement;
    // Only the link needs clearing, as deleteHashElement() has reset the rest; the action array
    // stays for reuse.
    spareElements_ = element->hashNext;
    element->hashNext = nullptr;
    return element;
}

// Makes room for one more action: 4 slots at first, then 8 when the fifth arrives, and so on.
void CCActionManager::actionAllocWithHashElement(HashElement* element) {
    if (!element->actions)
        element->actions = ccArrayNew(4);
    else if (element->actions->count == element->actions->capacity)
        ccArrayDoubleCapacity(element->actions);
}

void CCActionManager::removeActionAtIndex(unsigned index, HashElement* element) {
    auto* action = static_cast<CCAction*>(element->actions->objects[index]);
    // The action being stepped stays alive until its step returns.
    if (action == element->steppedAction && !element->steppedActionSalvaged) {
        action->retain();
        // Tells update() to give back this retain, and stops a second removal in the same step
        // from retaining again.
        element->steppedActionSalvaged = true;
    }
    ccArrayRemoveObjectAtIndex(element->actions, index);
    // The step loop goes on with the action that moved into the freed slot (the index may wrap
    // below zero; the loop's increment brings it back).
    if (element->stepIndex >= index) element->stepIndex--;
    // The element whose turn is running is only marked, because update() still reads its count and
    // its hashNext.
    if (element->actions->count == 0) {
        if (currentTarget_ == element)
            currentTargetSalvaged_ = true;
        else
            deleteHashElement(element);
    }
}

void CCActionManager::addAction(CCAction* action, Object* target, bool paused) {
    PELLO_ASSERT(action != nullptr, kCCActionManagerSource, "Argument action must be non-nil");
    PELLO_ASSERT(target != nullptr, kCCActionManagerSource, "Argument target must be non-nil");

    HashElement* element = targets_.find(target);
    if (!element) {
        element = takeHashElement();
        element->paused = paused;
        element->target = target;
        targets_.add(target, element);
    }
    // Also creates the array for a fresh element, which the duplicate check below relies on.
    actionAllocWithHashElement(element);
    PELLO_ASSERT(!ccArrayContainsObject(element->actions, action), kCCActionManagerSource,
                 "runAction: Action already running");
    // Stored before it starts, so whatever runs inside startWithTarget() already finds it among
    // the target's actions.
    ccArrayAppendObject(element->actions, action);
    // Instant actions act here, so a callback added from game code runs before this returns.
    action->startWithTarget(target);
}

void CCActionManager::removeAllActions() {
    for (HashElement* element = targets_.first(); element;) {
        // Read ahead, since deleteHashElement() reuses hashNext for the spare chain.
        HashElement* next = element->hashNext;
        removeAllActionsFromTarget(element->target.get());
        element = next;
    }
}

void CCActionManager::removeAllActionsFromTarget(Object* target) {
    if (!target) return;
    HashElement* element = targets_.find(target);
    if (!element) return;
    // Clearing the array could drop the last reference to an action whose step() is still on the
    // call stack, so it is retained first.
    if (element->steppedAction && !element->steppedActionSalvaged &&
        ccArrayContainsObject(element->actions, element->steppedAction)) {
        element->steppedAction->retain();
        element->steppedActionSalvaged = true;
    }
    ccArrayRemoveAllObjects(element->actions);
    if (currentTarget_ == element)
        currentTargetSalvaged_ = true;
    else
        deleteHashElement(element);
}

// Looks the element up by the action's original target. Does not call stop(): only update() does
// that, for an action that is done.
void CCActionManager::removeAction(CCAction* action) {
    if (!action) return;
    HashElement* element = targets_.find(action->originalTarget());
    if (!element) return;
    uint32_t index = ccArrayGetIndexOfObject(element->actions, action);
    if (index != CCArrayNotFound) removeActionAtIndex(index, element);
}

void CCActionManager::removeActionByTag(int tag, Object* target) {
    PELLO_ASSERT(tag != -1, kCCActionManagerSource, "Invalid tag");
    PELLO_ASSERT(target != nullptr, kCCActionManagerSource, "Target should be ! nil");
    HashElement* element = targets_.find(target);
    if (!element || !element->actions) return;
    for (uint32_t i = 0; i < element->actions->count; ++i) {
        auto* action = static_cast<CCAction*>(element->actions->objects[i]);
        // Only the first match is removed; further actions with the same tag go on running.
        if (action->tag() == tag && action->originalTarget() == target) {
            removeActionAtIndex(i, element);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(int tag, Object* target) const {
    PELLO_ASSERT(tag != -1, kCCActionManagerSource, "Invalid tag");
    HashElement* element = targets_.find(target);
    if (!element || !element->actions) return nullptr;
    for (uint32_t i = 0; i < element->actions->count; ++i) {
        auto* action = static_cast<CCAction*>(element->actions->objects[i]);
        if (action->tag() == tag) return action;
    }
    return nullptr;
}

unsigned CCActionManager::numberOfRunningActionsInTarget(Object* target) const {
    HashElement* element = targets_.find(target);
    return element && element->actions ? element->actions->count : 0;
}

// Has no effect on a target without an element, and is not remembered for actions added later.
void CCActionManager::pauseTarget(Object* target) {
    if (HashElement* element = targets_.find(target)) element->paused = true;
}

void CCActionManager::resumeTarget(Object* target) {
    if (HashElement* element = targets_.find(target)) element->paused = false;
}

void CCActionManager::update(float dt) {
    for (HashElement* element = targets_.first(); element;) {
        currentTarget_ = element;
        currentTargetSalvaged_ = false;
        // Tested once per turn: an action that pauses its own target still lets the rest of that
        // target's actions step in this frame.
        if (!element->paused) {
            // The count is read again before every pass: actions added during the turn are
            // stepped in this frame when the loop reaches them.
            for (element->stepIndex = 0; element->stepIndex < element->actions->count; ++element->stepIndex) {
                element->steppedAction =
                    static_cast<CCAction*>(element->actions->objects[element->stepIndex]);
                element->steppedActionSalvaged = false;
                element->steppedAction->step(dt);
                if (element->steppedActionSalvaged) {
                    // Removed during its own step: released here, never stopped.
                    element->steppedAction->release();
                } else if (element->steppedAction->isDone()) {
                    CCAction* action = element->steppedAction;
                    action->stop();
                    // Cleared first, so that removeActionAtIndex() treats the action as an
                    // ordinary one and does not retain it.
                    element->steppedAction = nullptr;
                    removeAction(action);
                }
                element->steppedAction = nullptr;
            }
        }
        // The successor is read only after the turn: the turn may have removed other entries.
        HashElement* next = element->hashNext;
        // Both tests are needed: an action may empty the target and then add a new one in the same
        // step, and the element must then live on. The successor is already read, as deletion
        // overwrites hashNext.
        if (currentTargetSalvaged_ && element->actions->count == 0) deleteHashElement(element);
        element = next;
    }
    // From here on, a removal that empties an element retires it at once.
    currentTarget_ = nullptr;
}
