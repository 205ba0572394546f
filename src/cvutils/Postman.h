#pragma once
// The maker's news board. This build has no news server to reach, so the board never reports
// itself available and holds no messages: it keeps its settings, its delegate, the launch options,
// the device token and the notifications handed to it, and answers from that state.
#include "cvutils/PostmanDelegate.h"
#include "foundation/Dictionary.h"
#include "foundation/Value.h"

#include <vector>

namespace pello {

class Postman {
  public:
    static void setSandBox(bool sandBox);
    static void setLaunchOptions(Dictionary* options);
    static void setShowBadge(bool showBadge);
    static void setShouldLog(bool shouldLog);
    static void startWithDelegate(PostmanDelegate* delegate);
    static void didReceiveRemoteNotification(Dictionary* notification);
    static void setRemoteNotificationToken(const Data& token);
    static void startEventLogging();
    static void dismissBoard();
    // Unread messages whose image for the current orientation has loaded.
    static int nrOfUnreadMessages();
    // Shows pending urgent news when the session rules allow; answers whether something showed.
    static bool showUrgentBoard();

    // The board's state, for the game's tests and diagnostics.
    static bool isStarted();
    static PostmanDelegate* delegate();
    static bool isBoardShown();
    static bool isEventLogging();
    static const Data& remoteNotificationToken();
    static std::size_t receivedNotificationCount();
    // Forgets everything (tests).
    static void reset();
};

} // namespace pello
