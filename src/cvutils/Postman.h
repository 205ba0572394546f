#pragma once
// The maker's news board as the game reaches it: class operations that forward to the single
// controller (PostmanImpl), which starts the news feed service (Newsfeed) for the game's delegate,
// hands it the development switch, the launch options, the push token and the pushes, and shows
// the board, urgent news and pop-up news.
#include "cvutils/PostmanDelegate.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Value.h"

namespace pello {

class Postman {
  public:
    static void setSandBox(bool sandBox);
    static void setLaunchOptions(Dictionary* options);
    static void setShowBadge(bool showBadge);
    static void setShouldLog(bool shouldLog);
    static void setShouldShowMessages(bool show);
    static void startWithDelegate(PostmanDelegate* delegate);
    static void didReceiveRemoteNotification(Dictionary* notification);
    static void setRemoteNotificationToken(const Data& token);
    static void startEventLogging();
    // Whether the board is shown now.
    static bool showBoard();
    // Shows pending urgent news or a pop-up when the session rules allow; answers whether
    // something showed.
    static bool showUrgentBoard();
    static void dismissBoard();
    // Messages whose image for the current orientation has loaded.
    static int nrOfMessages();
    // Whether the news is still being fetched (the feed's answer or a message's picture).
    static bool isLoading();
    static int nrOfUnreadMessages();
    static int nrOfUnreadUrgentMessages();

    static bool isStarted();
    static PostmanDelegate* delegate();
    static bool isBoardShown();
    // Forgets everything (tests).
    static void reset();
};

} // namespace pello
