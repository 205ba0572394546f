#pragma once
// How the social-network and invite classes answer: an operation of a target that is not held,
// always run later from the main queue, never inside the call that asked; once the target has
// gone nobody is told.
#include "foundation/objects/Value.h"
#include "foundation/objects/WeakRef.h"
#include "platform/invites/SocialSession.h"
#include "platform/system/MainQueue.h"

#include <functional>
#include <optional>

namespace pello {

struct SocialAnswer {
    Value value; // nothing, a boolean number, or the graph's answer
    std::optional<SocialError> error;
};

struct SocialCallback {
    WeakRef<Object> target;
    std::function<void(const SocialAnswer&)> operation;

    SocialCallback() = default;
    SocialCallback(Object* t, std::function<void(const SocialAnswer&)> op)
        : target(t), operation(std::move(op)) {}

    // Queues the call with the answer.
    void post(SocialAnswer answer = {}) const {
        if (!operation || !target.get()) return;
        SocialCallback copy = *this;
        MainQueue::post([copy, answer = std::move(answer)] {
            Ref<Object> keep = copy.target.lock();
            if (keep) copy.operation(answer);
        });
    }
};

} // namespace pello
