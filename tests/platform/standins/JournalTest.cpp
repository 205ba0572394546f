#include "platform/standins/Journal.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Off until a folder is set; then one parsable line per call in the stand-in's own file, bad
// UTF-8 in a field replaced rather than thrown on; an unwritable folder drops lines quietly.
TEST(JournalTest, WritesOneLinePerCallIntoTheStandInsFileOnlyWhenAFolderIsSet) {
    TemporaryFolder scratch("journal");
    auto folder = scratch.root() / "journal"; // made by the journal
    Journal::record("alerts", "show");        // off: nothing written anywhere
    EXPECT_FALSE(Journal::isOn());
    EXPECT_EQ(Journal::pathFor("alerts"), "");

    Journal::setFolder(folder.string());
    Journal::record("alerts", "show", {{"title", "Hi"}, {"buttons", {"OK", "Later"}}});
    Journal::record("alerts", "clicked", {{"index", 1}, {"text", std::string("caf\xE9")}});
    Journal::record("badge", "set", {{"number", 3}});
    std::ifstream in(Journal::pathFor("alerts"));
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_FALSE(std::getline(in, extra));
    auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["standIn"], "alerts");
    EXPECT_EQ(a["call"], "show");
    EXPECT_EQ(a["buttons"][1], "Later");
    EXPECT_EQ(b["index"], 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "badge.jsonl"));

    Journal::setFolder("/proc/no-such-folder");
    Journal::record("alerts", "show"); // logged once, never thrown
    Journal::setFolder("");
}
