// The address book file is the tester's, read at each look: what it can cost is bounded before the
// JSON reader sees it, and a file beyond a bound shows no contacts with a line.
#include "platform/invites/AddressBook.h"

#include "platform/net/JsonValue.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

namespace {
// People as "first|last|label:number,label:number", one to an entry of the answer.
std::vector<std::string> shown(const std::vector<AddressBookPerson>& people) {
    std::vector<std::string> out;
    for (const AddressBookPerson& person : people) {
        std::string line = person.first + "|" + person.last + "|";
        for (std::size_t i = 0; i < person.phones.size(); ++i)
            line += (i ? "," : "") + person.phones[i].label + ":" + person.phones[i].number;
        out.push_back(line);
    }
    return out;
}
} // namespace

// The book is read straight into people: entries that are not people are skipped, a field that
// is not text reads as empty, a "phones" that is not a list gives no numbers, and of a key given
// twice the later value counts. Text that is not JSON, or no list, is no book.
TEST(AddressBookTest, TheReaderTakesPeopleAndNumbersAndSkipsWhatIsNotThem) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> people;
        const char* problem; // nothing: a book
    } cases[] = {
        {"a person",
         R"([{"first":"Ada","last":"Byron","phones":[{"label":"mobile","number":"555"}]}])",
         {"Ada|Byron|mobile:555"},
         nullptr},
        {"entries that are no people", R"([1,"x",null,[{"first":"In"}],{"first":"Bo"}])", {"Bo||"}, nullptr},
        {"fields that are no text",
         R"([{"first":5,"last":{"a":"b"},"phones":[{"label":["x"],"number":true}]}])",
         {"||:"},
         nullptr},
        {"phones that are no list",
         R"([{"first":"Cy","phones":{"label":"mobile","number":"1"}}])",
         {"Cy||"},
         nullptr},
        {"phones that are no objects",
         R"([{"first":"Di","phones":["555",[{"number":"9"}],{"number":"7"}]}])",
         {"Di||:7"},
         nullptr},
        {"keys given twice",
         R"([{"first":"A","first":"B","phones":[{"number":"1"}],"phones":[{"number":"2"}]},
                                 {"phones":[{"number":"1"}],"phones":"none","first":"E"}])",
         {"B||:2", "E||"},
         nullptr},
        {"fields nested elsewhere",
         R"([{"first":"F","extra":{"first":"G","phones":[{"number":"3"}]},"phones":[{"number":"4","x":[{"number":"5"}]}]}])",
         {"F||:4"},
         nullptr},
        {"an empty book", "[]", {}, nullptr},
        {"an object", R"({"first":"Ada"})", {}, "not an array of people"},
        {"a number", "5", {}, "not an array of people"},
        {"cut short", R"([{"first":"Ada"})", {}, "not JSON"},
        {"text after the book", "[] x", {}, "not JSON"},
        {"invalid UTF-8", "[{\"first\":\"A\xff\"}]", {}, "not JSON"},
        {"a number beyond a double", R"([{"first":"A","n":1e400}])", {}, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        std::optional<std::vector<AddressBookPerson>> people = AddressBook::parse(c.text, &problem);
        if (c.problem) {
            EXPECT_FALSE(people);
            EXPECT_EQ(problem, c.problem);
        } else {
            ASSERT_TRUE(people) << problem;
            EXPECT_EQ(shown(*people), c.people);
        }
    }
}

// A reading asked to stop gives up where it is, with no people and no line: the picker that
// wanted them has gone, or the program is ending.
TEST(AddressBookTest, AReadingAskedToStopGivesUpWithoutALine) {
    TemporaryFolder folder("addressbook");
    std::string text = "[";
    for (int i = 0; i < 1000; ++i)
        text += std::string(i ? "," : "") + R"({"first":"P)" + std::to_string(i) +
                R"(","phones":[{"label":"mobile","number":"555"}]})";
    text += "]";
    AddressBook::shared()->setFile(folder.write("book.json", text));
    ASSERT_EQ(AddressBook::shared()->people().size(), 1000u);
    int asked = 0;
    const AddressBook::StopRequest stop = [&asked] { return ++asked >= 10; };
    LogCapture log;
    EXPECT_TRUE(AddressBook::shared()->people(stop).empty());
    EXPECT_EQ(asked, 10) << "asked again after it said stop";
    std::string problem = "untouched";
    asked = 0;
    EXPECT_FALSE(AddressBook::parse(text, &problem, stop));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(asked, 10);
    EXPECT_FALSE(log.contains(LogLevel::Warning)) << log.text();
    AddressBook::shared()->setFile("");
}
