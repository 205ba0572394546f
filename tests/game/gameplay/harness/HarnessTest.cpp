/*
 * Checks the two text formats of the play harness without starting the game: touch scripts read in
 * and trace lines written out. Scripts are parsed from strings, and the tests look at the
 * resulting touches, the stages they belong to and the names waited for, or at the error of a
 * refused script. Trace lines are built from notifications made by hand and compared character by
 * character.
 */
#include "game/gameplay/harness/TouchScript.h"
#include "game/gameplay/harness/TraceWriter.h"

#include "foundation/objects/Array.h"

#include <gtest/gtest.h>

using namespace pello;

TEST(TouchScriptTest, ReadsPhasesCommentsAndSeparators) {
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# a tap\n10 began 100 200\n10, moved, 110.5, 200\n\n12 ended 110 200 # up\n"
                             "13\tcancelled\t0\t0\n",
                             &error))
        << error;
    // Six lines give four touches, as the comment line and the empty one yield none. Two touches
    // may share a tick, here 10.
    ASSERT_EQ(script.touches().size(), 4u);
    EXPECT_EQ(script.touches()[1].phase, ScriptedTouch::Phase::Moved);
    EXPECT_FLOAT_EQ(script.touches()[1].x, 110.5f);
    EXPECT_EQ(script.touches()[2].tick, 12u);
    EXPECT_EQ(script.touches()[3].phase, ScriptedTouch::Phase::Cancelled);
}

TEST(TouchScriptTest, AnAfterLineStartsAStageWhoseTicksCountAfresh) {
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("100 began 1 1\n104 ended 1 1\nafter tutorialEnd # the next step\n"
                             "5 began 2 2\nafter A\nafter B\n0 ended 2 2\n",
                             &error))
        << error;
    // Each "after" line opens a new stage, even with no touch before the next one. "after A" opens
    // stage 2, which stays empty, and "after B" opens stage 3, where the last touch lands.
    ASSERT_EQ(script.waits(), (std::vector<std::string>{"tutorialEnd", "A", "B"}));
    ASSERT_EQ(script.touches().size(), 4u);
    EXPECT_EQ(script.touches()[1].stage, 0u);
    EXPECT_EQ(script.touches()[2].stage, 1u);
    EXPECT_EQ(script.touches()[2].tick, 5u) << "a stage's ticks may start below the stage before";
    EXPECT_EQ(script.touches()[3].stage, 3u);
}

// Each expected text is only the start of the message, so the wording after it may change freely.
// Ticks may not go back within a stage: 4 after 5 is refused with or without an "after" line
// before them.
TEST(TouchScriptTest, ABadLineIsNamedByItsNumber) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1 began 0 0\n2 jumped 0 0\n", "line 2: unknown phase"},
        {"x began 0 0\n", "line 1: the tick"},
        {"-1 began 0 0\n", "line 1: the tick"},
        {"1 began 0\n", "line 1: expected"},
        {"1 began 0 y\n", "line 1: the position"},
        {"5 began 0 0\n4 ended 0 0\n", "line 2: tick 4 comes before"},
        {"after 0 0 0\n", "line 1: expected \"after NAME\""},
        {"after\n", "line 1: expected \"after NAME\""},
        {"after A\n5 began 0 0\n4 ended 0 0\n", "line 3: tick 4 comes before"},
    };
    for (const Case& c : cases) {
        TouchScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, &error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        // A refused script keeps nothing, not even the good lines before the bad one.
        EXPECT_TRUE(script.touches().empty());
        EXPECT_TRUE(script.waits().empty());
    }
}

TEST(TraceWriterTest, AJsonLineHoldsTheTickNameSenderAndInfo) {
    Ref<Object> sender = makeRef<Object>();
    // The values cover a whole number, a fraction, a text with quotes to escape, a flag, an object
    // and a nested list. An object is written as its class name, and the keys keep the order given
    // here.
    Notification n{"COLLECT_COIN", sender.get(),
                   Dictionary::create({{"coins", Value(3)},
                                       {"ratio", Value(0.5)},
                                       {"type", Value("DIE_\"FALL\"")},
                                       {"flag", Value(true)},
                                       {"tower", Value(sender.get())},
                                       {"list", Value(Array::create({Value(1), Value("a")}))}})};
    EXPECT_EQ(
        TraceWriter::lineFor(7, n),
        "{\"tick\":7,\"name\":\"COLLECT_COIN\",\"object\":\"Object\",\"info\":{\"coins\":3,\"ratio\":0.5,"
        "\"type\":\"DIE_\\\"FALL\\\"\",\"flag\":true,\"tower\":\"Object\",\"list\":[1,\"a\"]}}");
    // Without a sender the "object" key is left out, but missing info is still written as an empty
    // {}.
    EXPECT_EQ(TraceWriter::lineFor(0, Notification{"JUMP", nullptr, nullptr}),
              "{\"tick\":0,\"name\":\"JUMP\",\"info\":{}}");
}

TEST(TraceWriterTest, AnUnwritablePathIsRefusedWithItsReason) {
    TraceWriter writer;
    std::string error;
    EXPECT_FALSE(writer.open("/nonexistent-folder/trace.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent-folder/trace.jsonl"), std::string::npos);
}
