#pragma once
// The rate prompt's delegate: the game's texts and limits, and the notification when the prompt
// has gone. Creating it starts the prompt service.
#include "cvutils/RateDelegate.h"
#include "foundation/objects/Singleton.h"

#include <string>

namespace pello {

class RateManager : public GameSingleton<RateManager>, public RateDelegate {
  public:
    // The application's numeric identifier in the store.
    static constexpr const char* kAppStoreId = "640198412";

    static RateManager* sharedRateManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // Asks the service to show the prompt now; answers whether it was shown.
    static bool showRatePopup();

    unsigned questionLimitPerVersion() override { return 5; }
    double minimumActiveTimePerSession() override { return 60.0; }
    std::string titleText() override;
    std::string messageText() override;
    std::string cancelText() override;
    std::string rateText() override;
    void ratePopupDidDisappear() override;

  private:
    friend class GameSingleton<RateManager>;
    static RateManager* allocateSharedInstance();
};

} // namespace pello
