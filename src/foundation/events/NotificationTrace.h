#pragma once
// A recorder of every notification: called inside each post of any notification centre, before
// any observer runs, so that nested posts are seen in the order they were made (the run
// harness's trace). One hook at a time; null removes it.
#include "foundation/events/NotificationCenter.h"

#include <functional>

namespace NotificationTrace {
using Hook = std::function<void(const Notification&)>;
void setHook(Hook hook);
} // namespace NotificationTrace
