// The platform's non-drawn stand-ins: the control channel, leaving through a URL, push, badge,
// reachability, the keyed archive and the boot clock.
#include "platform/invites/SocialDialog.h"
#include "platform/net/Reachability.h"
#include "platform/standins/ControlChannel.h"
#include "platform/standins/Journal.h"
#include "platform/standins/StandInCommands.h"
#include "platform/standins/StandInControls.h"
#include "platform/system/Application.h"
#include "platform/system/BootClock.h"
#include "platform/system/IconBadge.h"
#include "platform/system/KeyedArchive.h"
#include "platform/system/MainQueue.h"
#include "platform/system/RemoteNotifications.h"
#include "platform/system/URLOpener.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

namespace {
// Records the lifecycle notifications in order.
class LifecycleRecorder {
  public:
    LifecycleRecorder() {
        NotificationCenter::defaultCenter()->addObserver(&token_, "", [this](const Notification& n) {
            if (n.name.rfind("UIApplication", 0) == 0) names.push_back(n.name.substr(13));
        });
    }
    ~LifecycleRecorder() { NotificationCenter::defaultCenter()->removeObserver(&token_); }
    std::vector<std::string> names;

  private:
    int token_ = 0;
};

std::vector<std::string> journalLines(const std::string& standIn) {
    std::vector<std::string> lines;
    std::optional<std::string> text = FileUtils::readTextFile(Journal::pathFor(standIn));
    if (!text) return lines;
    std::size_t start = 0, end;
    while ((end = text->find('\n', start)) != std::string::npos) {
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
} // namespace

TEST(StandInsTest, OpeningAnAddressLeavesTheGameUntilItIsToldToReturn) {
    TemporaryFolder journal("journal");
    Journal::setFolder(journal.path());
    ApplicationDelegate delegate;
    Application app(&delegate);
    ASSERT_TRUE(app.launch());
    LifecycleRecorder recorder;
    StandInCommands::install();
    URLOpener::shared()->setLeavesApplication(true);

    EXPECT_TRUE(URLOpener::shared()->openURL("https://example.invalid/like?id=1&x=%20"));
    EXPECT_TRUE(recorder.names.empty()) << "the game leaves after the call that opened the address";
    MainQueue::pump();
    EXPECT_EQ(app.state(), Application::State::Background);
    EXPECT_TRUE(ControlChannel::shared()->run("app return"));
    EXPECT_EQ(app.state(), Application::State::Active);
    EXPECT_FALSE(ControlChannel::shared()->run("app return")) << "nothing to return from";
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{"WillResignActiveNotification", "DidEnterBackgroundNotification",
                                        "WillEnterForegroundNotification", "DidBecomeActiveNotification"}));
    std::vector<std::string> lines = journalLines("opened-urls");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["url"], "https://example.invalid/like?id=1&x=%20");
}

TEST(StandInsTest, TheControlChannelReadsLinesFromItsPipeAndSkipsWhatItDoesNotKnow) {
    TemporaryFolder folder("control");
    std::string pipe = folder.file("control");
    ApplicationDelegate delegate;
    Application app(&delegate);
    ASSERT_TRUE(app.launch());
    LifecycleRecorder recorder;
    StandInCommands::install();
    ASSERT_TRUE(ControlChannel::shared()->open(pipe));

    int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::string text =
        "app background\nfly away\napp active\nnet none\nnet satellite\napp foreground extra\napp res";
    ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    LogCapture log;
    EXPECT_EQ(ControlChannel::shared()->poll(), 6) << "the unfinished last line waits for its newline";
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{"WillResignActiveNotification", "DidEnterBackgroundNotification",
                                        "WillEnterForegroundNotification", "DidBecomeActiveNotification"}));
    EXPECT_EQ(Reachability::connectionType(), Reachability::None);
    EXPECT_FALSE(Reachability::hasInternet());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "unknown command \"fly away\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"net satellite\" was not understood"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"app foreground extra\" was not understood"));
    ASSERT_EQ(::write(writer, "ign\n", 4), 4);
    EXPECT_EQ(ControlChannel::shared()->poll(), 1);
    EXPECT_EQ(app.state(), Application::State::Inactive);
    ::close(writer);
}

TEST(StandInsTest, TheFaultControlsAreOfferedToTestsAndDevelopersButNotToPlayers) {
    TemporaryFolder folder("faults");
    Journal::setFolder(folder.file("journal"));
    Ref<SocialWebDialog> dialog = SocialWebDialog::create("feed", {}, nullptr);
    const std::vector<std::string> player{"Cancel", "Send"}, withFault{"Cancel", "Send", "Error"};
    ControlChannel::shared()->close();
    EXPECT_EQ(dialog->buttonTitles(), StandInControls::developerBuild() ? withFault : player);
    ASSERT_TRUE(ControlChannel::shared()->open(folder.file("control")));
    EXPECT_TRUE(StandInControls::offered());
    EXPECT_EQ(dialog->buttonTitles(), withFault) << "a test run drives the stand-ins' faults";
    ControlChannel::shared()->close();
}

