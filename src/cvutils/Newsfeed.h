#pragma once
// The maker's news feed service: it registers the application, waits up to 10 s for the push
// token, asks "newsfeed/newsfeed.php" for this device's news (again 10800 s after an answer, 600 s
// after a failure; 60 s and 10 s in development mode), keeps the per-message state and the popups
// already shown in "cv.dat" in the documents folder, and announces what changed through six
// notifications. It shows nothing: the news board observes it. All timing is the main run loop's
// clock, so tests move it by hand.
#include "cvutils/NFMessage.h"
#include "cvutils/NFPopup.h"
#include "cvutils/ServiceAnswers.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pello {

inline constexpr const char* kNewsfeedAvailable = "NewsfeedAvailable";
inline constexpr const char* kNewsfeedUnavailable = "NewsfeedUnavailable";
// user info {"message": NFMessage}
inline constexpr const char* kNewsfeedMessage = "NewsfeedMessage";
inline constexpr const char* kNewsfeedAPNMessage = "NewsfeedAPNMessage";
inline constexpr const char* kNewsfeedMessageDisappeared = "NewsfeedMessageDisappeared";
// user info {"version": string}
inline constexpr const char* kNewsfeedLatestVersion = "NewsfeedLatestVersion";

class Newsfeed : public GameSingleton<Newsfeed>, public EventDispatcher {
  public:
    static Newsfeed* sharedNewsfeed() { return sharedInstance(); }

    // Timings, seconds of the main run loop's clock.
    static constexpr double kTokenWait = 10;
    static constexpr double kRefreshAfterAnswer = 10800;
    static constexpr double kRefreshAfterFailure = 600;
    static constexpr double kSandBoxRefreshAfterAnswer = 60;
    static constexpr double kSandBoxRefreshAfterFailure = 10;
    static constexpr double kRequestTimeOut = 10;
    // How many message ids "cv.dat" keeps in each of its lists and dictionaries: the oldest of
    // the messages no longer listed go first.
    static constexpr std::size_t kMaximumKeptIds = 1000;

    // Reads the bundle identifier and version from the bundle's "Info.plist" and the developer key
    // from the services file, then starts the push-token wait. Twice stops the program.
    void registerApplication();
    bool isRegistered() const { return !applicationId_.empty(); }
    // Keeps the token; during the wait it ends the wait and asks at once.
    void setDeviceToken(const std::vector<uint8_t>& token);
    // Sends one news request; while one runs, this one waits for it to end.
    void startDownload();
    // A push the user opened (ignored while the application is active).
    void didReceiveRemoteNotification(Dictionary* payload);
    // The push that launched the application (launch options' remote-notification entry).
    void applicationDidFinishLaunchingWithOptions(Dictionary* launchOptions);
    // Stores `value` under the message id in one dictionary of the settings ("flags" or
    // "urgency") and saves; nothing for an id that no current message has.
    void setMessage(int messageId, const std::string& property, int value);
    // Records the popup as shown (saved) and drops it from `popups`.
    void setPopupAsShown(int popupId);
    // Queues the write of "cv.dat" on the file writer's thread (the frame never waits on the
    // disk); while an answer is applied, the changes it makes are written once at its end.
    void saveDatafile();

    // EventDispatcher: to the statistics sender, with this device's identifier.
    void sendEvent(int event, int messageId, int applicationId) override;

    int numberOfUnreadMessages() const;
    // The messages of the last answer that listed any, in the answer's order, one per id.
    const std::vector<Ref<NFMessage>>& messages() const { return messages_; }
    NFMessage* messageWithId(int messageId) const;
    // Popups not yet shown, by ascending id.
    const std::vector<Ref<NFPopup>>& popups() const { return popups_; }
    bool sandBox() const { return sandBox_; }
    void setSandBox(bool sandBox) { sandBox_ = sandBox; }
    int suggestedUrgentMessageDelay() const { return suggestedUrgentMessageDelay_; }
    bool newsfeedAvailable() const { return newsfeedAvailable_; }

    // What the service is doing, for the board and tests.
    bool isRequestRunning() const { return connection_ != nullptr; }
    bool isWaitingForToken() const { return static_cast<bool>(apnTokenWaitingTimer_); }
    // Main run loop time at which the next refresh fires; negative when none is planned.
    double nextRefreshTime() const;
    const Dictionary* settingsRoot() const { return settingsRoot_.get(); }
    const std::string& applicationVersion() const { return applicationVersion_; }

    // Applies an answer as the server would give it (the request path calls this too).
    void parseNews(const Value& answer);
    void parseNotificationDict(Dictionary* payload);

    // Versions compared as text with runs of digits compared as numbers: <0, 0, >0.
    static int compareVersions(const std::string& a, const std::string& b);
    // "<documents>/cv.dat".
    static std::string settingsPath();

    Newsfeed();
    ~Newsfeed() override;

  private:
    void loadSettings();
    void handleDeviceTokenNotReceived();
    void scheduleRefresh(double seconds);
    void cancelRefresh();
    void finishRequest(const Value* answer, bool connected);
    Ref<Dictionary> settingsDictionary(const std::string& key);
    bool settingsSetContains(const std::string& key, int value) const;
    void addToSettingsSet(const std::string& key, int value);
    void parsePopupNews(const std::vector<NFPopup::Fields>& popups);
    void applyNews(const NewsAnswer& answer);
    // Drops from "flags" and "urgency" the oldest ids of messages no longer listed, beyond
    // kMaximumKeptIds.
    void forgetOldMessageStates();

    std::vector<Ref<NFPopup>> popups_;
    std::vector<Ref<NFMessage>> messages_;
    bool sandBox_ = false;
    std::string applicationId_;
    std::string applicationVersion_;
    std::string developerKey_; // never logged
    bool newsfeedAvailable_ = false;
    Ref<Dictionary> settingsRoot_;
    int suggestedUrgentMessageDelay_ = 0;
    bool versionSuggestionSent_ = false;
    std::vector<uint8_t> deviceToken_;
    Ref<Timer> timer_;
    Ref<Timer> apnTokenWaitingTimer_;
    // The running request (it collects its own answer); a request asked for meanwhile waits.
    Ref<HttpConnection> connection_;
    bool downloadWaiting_ = false;
    bool savesDeferred_ = false;
    bool saveWanted_ = false;
};

} // namespace pello
