/*
 * Checks that a template is filled from typed arguments, in order or by position, and that a
 * specifier without a fitting argument stays in the text as written.
 */
#include "foundation/TextTemplate.h"

#include <gtest/gtest.h>

TEST(TextTemplateTest, FillsPlaceholdersWithTypedArguments) {
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"%@ coins", "12 coins"}, {"%d%%", "12%"}, {"%.2f m", "12.00 m"}, {"%2$@ before %1$@", "x before 12"},
        {"%05d", "00012"},
    };
    // Both arguments go to every template, so one left unused is no error. The integer 12 also
    // serves %.2f, as 12.00.
    for (const Case& c : cases)
        EXPECT_EQ(TextTemplate::fill(c.text, {12, "x"}), c.expected) << c.text;
    EXPECT_EQ(TextTemplate::fill("%@ and %@", {1.5, "two"}), "1.5 and two");
}

TEST(TextTemplateTest, DataTextIsNeverAFormat) {
    // Specifiers that printf would read memory for, or that have no fitting argument, stay as written.
    EXPECT_EQ(TextTemplate::fill("%n%s%s%p", {}), "%n%s%s%p");
    EXPECT_EQ(TextTemplate::fill("%d of %d", {3}), "3 of %d");
    EXPECT_EQ(TextTemplate::fill("%d", {"text"}), "%d");
    EXPECT_EQ(TextTemplate::fill("100% sure %", {}), "100% sure %");
    EXPECT_EQ(TextTemplate::fill("%99999999d", {1}), "%99999999d");
}
