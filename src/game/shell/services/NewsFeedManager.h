#pragma once
// The news board's delegate on the game's behalf: it turns the board's reports into the game's
// notifications and shows urgent news when the game chooses.
#include "cvutils/PostmanDelegate.h"
#include "cvutils/board/WebpageViewer.h"
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"

#include <string>

namespace pello {

class NewsFeedManager : public GameSingleton<NewsFeedManager>,
                        public PostmanDelegate,
                        public WebpageViewerDelegate {
  public:
    static NewsFeedManager* sharedNewsFeedManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    void availabilityChanged(bool available) override;
    void nrOfUnreadMessagesChanged(int count) override;
    // NO: urgent news shows only when the game asks for it.
    bool shouldShowUrgentMessage() override { return false; }
    void boardDidDisappear() override;

    // Asks the board to show its urgent news when the service is available; answers whether
    // something was shown.
    bool showUrgentNews();
    bool available() const { return available_; }
    // Not available yet but still on its way (the feed's answer or a message's picture).
    bool loading() const;
    int numberUnreadMessages() const { return numberUnreadMessages_; }
    CGSize getScreenSize() const;
    // The web pages' events, to the game's analytics.
    void logEvent(const std::string& name, Dictionary* parameters) override;

  private:
    bool available_ = false;
    int numberUnreadMessages_ = 0;
};

} // namespace pello
