/*
 * Checks the text helpers for grouped numbers, version order and identifiers. Numbers and versions
 * are tested in both directions, formatting against parsing and each pair against its swap.
 */
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>

TEST(TextTest, GroupedNumbersFormatAndReadBack) {
    struct Case {
        long long number;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-1234, "-1,234"},
                 {-100, "-100"},
                 {LLONG_MAX, "9,223,372,036,854,775,807"},
                 {LLONG_MIN, "-9,223,372,036,854,775,808"}};
    // LLONG_MIN is the edge to keep: its magnitude is one more than LLONG_MAX, so it cannot simply
    // be negated.
    for (const Case& c : cases) {
        EXPECT_EQ(Text::formatGrouped(c.number), c.text);
        EXPECT_EQ(Text::parseGrouped(c.text), c.number) << c.text;
    }
    EXPECT_EQ(Text::parseGrouped("1234567"), 1234567);
    // Commas may be left out, but where present they must split off groups of exactly three. The
    // last text is LLONG_MAX + 1 and must be refused, not wrapped.
    for (const char* bad :
         {"", "-", ",123", "1,23", "1234,567", "1,234,", "12a", "1,,234", "9,223,372,036,854,775,808"})
        EXPECT_FALSE(Text::parseGrouped(bad)) << bad;
}

TEST(TextTest, VersionsCompareNumerically) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {{"1.10", "1.9", 1}, {"1.2", "1.2.0", 0}, {"2", "10", -1},       {"1.0.1", "1.0", 1},
                 {"", "0", 0},       {"1.2b", "1.2", 0},  {"3.0", "3.0.0.1", -1}};
    // Parts compare as numbers, so 10 beats 9. Missing parts count as 0, and the letter in 1.2b is
    // ignored.
    for (const Case& c : cases) {
        EXPECT_EQ(Text::compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Text::compareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(TextTest, UuidsAreUpperCaseVersionFourAndDistinct) {
    // The fixed 4 is the version digit; 8, 9, A or B carries the variant bits.
    std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string uuid = Text::newUuid();
        EXPECT_TRUE(std::regex_match(uuid, shape)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
}
