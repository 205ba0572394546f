/*
 * Keeps a list of registrations and hands each posted notification to the handlers whose name and
 * sender match, in the order they were added. One mutex guards the list and the alive flags,
 * another the trace hook, and both are released before outside code is called, so a handler may
 * add, remove or post in its turn. A post works on a snapshot of the matching registrations, which
 * they outlive as shared pointers.
 */
#include "foundation/NotificationCenter.h"
#include "foundation/NotificationTrace.h"

#include <algorithm>

NotificationCenter* NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return &center;
}

// The observer pointer serves only as an identity to compare. Nothing looks for duplicates, so an
// observer added twice for one name is called twice per post.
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
        // A post under way may hold this registration in its snapshot; the flag is what stops it
        // from being called after its removal.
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

void NotificationCenter::post(const std::string& name, Object* sender, Ref<Dictionary> userInfo) {
    post(Notification{name, sender, std::move(userInfo)});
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
    // Held by shared pointer, so a post that has already copied the old hook can finish calling it
    // after the replacement.
    traceHook() = hook ? std::make_shared<Hook>(std::move(hook)) : nullptr;
}

void NotificationCenter::post(const Notification& notification) {
    std::shared_ptr<NotificationTrace::Hook> hook;
    {
        std::lock_guard<std::mutex> lock(traceMutex);
        hook = traceHook();
    }
    if (hook) (*hook)(notification);
    // Chosen once per post: an observer added by one of the handlers below first hears the next
    // notification.
    std::vector<std::shared_ptr<Registration>> receivers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& r : registrations_) {
            if ((r->name.empty() || r->name == notification.name) &&
                (!r->sender || r->sender == notification.sender))
                receivers.push_back(r);
        }
    }
    for (const auto& r : receivers) {
        bool alive;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            alive = r->alive;
        }
        if (alive && r->handler) r->handler(notification);
    }
}

std::size_t NotificationCenter::observerCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return registrations_.size();
}
