/*
 * Keeps the latest type mask and a count of registrations in file-level variables for later
 * queries.
 */
#include "platform/RemoteNotifications.h"

#include "foundation/Log.h"

namespace {
unsigned lastTypes = 0;
int registrations = 0;
} // namespace

void RemoteNotifications::registerForRemoteNotificationTypes(unsigned types) {
    // The new mask replaces the old one: registering 1 and then 4 leaves 4, with a count of 2.
    lastTypes = types;
    ++registrations;
    logLine("RemoteNotifications: registered for types %u; no push service reaches this machine", types);
}

unsigned RemoteNotifications::registeredTypes() {
    return lastTypes;
}

int RemoteNotifications::registrationCount() {
    return registrations;
}

void RemoteNotifications::reset() {
    lastTypes = 0;
    registrations = 0;
}