TEST(StandInsTest, PushTokensAndPayloadsArriveThroughTheQueue) {
    std::vector<std::string> received;
    RemoteNotifications::setTokenHandler([&](const std::vector<uint8_t>& token) {
        received.push_back("token " + RemoteNotifications::tokenText(token));
    });
    RemoteNotifications::setPayloadHandler([&](const Value& payload) {
        Dictionary* newsfeed = payload.dictionary()->dictionaryForKey("newsfeed");
        received.push_back("push " + (newsfeed ? newsfeed->stringForKey("campaign_id") : "?"));
    });
    StandInCommands::install();
    EXPECT_TRUE(ControlChannel::shared()->run("token 0abc12ff"));
    EXPECT_TRUE(ControlChannel::shared()->run(
        R"(push {"newsfeed": {"campaign_id": "42", "link": "https://x.invalid/"}})"));
    LogCapture log;
    EXPECT_FALSE(ControlChannel::shared()->run("push [1, 2]"));
    EXPECT_FALSE(ControlChannel::shared()->run("token xyz"));
    EXPECT_TRUE(received.empty());
    MainQueue::pump();
    EXPECT_EQ(received, (std::vector<std::string>{"token 0ABC12FF", "push 42"}));
}

TEST(StandInsTest, TheBadgeIsWrittenForACheckerAndReachabilityFollowsTheCommand) {
    TemporaryFolder journal("journal");
    Journal::setFolder(journal.path());
    IconBadge::setApplicationIconBadgeNumber(3);
    IconBadge::setApplicationIconBadgeNumber(7);
    EXPECT_EQ(IconBadge::applicationIconBadgeNumber(), 7);
    EXPECT_EQ(FileUtils::readTextFile(journal.file("badge.txt")), "7\n");

    EXPECT_EQ(Reachability::connectionType(), Reachability::WiFi) << "WiFi when nothing names a connection";
    EXPECT_EQ(Reachability::wifiAddress(), "127.0.0.1");
    Reachability::setNetworkActivityIndicatorVisible(true);
    Reachability::setNetworkActivityIndicatorVisible(true);
    Reachability::setNetworkActivityIndicatorVisible(false);
    EXPECT_EQ(Reachability::networkActivityUsers(), 1);
    EXPECT_EQ(journalLines("reachability").size(), 3u);
}

TEST(StandInsTest, TheKeyedArchiveKeepsABinaryListAndAnUnreadableFileReadsAsMissing) {
    TemporaryFolder folder("archive");
    Ref<Dictionary> root = Dictionary::create(
        {{"flags", Dictionary::create({{"7", 3}})}, {"apns", Array::create({1, 2})}, {"name", "news"}});
    std::string path = folder.file("cv.dat");
    ASSERT_TRUE(KeyedArchive::archiveRootObject(Value(root), path));
    std::optional<Data> bytes = FileUtils::readFile(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 6), "bplist");
    EXPECT_EQ(KeyedArchive::unarchiveObjectWithFile(path), Value(root));

    EXPECT_TRUE(KeyedArchive::unarchiveObjectWithFile(folder.file("absent.dat")).isNil());
    folder.write("damaged.dat", std::string("bplist00\x01\x02 cut short", 20));
    LogCapture log;
    EXPECT_TRUE(KeyedArchive::unarchiveObjectWithFile(folder.file("damaged.dat")).isNil());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "counts as missing"));
}

TEST(StandInsTest, SecondsSinceBootComeFromTheBootClockAndTheKernelsBootTime) {
    EXPECT_GT(BootClock::secondsSinceBoot(), 0.0);
    TemporaryFolder folder("proc");
    long long bootTime = static_cast<long long>(std::time(nullptr)) - 1000;
    std::string stat =
        folder.write("stat", "cpu  1 2 3\nbtime " + std::to_string(bootTime) + "\nprocesses 5\n");
    double seconds = BootClock::wholeSecondsSinceBootTime(stat);
    EXPECT_GE(seconds, 1000.0);
    EXPECT_EQ(seconds, static_cast<double>(static_cast<long long>(seconds))) << "whole seconds";
    EXPECT_EQ(BootClock::wholeSecondsSinceBootTime(folder.write("zero", "btime 0\n")), 0.0);
    EXPECT_EQ(BootClock::wholeSecondsSinceBootTime(folder.file("absent")), 0.0);
}
