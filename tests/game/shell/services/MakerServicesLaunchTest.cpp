// A plain launch of the program against the loopback server asks the maker's services on its
// own (the two cloud-property services and the A/B tester at activation, the news after the 10 s
// token wait) and sends nothing to a server whose certificate another CA signed.
#include "support/MakerdServer.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {
using RunCommand::readFile;
const auto program = RunCommand::gameProgram;

// 15 s of the game's clock on the fixed step.
int launch(const TemporaryFolder& folder, const std::string& services, std::string* log) {
    // 900 frames in 15 s make a step of 1/60 s. The 10 s token wait before the news therefore ends
    // near frame 600, which leaves about 300 frames for that request to go out; a much shorter run
    // would end before the news is asked for.
    int code =
        RunCommand::Command(program(), {"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--frames",
                                        "900", "--home", folder.file("home"), "--services", services})
            .outputTo(folder.file("out.txt"))
            .errorsTo(folder.file("log.txt"))
            .run();
    *log = readFile(folder.file("log.txt"));
    // The log is filled whatever the exit code is, so a caller can print it when its check of the
    // code fails.
    return code;
}

// Expects one JSON object per line of the server's request log. A request without a "path" is
// counted under the empty key.
std::map<std::string, int> requestsByPath(const std::string& log) {
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The last argument turns parse exceptions off: a line that is not JSON comes back as a
        // discarded value and is passed over. A line that is JSON must be an object, because
        // value() throws on other types.
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_discarded()) ++counts[entry.value("path", "")];
    }
    return counts;
}
} // namespace

TEST(MakerServicesLaunchTest, APlainLaunchAsksTheMakersServicesOnlyOfAServerItCanVerify) {
    ASSERT_TRUE(std::filesystem::exists(program())) << "build the pellodrome program first";
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";

    {
        SCOPED_TRACE("the loopback server's own CA");
        // The server is shared by the tests of this program, so its request log is emptied before
        // each launch. Without this the counts would add up over launches, and the empty log
        // expected in the second block could not hold.
        ASSERT_TRUE(server.reset());
        TemporaryFolder folder("maker-launch");
        std::string log;
        EXPECT_EQ(launch(folder, server.servicesFile(), &log), 0) << log;
        std::map<std::string, int> counts = requestsByPath(server.requestLog());
        // Both cloud-property services ask the same path, so 2 means one request from each. A path
        // that was never asked reads as 0 here, because operator[] adds the missing key, and the
        // check then fails with a plain number.
        EXPECT_EQ(counts["properties/get_properties.php"], 2) << server.requestLog();
        EXPECT_EQ(counts["ab_testing/ab_testing.php"], 1);
        EXPECT_EQ(counts["newsfeed/newsfeed.php"], 1);
        EXPECT_EQ(log.find("makerd-developer-key"), std::string::npos) << "keys are never logged";
    }
    {
        SCOPED_TRACE("a CA that never signed the server's certificate");
        ASSERT_TRUE(server.reset());
        TemporaryFolder folder("maker-launch-foreign");
        std::string foreignCA = MakerdServer::makeForeignCA(folder);
        ASSERT_FALSE(foreignCA.empty());
        nlohmann::json services = nlohmann::json::parse(readFile(server.servicesFile()));
        // Only the CA file is replaced in a copy of the server's own services file. Hosts and keys
        // stay the same, so the certificate check is the one thing that can make this launch
        // differ from the one above.
        services["caFile"] = foreignCA;
        std::string file = folder.write("services.json", services.dump());
        std::string log;
        EXPECT_EQ(launch(folder, file, &log), 0) << log;
        // The whole log has to be empty, not just the three paths counted above: no request at all
        // may get through. The exit code 0 before it shows that the refused connections do not end
        // the game.
        EXPECT_EQ(server.requestLog(), "");
    }
}

