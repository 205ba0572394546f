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
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace {
// Records the lifecycle notifications in order.
class LifecycleRecorder {
  public:
    // Keeps notifications whose name begins with "UIApplication" and stores the rest of the name.
    // The prefix is 13 characters long, so UIApplicationWillResignActiveNotification is kept as
    // WillResignActiveNotification.
    LifecycleRecorder() {
        NotificationCenter::defaultCenter()->addObserver(&token_, "", [this](const Notification& n) {
            if (n.name.rfind("UIApplication", 0) == 0) names.push_back(n.name.substr(13));
        });
    }
    // The callback captures this, so the observer has to go before the recorder does; a later
    // notification would otherwise write into a destroyed vector.
    ~LifecycleRecorder() { NotificationCenter::defaultCenter()->removeObserver(&token_); }
    std::vector<std::string> names;

  private:
    // Just the address matters: it is the key under which the observer is added and removed.
    int token_ = 0;
};

// Returns the lines that end in a newline, without it. A file that cannot be read gives an empty
// list, and text after the last newline is left out: "a\nb\nc" gives "a" and "b".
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

// Follows one opened address through three stages: openURL answers at once, the next pump moves
// the application to the background, and the "app return" command brings it back. The expected
// list holds one leave and one return, so the refused second "app return" must post nothing.
TEST(StandInsTest, OpeningAnAddressLeavesTheGameUntilItIsToldToReturn) {
    TemporaryFolder journal("journal");
    Journal::setFolder(journal.path());
    ApplicationDelegate delegate;
    Application app(&delegate);
    ASSERT_TRUE(app.launch());
    // Made after launch, so the notifications of launching are not in the list compared below.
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
    // The escaped %20 and the & must reach the journal as they were given, neither decoded nor
    // escaped again.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["url"], "https://example.invalid/like?id=1&x=%20");
}

// Sends six complete lines and the start of a seventh through a real pipe, then finishes the
// seventh. Lines that are refused still count in what poll returns, and they do not stop the ones
// after them from running.
TEST(StandInsTest, TheControlChannelReadsLinesFromItsPipeAndSkipsWhatItDoesNotKnow) {
    TemporaryFolder folder("control");
    std::string pipe = folder.file("control");
    ApplicationDelegate delegate;
    Application app(&delegate);
    ASSERT_TRUE(app.launch());
    LifecycleRecorder recorder;
    StandInCommands::install();
    ASSERT_TRUE(ControlChannel::shared()->open(pipe));

    // The channel must have opened its end first: opening a pipe for writing with O_NONBLOCK fails
    // when nobody has it open for reading.
    int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::string text =
        "app background\nfly away\napp active\nnet none\nnet satellite\napp foreground extra\napp res";
    ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The capture has to exist before poll runs, because the warnings checked below are logged
    // during that call.
    LogCapture log;
    EXPECT_EQ(ControlChannel::shared()->poll(), 6) << "the unfinished last line waits for its newline";
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{"WillResignActiveNotification", "DidEnterBackgroundNotification",
                                        "WillEnterForegroundNotification", "DidBecomeActiveNotification"}));
    // "net none" took effect, and the "net satellite" after it was refused without changing the
    // connection.
    EXPECT_EQ(Reachability::connectionType(), Reachability::None);
    EXPECT_FALSE(Reachability::hasInternet());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "unknown command \"fly away\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"net satellite\" was not understood"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"app foreground extra\" was not understood"));
    // Completes the held "app res" to "app resign", which is why one more line runs and the state
    // becomes Inactive. Had the first part been thrown away, "ign" would be an unknown command.
    ASSERT_EQ(::write(writer, "ign\n", 4), 4);
    EXPECT_EQ(ControlChannel::shared()->poll(), 1);
    EXPECT_EQ(app.state(), Application::State::Inactive);
    ::close(writer);
}

