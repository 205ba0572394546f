#include "foundation/events/NotificationCenter.h"
#include "foundation/events/NotificationTrace.h"

#include <algorithm>
#include <deque>

NotificationCenter* NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler,
                                     const Object* sender) {
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->name = name;
    registration->sender = sender;
    registration->handler = std::move(handler);
    std::lock_guard<std::mutex> lock(mutex_);
    registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const void* observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& r) {
        if (r->observer != observer) return false;
        r->alive = false;
        return true;
    });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name, const Object* sender) {
    // An empty name or a null sender matches every name or sender.
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& r) {
        if (r->observer != observer || (!name.empty() && r->name != name) || (sender && r->sender != sender))
            return false;
        r->alive = false;
        return true;
    });
}

void NotificationCenter::post(std::string name, Object* sender, Ref<Dictionary> userInfo) {
    post(Notification{std::move(name), sender, std::move(userInfo)});
}

void NotificationCenter::post(const char* name, Object* sender, Ref<Dictionary> userInfo) {
    // A deque, so that a deeper post adding a notification leaves this one where it is.
    thread_local std::deque<Notification> kept;
    thread_local std::size_t depth = 0;
    if (kept.size() <= depth) kept.resize(depth + 1);
    Notification& notification = kept[depth];
    notification.name.assign(name ? name : "");
    notification.sender = sender;
    notification.userInfo = std::move(userInfo);
    struct KeptScope {
        Notification& notification;
        std::size_t& depth;
        // Also when a handler throws: the kept notification holds no user info past its post.
        ~KeptScope() {
            notification.sender = nullptr;
            notification.userInfo = nullptr;
            --depth;
        }
    } scope{notification, depth};
    ++depth;
    post(notification);
}

namespace {
std::mutex traceMutex;
std::shared_ptr<NotificationTrace::Hook>& traceHook() {
    static std::shared_ptr<NotificationTrace::Hook> hook;
    return hook;
}
} // namespace

void NotificationTrace::setHook(Hook hook) {
    std::lock_guard<std::mutex> lock(traceMutex);
    traceHook() = hook ? std::make_shared<Hook>(std::move(hook)) : nullptr;
}

void NotificationCenter::post(const Notification& notification) {
    std::shared_ptr<NotificationTrace::Hook> hook;
    {
        std::lock_guard<std::mutex> lock(traceMutex);
        hook = traceHook();
    }
    if (hook) (*hook)(notification);
    // The receivers' snapshot lives in a buffer per nesting depth of this thread's posts (a
    // handler may post), kept with its capacity: a post in the run's tick allocates nothing. A
    // deque, so that a deeper post adding a buffer leaves this one where it is.
    thread_local std::deque<std::vector<std::shared_ptr<Registration>>> snapshotBuffers;
    thread_local std::size_t postDepth = 0;
    if (snapshotBuffers.size() <= postDepth) snapshotBuffers.resize(postDepth + 1);
    std::vector<std::shared_ptr<Registration>>& receivers = snapshotBuffers[postDepth];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& r : registrations_) {
            if ((r->name.empty() || r->name == notification.name) &&
                (!r->sender || r->sender == notification.sender))
                receivers.push_back(r);
        }
    }
    struct SnapshotScope {
        std::vector<std::shared_ptr<Registration>>& receivers;
        std::size_t& depth;
        // Also when a handler throws: the snapshot holds no registration past its post.
        ~SnapshotScope() {
            receivers.clear();
            --depth;
        }
    } scope{receivers, postDepth};
    ++postDepth;
    for (const auto& r : receivers) {
        bool alive;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            alive = r->alive;
        }
        if (alive && r->handler) r->handler(notification);
    }
}

bool NotificationCenter::wouldDeliver(const std::string& name, const Object* sender) const {
    {
        std::lock_guard<std::mutex> lock(traceMutex);
        if (traceHook()) return true;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [&](const std::shared_ptr<Registration>& r) {
                           return (r->name.empty() || r->name == name) && (!r->sender || r->sender == sender);
                       });
}

std::size_t NotificationCenter::observerCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return registrations_.size();
}
