#pragma once
// The single object through which every touch of the screen reaches the engine's nodes.
//
// Targeted handlers are served before standard handlers; within each list a smaller priority
// is served first, and among equal priorities the handler added last. Registrations asked for
// while a dispatch step runs (from inside a delegate operation) wait in queues until the step
// ends, so the lists are never copied and never change under the walk.
#include "foundation/objects/Singleton.h"
#include "orrery/touch/CCStandardTouchHandler.h"
#include "orrery/touch/CCTargetedTouchHandler.h"
#include "orrery/touch/EAGLTouchDelegate.h"

#include <vector>

inline constexpr const char* kCCTouchDispatcherSource = "libs/Orrery/Platforms/iOS/CCTouchDispatcher";

class CCTouchDispatcher : public Object, public EngineSingleton<CCTouchDispatcher>, public EAGLTouchDelegate {
  public:
    // Made on first use, under a lock.
    static CCTouchDispatcher* sharedDispatcher();

    void addTargetedDelegate(CCTargetedTouchDelegate* delegate, int32_t priority, bool swallowsTouches);
    void addStandardDelegate(CCStandardTouchDelegate* delegate, int32_t priority);
    // Removes the delegate's handler from each list; a delegate without one is ignored.
    void removeDelegate(Object* delegate);
    void removeAllDelegates();
    // Not deferred: never call it from inside a touch operation.
    void setPriority(int32_t priority, Object* delegate);

    bool dispatchEvents() const { return dispatchEvents_; }
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }

    // What the GL view reports; each is dropped while dispatching is off.
    void touchesBegan(const TouchSet& touches, UIEvent* event) override;
    void touchesMoved(const TouchSet& touches, UIEvent* event) override;
    void touchesEnded(const TouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const TouchSet& touches, UIEvent* event) override;

    // One dispatch step for one phase (0 began, 1 moved, 2 ended, 3 cancelled).
    void touches(const TouchSet& touches, UIEvent* event, int phase);

    const std::vector<Ref<CCTargetedTouchHandler>>& targetedHandlers() const { return targetedHandlers_; }
    const std::vector<Ref<CCStandardTouchHandler>>& standardHandlers() const { return standardHandlers_; }
    bool isLocked() const { return locked_; }

    // Drops the shared dispatcher (tests start from an empty one).
    static void purgeSharedDispatcher();

    CCTouchDispatcher();

  private:
    friend class EngineSingleton<CCTouchDispatcher>;

    void forceAddHandler(CCTouchHandler* handler);
    template <class H> void forceAddHandler(H* handler, std::vector<Ref<H>>& list);
    void forceRemoveDelegate(Object* delegate);
    void forceRemoveAllDelegates();
    CCTouchHandler* findHandler(Object* delegate) const;
    template <class H> static void rearrangeHandlers(std::vector<Ref<H>>& list);

    std::vector<Ref<CCTargetedTouchHandler>> targetedHandlers_;
    std::vector<Ref<CCStandardTouchHandler>> standardHandlers_;
    bool locked_ = false;
    bool toAdd_ = false;
    bool toRemove_ = false;
    std::vector<Ref<CCTouchHandler>> handlersToAdd_;
    std::vector<Ref<Object>> handlersToRemove_;
    bool toQuit_ = false;
    bool dispatchEvents_ = true;
    // The working set of a step in which both kinds of handlers exist; kept to avoid an
    // allocation per touch event.
    TouchSet workingSet_;
};
