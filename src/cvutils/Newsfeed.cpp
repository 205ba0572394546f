/*
 * Fetches news from the maker's service, merges it with the state kept in "cv.dat", and announces
 * changes through the notification center. Registration waits a while for a push token, then
 * startDownload posts a request; finishRequest plans the next refresh and passes a parsed answer
 * to parseNews. Messages write their state back through setMessage, and pushes mark messages
 * through parseNotificationDict. All of this shares settingsRoot_, messages_ and popups_, with at
 * most one request and one planned refresh at a time. Registration has to come before any
 * download.
 */
#include "cvutils/Newsfeed.h"

#include "cvutils/Internal.h"
#include "cvutils/MakerService.h"
#include "cvutils/StatsSender.h"
#include "cvutils/board/LinkPolicy.h"
#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "platform/net/Digest.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonValue.h"
#include "platform/net/Services.h"
#include "platform/system/Application.h"
#include "platform/system/KeyedArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace pello {

namespace {
const char* const kFlags = "flags";
const char* const kUrgency = "urgency";
const char* const kApns = "apns";
const char* const kShownPopups = "shownPopupsHistoryKey";

// A whole number from a payload field given as a number or as decimal text.
std::optional<int> intOf(const Value& value) {
    if (value.type() == Value::Type::Integer) return static_cast<int>(value.integerValue());
    if (const std::string* text = value.string()) {
        // Nine digits at most, since 999999999 fits an int while ten digits may not and std::stoi
        // would throw. Only digits pass, so "042" gives 42 and "-5" gives nothing.
        if (text->empty() || text->size() > 9) return std::nullopt;
        if (!std::all_of(text->begin(), text->end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        return std::stoi(*text);
    }
    return std::nullopt;
}
} // namespace

Newsfeed::Newsfeed() {
    loadSettings();
}

Newsfeed::~Newsfeed() {
    // Timers and the request call back through a bare this, so all three are stopped before the
    // members go.
    if (timer_) timer_->invalidate();
    if (apnTokenWaitingTimer_) apnTokenWaitingTimer_->invalidate();
    if (connection_) connection_->cancel();
}

std::string Newsfeed::settingsPath() {
    return Paths::join(Paths::documents(), "cv.dat");
}

void Newsfeed::loadSettings() {
    std::string path = settingsPath();
    Value root = KeyedArchive::unarchiveObjectWithFile(path);
    if (Dictionary* dictionary = root.dictionary()) {
        settingsRoot_ = Ref<Dictionary>(dictionary);
    } else {
        settingsRoot_ = Dictionary::create();
        // A damaged file is kept aside, never overwritten by the fresh settings.
        if (Paths::fileExists(path)) {
            std::string aside = FileUtils::moveAside(path);
            logLine(LogLevel::Warning, "NF: \"%s\" cannot be read; kept as \"%s\", fresh news settings used",
                    path.c_str(), aside.c_str());
        }
    }
    // After these two loops the four entries exist with the right container type. A missing key is
    // filled silently; one of the wrong type is logged and replaced in memory, reaching the file
    // with the next save.
    for (const char* key : {kFlags, kUrgency}) {
        if (!settingsRoot_->dictionaryForKey(key)) {
            if (!settingsRoot_->valueForKey(key).isNil())
                logLine(LogLevel::Warning, "NF: \"%s\" of the news settings is damaged; started empty", key);
            settingsRoot_->set(key, Dictionary::create());
        }
    }
    for (const char* key : {kApns, kShownPopups}) {
        if (!settingsRoot_->arrayForKey(key)) {
            if (!settingsRoot_->valueForKey(key).isNil())
                logLine(LogLevel::Warning, "NF: \"%s\" of the news settings is damaged; started empty", key);
            settingsRoot_->set(key, Array::create());
        }
    }
}

Ref<Dictionary> Newsfeed::settingsDictionary(const std::string& key) {
    Dictionary* dictionary = settingsRoot_->dictionaryForKey(key);
    if (!dictionary) {
        settingsRoot_->set(key, Dictionary::create());
        dictionary = settingsRoot_->dictionaryForKey(key);
    }
    return Ref<Dictionary>(dictionary);
}

bool Newsfeed::settingsSetContains(const std::string& key, int value) const {
    Array* set = settingsRoot_->arrayForKey(key);
    if (!set) return false;
    return std::any_of(set->items().begin(), set->items().end(), [value](const Value& item) {
        // Only numbers count as members; an id stored as text would not match.
        return item.isNumber() && item.integerValue() == value;
    });
}

void Newsfeed::addToSettingsSet(const std::string& key, int value) {
    // An id already kept holds its old place and is not moved to the newest end. This method
    // changes memory only, so the caller has to save.
    if (settingsSetContains(key, value)) return;
    Array* set = settingsRoot_->arrayForKey(key);
    if (!set) {
        settingsRoot_->set(key, Array::create());
        set = settingsRoot_->arrayForKey(key);
    }
    // Pushes and popups come from outside: the oldest ids go first.
    while (set->count() >= kMaximumKeptIds)
        set->removeAt(0);
    set->add(Value(value));
}

void Newsfeed::saveDatafile() {
    // While an answer is being applied, a save is only noted in saveWanted_; parseNews does the
    // one write at the end.
    if (savesDeferred_) {
        saveWanted_ = true;
        return;
    }
    saveWanted_ = false;
    Paths::createDirectories(Paths::documents());
    // The keyed archive's form: a binary property list of the root.
    std::optional<Data> bytes = PropertyList::write(Value(settingsRoot_.get()), PropertyList::Format::Binary);
    if (!bytes) {
        logLine(LogLevel::Warning, "NF: the news settings have no property-list form; not written");
        return;
    }
    FileWriteQueue::shared().write(settingsPath(), std::move(*bytes), [](bool written) {
        if (!written) logLine(LogLevel::Warning, "NF: the news settings could not be written");
    });
}

void Newsfeed::forgetOldMessageStates() {
    std::set<std::string> listed;
    for (const Ref<NFMessage>& message : messages_)
        listed.insert(std::to_string(message->messageId()));
    for (const char* key : {kFlags, kUrgency}) {
        Dictionary* states = settingsRoot_->dictionaryForKey(key);
        // Only the excess over the limit goes, and ids in the current list are passed over: with 3
        // entries too many and just 2 of them unlisted, 2 are removed and the dictionary stays 1
        // over.
        if (!states || states->count() <= kMaximumKeptIds) continue;
        std::size_t excess = states->count() - kMaximumKeptIds;
        for (const std::string& id : states->keys()) {
            if (excess == 0) break;
            if (listed.count(id)) continue;
            states->remove(id);
            // Sets the flag directly instead of calling saveDatafile, relying on parseNews to look
            // at it after this returns.
            saveWanted_ = true;
            --excess;
        }
    }
}

void Newsfeed::registerApplication() {
    PELLO_ASSERT(applicationId_.empty(), "CVUtils/src/Classes/Newsfeed", "Already registered");
    applicationId_ = MakerService::bundleString("CFBundleIdentifier");
    // The placeholder keeps the id from staying empty, which is how the assertion above recognizes
    // a second registration.
    if (applicationId_.empty()) applicationId_ = "?";
    applicationVersion_ = MakerService::bundleString("CFBundleShortVersionString");
    std::string key = Services::key("developerKey");
    if (key.empty()) {
        logLine(LogLevel::Warning,
                "Corvelle developer key not set. Please define \"developerKey\" in the services "
                "file's \"keys\"");
        return;
    }
    developerKey_ = key;
    if (applicationVersion_.empty()) {
        logLine(LogLevel::Warning, "CFBundleShortVersionString key not set. Please define "
                                   "\"CFBundleShortVersionString\" string in Info.plist");
        return;
    }
    // The first request waits up to kTokenWait so that it can carry the push token. Whichever
    // comes first, token or timeout, starts the download.
    apnTokenWaitingTimer_ =
        RunLoop::main()->scheduleTimer(kTokenWait, false, [this](Timer*) { handleDeviceTokenNotReceived(); });
}

void Newsfeed::setDeviceToken(const std::vector<uint8_t>& token) {
    deviceToken_ = token;
    // A token that arrives during the wait ends it and downloads at once. At other times it is
    // only stored and goes out with the next request.
    if (apnTokenWaitingTimer_) {
        apnTokenWaitingTimer_->invalidate();
        apnTokenWaitingTimer_ = nullptr;
        startDownload();
    }
}

void Newsfeed::handleDeviceTokenNotReceived() {
    // Forgetting the timer marks the wait as over, so a late token does not start a second
    // download from setDeviceToken.
    if (apnTokenWaitingTimer_) {
        apnTokenWaitingTimer_->invalidate();
        apnTokenWaitingTimer_ = nullptr;
    }
    startDownload();
}

double Newsfeed::nextRefreshTime() const {
    return timer_ && timer_->isValid() ? timer_->fireTime() : -1;
}

void Newsfeed::cancelRefresh() {
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
}

void Newsfeed::scheduleRefresh(double seconds) {
    // One refresh at most: the one planned before goes.
    cancelRefresh();
    timer_ = RunLoop::main()->scheduleTimer(seconds, false, [this](Timer*) {
        timer_ = nullptr;
        startDownload();
    });
}

void Newsfeed::startDownload() {
    if (developerKey_.empty() || applicationVersion_.empty()) {
        logLine(LogLevel::Warning,
                "NF: not registered with a developer key and a version; no news asked for");
        return;
    }
    // Calls made while a request runs collapse into one follow-up: five of them set the same flag,
    // and finishRequest starts a single new download.
    if (connection_) {
        downloadWaiting_ = true;
        return;
    }
    cancelRefresh();
    std::string url = MakerService::secureURL("newsfeed/newsfeed.php", "NF");
    if (MakerService::shouldLog())
        logLine("NF: Using url %s, SB mode %d, device %s, version %s, lib version %s",
                HttpClient::redactedURL(url).c_str(), sandBox_ ? 1 : 0, Internal::platform().c_str(),
                applicationVersion_.c_str(), "2");
    // With no usable host the feed still plans another look, at the same interval as after a
    // failed connection.
    if (url.empty()) {
        scheduleRefresh(sandBox_ ? kSandBoxRefreshAfterFailure : kRefreshAfterFailure);
        return;
    }
    nlohmann::json body = {{"operation", "get_news"},
                           {"app_id", applicationId_},
                           {"app_version", applicationVersion_},
                           {"develper_key", developerKey_},
                           {"device", Internal::platform()},
                           {"did", Internal::device()},
                           {"rdid", Internal::device()},
                           {"newsfeed_version", 2}};
    // The field is left out entirely without a token; the bytes 0x0A 0xFF would be sent as "0AFF".
    if (!deviceToken_.empty()) body["apn_token"] = Internal::hexStringValue(deviceToken_);
    connection_ = MakerService::postForJson(
        url, body.dump(), kRequestTimeOut, "NF",
        [this](const Value* answer, bool connected) { finishRequest(answer, connected); });
}

void Newsfeed::finishRequest(const Value* answer, bool connected) {
    // Cleared first, since both an observer reached through parseNews and the follow-up below may
    // call startDownload, which only queues while connection_ is set.
    connection_ = nullptr;
    if (!connected) {
        scheduleRefresh(sandBox_ ? kSandBoxRefreshAfterFailure : kRefreshAfterFailure);
    } else {
        // Any answer earns the longer-term schedule, even one that could not be parsed. It is
        // planned before parsing, so a download started meanwhile can cancel it.
        scheduleRefresh(sandBox_ ? kSandBoxRefreshAfterAnswer : kRefreshAfterAnswer);
        if (answer) parseNews(*answer);
    }
    if (downloadWaiting_) {
        downloadWaiting_ = false;
        startDownload();
    }
}

int Newsfeed::compareVersions(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    // Walks both texts together, comparing digit runs as numbers and other characters by byte.
    // "1.10" against "1.9" matches "1" and ".", then finds two digits against one and returns 1.
    while (i < a.size() && j < b.size()) {
        bool digitA = std::isdigit(static_cast<unsigned char>(a[i])),
             digitB = std::isdigit(static_cast<unsigned char>(b[j]));
        if (digitA && digitB) {
            std::size_t endA = i, endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA])))
                ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB])))
                ++endB;
            // Leading zeros do not count; a longer run of digits is the larger number.
            std::size_t startA = i, startB = j;
            // Stops one short of the end so a run of zeros keeps its last digit: "00" and "0"
            // compare equal, as do "1.02" and "1.2".
            while (startA + 1 < endA && a[startA] == '0')
                ++startA;
            while (startB + 1 < endB && b[startB] == '0')
                ++startB;
            std::size_t lengthA = endA - startA, lengthB = endB - startB;
            if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
            // Runs of equal length without leading zeros sort as text just as they do as numbers,
            // so no conversion is needed and long runs cannot overflow.
            int order = a.compare(startA, lengthA, b, startB, lengthB);
            if (order != 0) return order < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    // With everything before equal, the longer text is the later version: "1.2" comes before
    // "1.2.1", and also before "1.2.0".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