TEST(MakerServicesLaunchTest, HostileAnswersLeaveTheGamePlayingAndItsSavegameReadable) {
    ASSERT_TRUE(std::filesystem::exists(program())) << "build the pellodrome program first";
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    ASSERT_TRUE(server.reset());
    // Made by the server from these numbers: 80 KB nested 40,000 deep, 20,000 A/B tests of
    // 1000-byte names, 10,000 news messages.
    ASSERT_TRUE(server.setScenario(
        R"({"answers":[{"host":"service","path":"properties/get_properties.php",)"
        R"("generate":{"nested":40000,"key":"sms-message"}},)"
        R"({"host":"service","path":"ab_testing/ab_testing.php","generate":{"abTests":20000,"nameLength":1000}},)"
        R"({"host":"service","path":"newsfeed/newsfeed.php","generate":{"newsMessages":10000}}]})"));
    TemporaryFolder folder("maker-launch-hostile");
    // Both launches use the same home folder. The second one starts from whatever the first saved
    // while it was receiving these answers, so a savegame spoiled by launch 1 would show up as
    // ".damaged" in the log of launch 2.
    for (int launchNumber = 1; launchNumber <= 2; ++launchNumber) {
        SCOPED_TRACE(launchNumber);
        std::string log;
        ASSERT_EQ(launch(folder, server.servicesFile(), &log), 0) << log;
        // The large answers may still be on their way when the run ends: what they did not do is
        // checked below.
        if (launchNumber == 1) {
            EXPECT_NE(log.find("nests deeper than 128 levels"), std::string::npos) << log;
        }
        EXPECT_EQ(log.find(".damaged"), std::string::npos) << "nothing was found damaged: " << log;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.file("home")))
        if (entry.is_regular_file()) {
            // The limit is 1 MiB, 1,048,576 bytes. The A/B test names alone come to 20,000 x 1000
            // = 20,000,000 bytes, so a file that had stored that answer would be far over it. The
            // logs lie outside "home" and are not measured.
            EXPECT_LT(entry.file_size(), 1u << 20) << entry.path();
        }
}

namespace {
// The coin balance each front-end state line of a trace showed, in order.
std::vector<int> balancesIn(const std::string& trace) {
    // Reads a trace of one JSON object per line and keeps only the "harnessState" entries that
    // carry coins, so the first and last elements are the balance at the start and at the end of
    // the run.
    std::vector<int> balances;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || entry.value("name", "") != "harnessState") continue;
        // The entry is not const, so a missing "info" is added as null. contains() answers false
        // for null, and the line is passed over instead of throwing.
        const nlohmann::json& info = entry["info"];
        if (info.contains("coins") && info["coins"].is_string())
            balances.push_back(std::stoi(info["coins"].get<std::string>()));
    }
    return balances;
}
} // namespace

TEST(MakerServicesLaunchTest, ACloudPropertyTheSavegameCannotHoldIsRefusedAndTheRunsProgressKept) {
    ASSERT_TRUE(std::filesystem::exists(program())) << "build the pellodrome program first";
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    ASSERT_TRUE(server.reset());
    // Both services' answers hold it; the analytics one keeps "Session" with the progress.
    ASSERT_TRUE(server.setScenario(R"({"answers":[{"host":"service","path":"properties/get_properties.php",)"
                                   R"("json":{"Session":"on\u0000off"}}]})"));
    TemporaryFolder folder("maker-launch-nul");
    // Each launch names its own trace but shares the home folder, which is what lets the second
    // launch find the first one's progress. The caller's arguments follow the common ones.
    auto play = [&](const std::vector<std::string>& arguments, const std::string& trace, std::string* log) {
        int code = RunCommand::Command(program(), {"--headless", "--fixed-dt", "--frame-pixels", "1x1",
                                                   "--home", folder.file("home"), "--services",
                                                   server.servicesFile(), "--trace", folder.file(trace)})
                       .args(arguments)
                       .outputTo("/dev/null")
                       .errorsTo(folder.file("log.txt"))
                       .run();
        *log = readFile(folder.file("log.txt"));
        return code;
    };
    std::string log;
    ASSERT_EQ(play({"--run", "standard", "--seed", "7", "--frames", "1200"}, "run.jsonl", &log), 0) << log;
    EXPECT_NE(log.find("CPS: the value of \"Session\" is a text holding a NUL character; ignored"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Error while saving game"), std::string::npos) << log;
    std::vector<int> during = balancesIn(readFile(folder.file("run.jsonl")));
    // Two balances are needed before they can be compared: front() and back() of an empty list are
    // undefined, and with a single entry they are the same one.
    ASSERT_GE(during.size(), 2u);
    // This check gives the last one its meaning: a run that earned nothing would start and end on
    // the same balance, and the relaunch would match it even if nothing had been saved.
    EXPECT_GT(during.back(), during.front()) << "the run earned coins";

    // A clean relaunch finds them.
    ASSERT_TRUE(server.reset());
    // The reset comes first so that the relaunch no longer gets the answer with the NUL character.
    // Its 120 frames, 2 s, only have to reach the first state line.
    ASSERT_EQ(play({"--frames", "120"}, "after.jsonl", &log), 0) << log;
    std::vector<int> after = balancesIn(readFile(folder.file("after.jsonl")));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), during.back());
}