// What a writer sends in bursts, against the channel's bounds per turn: the bytes it reads and the
// lines it runs in one poll stay bounded, every complete line arrives once and in order across the
// turns, and a line past the bound is dropped alone, through its own newline, with one line.
TEST(StandInsTest, TheControlChannelRunsEveryLineInOrderWithBoundedWorkPerTurn) {
    // A "push" line of 90 bytes, its newline included, whose campaign is `number`.
    const auto id = [](int number) {
        // Pads with zeros to six digits, so 7 becomes "000007" and each push line gets the same
        // length. The number may have at most six digits, since 6 - size is unsigned and would
        // wrap.
        std::string campaign = std::to_string(number);
        return campaign.insert(0, 6 - campaign.size(), '0');
    };
    const auto push = [&id](int number) {
        std::string line =
            R"(push {"newsfeed": {"campaign_id": ")" + id(number) + R"(", "link": "https://x.invalid/)";
        // Fills the link so that the line comes to 90 bytes. The text so far has 71, the closing
        // quote, two braces and newline take 4, and 15 letters make up the rest.
        line += std::string(90 - line.size() - 4, 'a') + "\"}}\n";
        return line;
    };
    // One byte more than a line may have, with no newline of its own; each case decides what
    // follows it.
    const std::string overLong(ControlChannel::kMaximumLineBytes + 1, 'x');
    // A valid push padded with trailing spaces to exactly the longest length allowed. JSON permits
    // the spaces, so the payload still parses and campaign "3" shows that the line ran.
    std::string atTheBound = R"(push {"newsfeed": {"campaign_id": "3"}})";
    atTheBound.resize(ControlChannel::kMaximumLineBytes, ' ');
    // 20,000 lines of 90 bytes are 1,800,000 bytes, more than a 1 MiB pipe holds, so the writing
    // loop below must cope with partial writes.
    std::string burst20000;
    std::vector<std::string> all20000;
    for (int i = 0; i < 20000; ++i) {
        burst20000 += push(i);
        all20000.push_back(id(i));
    }
    ASSERT_EQ(push(7).size(), 90u);
    const struct {
        const char* name;
        std::vector<std::string> bursts; // each written once the channel has taken the one before
        std::vector<std::string> delivered;
        // The exact number of warnings the case may log, as each dropped line is reported once.
        int droppedLines;
    } cases[] = {
        {"1 MiB of bare newlines", {std::string(1 << 20, '\n') + push(1)}, {id(1)}, 0},
        {"20,000 push lines in one burst", {burst20000}, all20000, 0},
        {"a line past the bound without its newline, then a command",
         {push(1) + overLong, " app background\n" + push(2)},
         {id(1), id(2)},
         1},
        {"a line past the bound with its newline, in one burst",
         {push(1) + overLong + "x app background\n" + push(2)},
         {id(1), id(2)},
         1},
        {"a line at the bound runs", {push(1) + atTheBound + "\n"}, {id(1), "3"}, 0},
        // A CRLF line is its LF twin, its CR waiting for the LF in a later write included.
        {"a line at the bound ending in CRLF runs", {push(1) + atTheBound + "\r\n"}, {id(1), "3"}, 0},
        {"a line at the bound whose LF comes after its CR, in a later write",
         {push(1) + atTheBound + "\r", "\n" + push(2)},
         {id(1), "3", id(2)},
         0},
        {"a line one past the bound ending in CRLF is dropped",
         {push(1) + atTheBound + "x\r\n" + push(2)},
         {id(1), id(2)},
         1},
    };
    // Each case gets its own folder, pipe and application, while the channel and the payload
    // handler are shared and are put back at the end of the loop body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder("control");
        const std::string pipe = folder.file("control");
        ApplicationDelegate delegate;
        Application app(&delegate);
        ASSERT_TRUE(app.launch());
        std::vector<std::string> delivered;
        // Captures this case's delivered list by reference, so the handler is cleared below before
        // the list goes out of scope.
        RemoteNotifications::setPayloadHandler([&](const Value& payload) {
            Dictionary* newsfeed = payload.dictionary()->dictionaryForKey("newsfeed");
            delivered.push_back(newsfeed ? newsfeed->stringForKey("campaign_id") : "?");
        });
        StandInCommands::install();
        ASSERT_TRUE(ControlChannel::shared()->open(pipe));
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        // Room for a whole burst where the system allows it (a pipe past fs.pipe-max-size, 1 MiB
        // by default, needs CAP_SYS_RESOURCE); the rest goes in as the channel takes it.
        if (::fcntl(writer, F_SETPIPE_SZ, int(burst20000.size())) < 0) ::fcntl(writer, F_SETPIPE_SZ, 1 << 20);
        // Asks the kernel how many bytes are in the pipe and not yet read. A failed query counts
        // as zero.
        const auto inPipe = [writer] {
            int bytes = 0;
            return ::ioctl(writer, FIONREAD, &bytes) == 0 ? std::size_t(bytes) : std::size_t(0);
        };
        LogCapture log;
        std::size_t mostRead = 0;
        int mostLines = 0;
        for (const std::string& burst : c.bursts) {
            std::size_t written = 0;
            // The limit on turns ends the loop if the channel stops taking bytes; the check after
            // the loop then fails when part of the burst is still unwritten.
            for (int turn = 0; turn < 100000; ++turn) {
                while (written < burst.size()) {
                    ssize_t n = ::write(writer, burst.data() + written, burst.size() - written);
                    // The writer does not block, so a full pipe makes write fail here; the
                    // remainder is tried again next turn, after poll has made room.
                    if (n <= 0) break;
                    written += std::size_t(n);
                }
                // Nothing is written between the two pipe readings, so their difference is what
                // this one poll read.
                const std::size_t before = inPipe();
                const int lines = ControlChannel::shared()->poll();
                // Pushes reach the handler through the main queue, so without this pump delivered
                // would stay empty.
                MainQueue::pump();
                mostRead = std::max(mostRead, before - inPipe());
                mostLines = std::max(mostLines, lines);
                // An empty pipe is not enough to stop, because lines already read may still wait
                // in the channel for a later turn. The burst is done when all is written, the pipe
                // is empty and a poll ran nothing.
                if (written == burst.size() && inPipe() == 0 && lines == 0) break;
            }
            ASSERT_EQ(written, burst.size());
        }
        EXPECT_LE(mostRead, ControlChannel::kReadBytesPerPoll);
        EXPECT_LE(mostLines, ControlChannel::kLinesPerPoll);
        // Compared as a bool, so a failure reports the two counts and not the lists themselves.
        EXPECT_TRUE(delivered == c.delivered)
            << delivered.size() << " of " << c.delivered.size() << " delivered";
        // In three cases "app background" follows the over-long text before any newline. It
        // belongs to the dropped line, and running it would have left the application in the
        // background.
        EXPECT_EQ(app.state(), Application::State::Active) << "nothing of the dropped line ran";
        EXPECT_EQ(log.linesAt(LogLevel::Warning).size(), std::size_t(c.droppedLines)) << log.text();
        EXPECT_EQ(c.droppedLines > 0, log.contains(LogLevel::Warning, "dropped up to its newline"));
        ::close(writer);
        // The next case opens the same shared channel on another pipe, so nothing of this one may
        // carry over.
        ControlChannel::shared()->resetForTesting();
        RemoteNotifications::setPayloadHandler(nullptr);
    }
}