NFMessage* Newsfeed::messageWithId(int messageId) const {
    for (const Ref<NFMessage>& message : messages_)
        if (message->messageId() == messageId) return message.get();
    return nullptr;
}

int Newsfeed::numberOfUnreadMessages() const {
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(),
                                          [](const Ref<NFMessage>& message) { return !message->isRead(); }));
}

void Newsfeed::setMessage(int messageId, const std::string& property, int value) {
    // State is kept only for messages now in the list, so a change to one that has disappeared is
    // dropped without a write.
    if (!messageWithId(messageId)) return;
    settingsDictionary(property)->set(std::to_string(messageId), Value(value));
    saveDatafile();
}

void Newsfeed::setPopupAsShown(int popupId) {
    // The id is remembered in the settings and not on the popup, so parsePopupNews can skip it
    // when a later answer lists it again.
    if (settingsSetContains(kShownPopups, popupId)) return;
    addToSettingsSet(kShownPopups, popupId);
    saveDatafile();
    popups_.erase(
        std::remove_if(popups_.begin(), popups_.end(),
                       [popupId](const Ref<NFPopup>& popup) { return popup->popupId() == popupId; }),
        popups_.end());
}

void Newsfeed::sendEvent(int event, int messageId, int applicationId) {
    StatsSender::sharedStatsSender()->sendStats(event, messageId, applicationId, Internal::device());
}

