#pragma once
// The single owner of every running action. It is an update target of the scheduler at
// priority 0 and steps each target's actions once per frame, targets in the order in which they
// got their first action. Any action may, during its own step, add or remove actions of any
// target, remove all actions of a target, or pause and resume targets.
#include "foundation/objects/Ref.h"
#include "foundation/objects/Singleton.h"
#include "orrery/support/InsertionOrderedHash.h"

struct ccArray;
class CCAction;

class CCActionManager : public Object, public EngineSingleton<CCActionManager> {
  public:
    // The single instance, made on first use (no lock) and registered with the scheduler.
    static CCActionManager* sharedManager() { return sharedInstance(); }
    // Unregisters the shared instance from the scheduler and drops it; the next sharedManager()
    // makes a new one.
    static void purgeSharedManager();

    CCActionManager();
    ~CCActionManager() override;

    // Holds the action and starts it on the target (instant actions act in this call). A target
    // that already has actions keeps its paused flag; `paused` applies to a new target only.
    void addAction(CCAction* action, Object* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Object* target);
    void removeAction(CCAction* action);
    void removeActionByTag(int tag, Object* target);
    CCAction* getActionByTag(int tag, Object* target) const;
    unsigned numberOfRunningActionsInTarget(Object* target) const;

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);

    // The per-frame step, called by the scheduler.
    void update(float dt);

    struct HashElement {
        ccArray* actions = nullptr;
        Ref<Object> target;
        unsigned stepIndex = 0;
        CCAction* steppedAction = nullptr;
        bool steppedActionSalvaged = false;
        bool paused = false;
        HashElement* hashPrev = nullptr;
        HashElement* hashNext = nullptr;
    };

  private:
    friend class EngineSingleton<CCActionManager>;
    static CCActionManager* allocateSharedInstance();

    void deleteHashElement(HashElement* element);
    HashElement* takeHashElement();
    void actionAllocWithHashElement(HashElement* element);
    void removeActionAtIndex(unsigned index, HashElement* element);

    InsertionOrderedHash<HashElement> targets_;
    HashElement* currentTarget_ = nullptr;
    bool currentTargetSalvaged_ = false;
    // Elements of targets whose last action ended, emptied, chained through `hashNext`.
    HashElement* spareElements_ = nullptr;
};