// Asks one dialog for its buttons twice, with the channel closed and then open. The titles differ
// for the same object in a build that is not a developer's, so they must be worked out at each
// call and not fixed when the dialog is created.
TEST(StandInsTest, TheFaultControlsAreOfferedToTestsAndDevelopersButNotToPlayers) {
    TemporaryFolder folder("faults");
    Journal::setFolder(folder.file("journal"));
    Ref<SocialWebDialog> dialog = SocialWebDialog::create("feed", {}, nullptr);
    const std::vector<std::string> player{"Cancel", "Send"}, withFault{"Cancel", "Send", "Error"};
    // Starts from a closed channel, so that the first answer depends on the kind of build alone.
    ControlChannel::shared()->close();
    EXPECT_EQ(dialog->buttonTitles(), StandInControls::developerBuild() ? withFault : player);
    ASSERT_TRUE(ControlChannel::shared()->open(folder.file("control")));
    EXPECT_TRUE(StandInControls::offered());
    EXPECT_EQ(dialog->buttonTitles(), withFault) << "a test run drives the stand-ins' faults";
    ControlChannel::shared()->close();
}

// Checks that accepting a command and delivering it are separate steps: run answers straight away,
// and the handlers are called at the next pump, in the order the commands came.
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
    // Eight hex digits are four bytes, 0A BC 12 FF; tokenText writes them back in capitals.
    EXPECT_TRUE(ControlChannel::shared()->run("token 0abc12ff"));
    EXPECT_TRUE(ControlChannel::shared()->run(
        R"(push {"newsfeed": {"campaign_id": "42", "link": "https://x.invalid/"}})"));
    LogCapture log;
    // The payload must be a JSON object and the token must be hex digits. Refused lines queue
    // nothing, as the two entries received after the pump show.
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
    // The file holds just the latest number: 7 has replaced 3 and was not added after it.
    EXPECT_EQ(FileUtils::readTextFile(journal.file("badge.txt")), "7\n");

    EXPECT_EQ(Reachability::connectionType(), Reachability::WiFi) << "WiFi when nothing names a connection";
    EXPECT_EQ(Reachability::wifiAddress(), "127.0.0.1");
    Reachability::setNetworkActivityIndicatorVisible(true);
    Reachability::setNetworkActivityIndicatorVisible(true);
    Reachability::setNetworkActivityIndicatorVisible(false);
    // Requests are counted and not kept as a flag: two shows and one hide leave 1 user.
    EXPECT_EQ(Reachability::networkActivityUsers(), 1);
    // One line for each of the three indicator calls; the two queries above them add none.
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
    // A binary property list begins with these six characters, so this tells it apart from a list
    // written as text.
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 6), "bplist");
    EXPECT_EQ(KeyedArchive::unarchiveObjectWithFile(path), Value(root));

    EXPECT_TRUE(KeyedArchive::unarchiveObjectWithFile(folder.file("absent.dat")).isNil());
    // A proper header followed by bytes that form no list. The length of 20 covers the whole
    // literal: 8 for the header, 2 control bytes and 10 for the text.
    folder.write("damaged.dat", std::string("bplist00\x01\x02 cut short", 20));
    // Capturing starts after the absent file was read, so the warning found below comes from the
    // damaged one.
    LogCapture log;
    EXPECT_TRUE(KeyedArchive::unarchiveObjectWithFile(folder.file("damaged.dat")).isNil());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "counts as missing"));
}

TEST(StandInsTest, SecondsSinceBootComeFromTheBootClockAndTheKernelsBootTime) {
    EXPECT_GT(BootClock::secondsSinceBoot(), 0.0);
    TemporaryFolder folder("proc");
    // Pretends the system started 1000 seconds ago. The clock may tick before the function reads
    // it, hence the comparison with at least 1000 and not exactly 1000.
    long long bootTime = static_cast<long long>(std::time(nullptr)) - 1000;
    std::string stat =
        folder.write("stat", "cpu  1 2 3\nbtime " + std::to_string(bootTime) + "\nprocesses 5\n");
    double seconds = BootClock::wholeSecondsSinceBootTime(stat);
    EXPECT_GE(seconds, 1000.0);
    EXPECT_EQ(seconds, static_cast<double>(static_cast<long long>(seconds))) << "whole seconds";
    // A boot time of zero gives 0 and not the seconds since 1970; a file that does not exist gives
    // the same answer.
    EXPECT_EQ(BootClock::wholeSecondsSinceBootTime(folder.write("zero", "btime 0\n")), 0.0);
    EXPECT_EQ(BootClock::wholeSecondsSinceBootTime(folder.file("absent")), 0.0);
}
