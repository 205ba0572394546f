// The address book file is the tester's, read at each look: what it can cost is bounded before the
// JSON reader sees it, and a file beyond a bound shows no contacts with a line.
#include "platform/invites/AddressBook.h"

#include "platform/net/JsonValue.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(AddressBookTest, AFileBeyondItsBoundsShowsNoContactsWithALine) {
    TemporaryFolder folder("addressbook");
    const std::string person =
        R"({"first":"Ada","last":"Byron","phones":[{"label":"mobile","number":"555"}]})";
    // One person, padded with blanks past the size bound; one nested past the depth bound.
    std::string large = "[" + person + "]";
    large += std::string(AddressBook::kMaximumFileSize, ' ');
    const int depth = JsonValue::kMaximumDepth + 1;
    std::string deep = "[" + person + "," + std::string(depth, '[') + std::string(depth, ']') + "]";
    struct Case {
        const char* what;
        std::string text;
        std::size_t people;
        const char* logged;
    } cases[] = {
        {"a sound book", "[" + person + "]", 1, nullptr},
        {"past the size bound", large, 0, "more than such a file may hold"},
        {"nested past the depth bound", deep, 0, "nests deeper than 128 levels; showing no contacts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddressBook::shared()->setFile(folder.write("book.json", c.text));
        LogCapture log;
        EXPECT_EQ(AddressBook::shared()->people().size(), c.people);
        if (c.logged) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, c.logged)) << log.text();
        }
    }
    AddressBook::shared()->setFile("");
}