void Newsfeed::parsePopupNews(const std::vector<NFPopup::Fields>& popups) {
    std::vector<Ref<NFPopup>> list;
    for (const NFPopup::Fields& fields : popups)
        if (!settingsSetContains(kShownPopups, fields.popupId)) list.push_back(NFPopup::create(fields));
    std::sort(list.begin(), list.end(),
              [](const Ref<NFPopup>& a, const Ref<NFPopup>& b) { return a->popupId() < b->popupId(); });
    // Replaces the whole list, lowest id first; an empty input therefore clears the popups.
    popups_ = std::move(list);
}

void Newsfeed::parseNews(const Value& value) {
    NewsAnswer answer = NewsAnswer::fromValue(value);
    if (!answer.isObject) return;
    // Every message the answer delivers changes "cv.dat": one write for the whole answer.
    const bool outer = !savesDeferred_;
    savesDeferred_ = true;
    applyNews(answer);
    forgetOldMessageStates();
    if (!outer) return;
    savesDeferred_ = false;
    if (saveWanted_) saveDatafile();
}

void Newsfeed::applyNews(const NewsAnswer& answer) {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    if (answer.hasConfig) suggestedUrgentMessageDelay_ = answer.urgentMessageDelay;
    // Posted at most once for this feed object, and only when the running version is older, as
    // with "1.9" against "1.10". The flag is set before posting so an observer that leads back
    // here cannot cause a second notice.
    if (answer.latestVersion && !versionSuggestionSent_ &&
        compareVersions(applicationVersion_, *answer.latestVersion) < 0) {
        versionSuggestionSent_ = true;
        center->post(kNewsfeedLatestVersion, nullptr,
                     Dictionary::create({{"version", Value(*answer.latestVersion)}}));
    }
    if (answer.errorCode != 0) {
        if (MakerService::shouldLog()) logLine("News server returned: %s", answer.errorMessage.c_str());
        // On a server error the previous messages and popups stay; the delay and version notice
        // above have already been applied.
        return;
    }

    Dictionary* flags = settingsRoot_->dictionaryForKey(kFlags);
    Dictionary* urgencies = settingsRoot_->dictionaryForKey(kUrgency);
    std::vector<Ref<NFMessage>> fresh;
    for (const NewsMessageEntry& entry : answer.messages) {
        std::string key = std::to_string(entry.id);
        int stored = flags ? flags->valueForKey(key).intValue(0) : 0;
        bool fromPush = settingsSetContains(kApns, entry.id);
        const Value& storedUrgency = urgencies ? urgencies->valueForKey(key) : Value();
        NFMessage::Fields fields;
        fields.messageId = entry.id;
        fields.applicationId = entry.campaign;
        // An id that came in a push counts as read, delivered and clicked whatever is stored.
        // Otherwise the bits decide: 3 means read and delivered, not clicked.
        fields.isRead = fromPush || (stored & 1);
        fields.isDelivered = fromPush || (stored & 2);
        fields.isClicked = fromPush || (stored & 4);
        // A stored urgency wins, then 0 for a message known from a push, and the server's value
        // comes last.
        fields.urgency = storedUrgency.isNumber() ? storedUrgency.intValue() : fromPush ? 0 : entry.urgent;
        fields.isAPN = fromPush ? false : entry.apnMessage;
        fields.priority = entry.prio;
        fields.upsellLink = entry.upsellLink;
        fields.storeId = entry.storeId;
        fields.portraitContent = entry.portraitContent;
        fields.landscapeContent = entry.landscapeContent;
        Ref<NFMessage> message = NFMessage::create(fields);
        message->setDispatcher(this);
        fresh.push_back(message);
    }

    // Worked out while messages_ still holds the old list. The references gathered here keep the
    // dropped messages alive until their notices are posted.
    std::vector<Ref<NFMessage>> disappeared;
    for (const Ref<NFMessage>& old : messages_) {
        bool kept = std::any_of(fresh.begin(), fresh.end(), [&old](const Ref<NFMessage>& m) {
            return m->messageId() == old->messageId();
        });
        if (!kept) disappeared.push_back(old);
    }
    // Has to come before the notices: setMessage accepts only listed ids, so marking a new message
    // delivered would otherwise not be stored.
    messages_ = fresh;

    // Going from some messages to none posts this single notice in place of one per vanished
    // message, and clears the popups.
    if (newsfeedAvailable_ && messages_.empty()) {
        newsfeedAvailable_ = false;
        center->post(kNewsfeedUnavailable);
        parsePopupNews({});
        return;
    }
    if (!newsfeedAvailable_ && !messages_.empty()) {
        newsfeedAvailable_ = true;
        center->post(kNewsfeedAvailable);
    }
    // Loops over the local list, because an observer may cause messages_ to be replaced during a
    // post.
    for (const Ref<NFMessage>& message : fresh) {
        if (!message->isDelivered()) {
            center->post(kNewsfeedMessage, nullptr, Dictionary::create({{"message", Value(message.get())}}));
            // Marked after the post, so observers still see it as undelivered. The stored bit 2
            // keeps the next answer from announcing it again.
            message->setIsDelivered(true);
        } else if (message->isAPN() && !message->isRead()) {
            // Unlike a plain message, this one is announced again with every answer until it is
            // read.
            center->post(kNewsfeedAPNMessage, nullptr,
                         Dictionary::create({{"message", Value(message.get())}}));
        }
    }
    for (const Ref<NFMessage>& message : disappeared)
        center->post(kNewsfeedMessageDisappeared, nullptr,
                     Dictionary::create({{"message", Value(message.get())}}));
    parsePopupNews(answer.popups);
}

