// The program launched with a services file naming the loopback server, and with a bad or
// missing one: both launch, the second logs one clear line and plays offline; no key is logged.
#include "support/MakerdServer.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using RunCommand::readFile;
const auto program = RunCommand::gameProgram;

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Runs the game headless for a few frames; answers the exit code and fills the log.
int launch(const TemporaryFolder& folder, const std::vector<std::string>& extra, std::string* log,
           const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    RunCommand::Command command(program(), {"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--frames",
                                            "20", "--home", folder.file("home")});
    int code = command.env(environment)
                   .args(extra)
                   .outputTo(folder.file("out.txt"))
                   .errorsTo(folder.file("log.txt"))
                   .run();
    *log = readFile(folder.file("log.txt"));
    return code;
}
} // namespace

class OutsideServicesLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test's body from running, so a program that was not
        // built gives this one message instead of a failed launch in each test.
        ASSERT_TRUE(std::filesystem::exists(program())) << "build the pellodrome program first";
    }
};

TEST_F(OutsideServicesLaunchTest, ALaunchWithTheLoopbackServersFileUsesItAndTakesControlLines) {
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    TemporaryFolder folder("launch-services");
    // The control lines wait in the pipe until the game opens it.
    std::string pipe = folder.file("control");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening for reading and writing succeeds with no other process on the pipe, where a
    // write-only open with O_NONBLOCK would fail. The descriptor has to stay open until the launch
    // has returned: once nobody holds the pipe, the lines waiting in it are lost.
    int keepOpen = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(keepOpen, 0);
    std::string lines = "app background\napp active\nnet cellular\n";
    // The three lines are 15 + 11 + 13 = 39 bytes, few enough for the pipe to take them in one
    // write, so a short count is a real failure.
    ASSERT_EQ(::write(keepOpen, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));

    std::string log;
    EXPECT_EQ(launch(folder, {"--services", server.servicesFile(), "--journal", folder.file("journal")}, &log,
                     {{"PELLO_CONTROL", pipe}}),
              0)
        << log;
    ::close(keepOpen);
    EXPECT_NE(log.find("services: 7 hosts from " + server.servicesFile()), std::string::npos) << log;
    EXPECT_EQ(log.find("makerd-developer-key"), std::string::npos) << "keys are never logged";
    std::string lifecycle = readFile(folder.file("journal/lifecycle.jsonl"));
    EXPECT_NE(lifecycle.find("\"move\":\"background\""), std::string::npos) << lifecycle;
    EXPECT_NE(lifecycle.find("\"move\":\"active\""), std::string::npos) << lifecycle;
    // The third control line, "net cellular", is expected in the reachability journal as type 1.
    EXPECT_NE(readFile(folder.file("journal/reachability.jsonl")).find("\"type\":1"), std::string::npos);
}

TEST_F(OutsideServicesLaunchTest, ABadOrMissingServicesFileLogsOneLineAndTheGamePlaysOffline) {
    TemporaryFolder folder("launch-services");
    std::string bad = folder.file("bad.json");
    // The stream is a temporary that is closed at the end of this statement, so the text is on
    // disk before the launch reads it. The file is well-formed JSON: what makes it unusable is its
    // content, a host address without a closing slash.
    std::ofstream(bad)
        << R"({"hosts": {"service": "https://x.invalid/no-slash"}, "keys": {"developerKey": "SECRET-KEY"}})";
    for (const std::string& file : {bad, folder.file("missing.json")}) {
        SCOPED_TRACE(file);
        std::string log;
        EXPECT_EQ(launch(folder, {"--services", file}, &log), 0) << log;
        // The lines are counted, since a plain find would not notice the message being repeated,
        // for example once for each service that wanted the file.
        EXPECT_EQ(occurrences(log, "services: cannot use " + file), 1u) << log;
        EXPECT_EQ(occurrences(log, "the game plays offline"), 1u) << log;
        // This matters for the bad file, which holds the key: the message may name the file but
        // not quote what is in it.
        EXPECT_EQ(log.find("SECRET-KEY"), std::string::npos);
    }
}
