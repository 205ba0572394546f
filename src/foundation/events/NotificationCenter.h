#pragma once
// Notifications by fixed string names: an observer registers a callable for a name and,
// optionally, one sender. Observers are not held. Observers are called in registration order;
// one removed during a post is not called afterwards, one added during a post waits for the next.
#include "foundation/objects/Dictionary.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Notification {
    std::string name;
    Object* sender = nullptr;
    Ref<Dictionary> userInfo;
};

class NotificationCenter {
  public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter* defaultCenter();

    // `observer` identifies the registration for removal (any pointer; not held). An empty name
    // observes every notification; a null sender observes every sender.
    void addObserver(const void* observer, const std::string& name, Handler handler,
                     const Object* sender = nullptr);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name, const Object* sender = nullptr);

    void post(std::string name, Object* sender = nullptr, Ref<Dictionary> userInfo = nullptr);
    // The same for a fixed name: the notification is one kept per nesting depth of this thread's
    // posts, its name's buffer with it, so a long name costs no allocation at every post.
    void post(const char* name, Object* sender = nullptr, Ref<Dictionary> userInfo = nullptr);
    void post(const Notification& notification);
    // Whether a post of this name and sender would reach anything: an observer or the trace. A
    // sender whose notification costs allocations to build asks first.
    bool wouldDeliver(const std::string& name, const Object* sender = nullptr) const;

    std::size_t observerCount() const;

  private:
    struct Registration {
        const void* observer;
        std::string name;
        const Object* sender;
        Handler handler;
        bool alive = true; // cleared on removal, so a post in progress skips it
    };
    // A post walks a snapshot of these; shared so that a removed registration outlives its call.
    std::vector<std::shared_ptr<Registration>> registrations_;
    mutable std::mutex mutex_;
};
