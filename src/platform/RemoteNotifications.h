#pragma once
// The desktop stand-in of the platform's remote (push) notification service: no push service
// reaches this machine, so a registration is recorded and logged, and no token ever comes.
class RemoteNotifications {
  public:
    // The platform's notification-type mask.
    static constexpr unsigned kTypeBadge = 1;
    static constexpr unsigned kTypeSound = 2;
    static constexpr unsigned kTypeAlert = 4;

    static void registerForRemoteNotificationTypes(unsigned types);
    // The types of the last registration (0 before any) and how many were asked for.
    static unsigned registeredTypes();
    static int registrationCount();
    // Forgets the registrations (tests).
    static void reset();
};