void Newsfeed::parseNotificationDict(Dictionary* payload) {
    Dictionary* news = payload ? payload->dictionaryForKey("newsfeed") : nullptr;
    if (!news) return;
    if (std::optional<int> campaign = intOf(news->valueForKey("campaign_id"))) {
        // Remembered even when no such message is listed yet; applyNews looks the id up when a
        // later answer brings the message.
        addToSettingsSet(kApns, *campaign);
        if (NFMessage* message = messageWithId(*campaign)) {
            // Setters reach the dispatcher and the settings, so a reference is held in case the
            // list lets go of the message meanwhile.
            Ref<NFMessage> keep(message);
            message->setIsRead(true);
            message->setIsClicked(true);
            message->setIsDelivered(true);
            message->setIsAPN(false);
            message->setUrgency(0);
        }
    } else if (!news->valueForKey("campaign_id").isNil()) {
        logLine(LogLevel::Warning, "NF: a push's \"campaign_id\" is not a message id; ignored");
    }
    const std::string* link = news->valueForKey("link").string();
    if (link && !link->empty()) {
        // A push is outside input: it opens only what the board's links may open.
        if (LinkPolicy::mayOpen(*link) && MakerService::shouldLog())
            logLine("NF: redirecting to %s", HttpClient::redactedURL(*link).c_str());
        LinkPolicy::open(*link, "NF");
    }
}

void Newsfeed::didReceiveRemoteNotification(Dictionary* payload) {
    Application* application = Application::sharedApplication();
    // A push that arrives while the application is active is ignored altogether: no state changes
    // and no download.
    if (application && application->state() == Application::State::Active) return;
    parseNotificationDict(payload);
    cancelRefresh();
    startDownload();
}

void Newsfeed::applicationDidFinishLaunchingWithOptions(Dictionary* launchOptions) {
    if (!launchOptions) return;
    Dictionary* payload = launchOptions->dictionaryForKey("UIApplicationLaunchOptionsRemoteNotificationKey");
    if (!payload) return;
    parseNotificationDict(payload);
    // addToSettingsSet changes memory only, and the setters save just for a listed message, so
    // this write is what keeps the id of a message not yet fetched. No download starts here.
    saveDatafile();
}

} // namespace pello
