/*
 * Drives the friends picker, the contacts picker and the invite texts as plain models, with no
 * window, server or login. A test hands friends or people to a model, then blocks, searches or
 * toggles, and reads the sections, the status texts and the selection back. The picks of fifty
 * take their draws from outside, and the fixed sequence here makes them repeatable. A pick only
 * names the entries still missing; the caller toggles them to choose them.
 */
#include "coins/social/ContactsPickerModel.h"
#include "coins/social/FriendsPickerModel.h"
#include "coins/social/InviteText.h"
#include "foundation/objects/Dictionary.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>

using namespace pello;

namespace {
FriendRecord friendNamed(const std::string& id, const std::string& name, bool installed = false) {
    return FriendRecord{id, name, true, installed, "https://127.0.0.1/graph/picture/" + id};
}

// A fixed draw sequence: the shuffle's results depend only on it.
std::function<uint32_t()> counting() {
    // The state sits behind a shared pointer, so copies of the returned function go on in one
    // sequence, while each call of counting() starts again from 7.
    auto next = std::make_shared<uint32_t>(7);
    // The product wraps at 32 bits. The shift drops the low eight bits, which repeat after short
    // cycles in such a generator and would show through a small modulus. First draw: 7 x
    // 1103515245 + 12345 wraps to 3429651764, and the shift makes it 13397077.
    return [next] { return (*next = *next * 1103515245u + 12345u) >> 8; };
}

std::vector<std::string> titlesOf(const FriendsPickerModel& model) {
    std::vector<std::string> titles;
    for (const auto& section : model.sections())
        titles.push_back(section.title);
    return titles;
}

TEST(FriendsPickerModelTest, SectionsFileByUpperCasedFirstLetterInByteOrder) {
    FriendsPickerModel model;
    // Five friends make three sections: both a-names meet under one capital, and the name of three
    // spaces gets none. In bytes 9 is 0x39 and A is 0x41, so the digit comes first.
    model.setFriends({friendNamed("1", "anna"), friendNamed("2", "alex"), friendNamed("3", "Bob"),
                      friendNamed("4", "9lives"), friendNamed("5", "   ")});
    EXPECT_EQ(titlesOf(model), (std::vector<std::string>{"9", "A", "B"}));
    ASSERT_EQ(model.sections()[1].rows.size(), 2u);
    EXPECT_EQ(model.sections()[1].rows[0].name, "alex");
    EXPECT_EQ(model.sections()[1].rows[1].name, "anna");
    EXPECT_TRUE(model.indexTitles().empty()) << "an index only from 5 sections";
    model.setFriends({friendNamed("1", "a"), friendNamed("2", "b"), friendNamed("3", "c"),
                      friendNamed("4", "d"), friendNamed("5", "e")});
    EXPECT_EQ(model.indexTitles().size(), 5u);
}

TEST(FriendsPickerModelTest, SearchKeepsMatchesIgnoringCaseAndFriendsWithoutAName) {
    FriendsPickerModel model;
    FriendRecord nameless{"9", "", false, false, ""};
    model.setFriends({friendNamed("1", "Anne"), friendNamed("2", "DAN"), friendNamed("3", "Bob"), nameless});
    model.setSearchText("an");
    std::vector<std::string> names;
    for (const auto& section : model.sections())
        for (const auto& row : section.rows)
            names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Anne", "DAN"}));
    model.setSearchText("");
    // Clearing the text brings Bob back: A, B and D. The nameless record adds no fourth section.
    EXPECT_EQ(model.sections().size(), 3u);
}

TEST(FriendsPickerModelTest, InvitedWinsOverPlayingAndNeitherCanBeTapped) {
    FriendsPickerModel model;
    // The first friend is installed and, below, blocked by id. Either alone rules out a tap, but
    // only one status text can show.
    FriendRecord both = friendNamed("1", "Both", true), playing = friendNamed("2", "Plays", true),
                 open = friendNamed("3", "Open");
    model.setFriends({both, playing, open});
    model.setBlocked({"1"});
    struct Case {
        FriendRecord record;
        const char* status;
        bool tappable;
    };
    for (const Case& c : {Case{both, "Already invited", false}, Case{playing, "Already playing!", false},
                          Case{open, "Invite to play now!", true}}) {
        SCOPED_TRACE(c.record.name);
        EXPECT_STREQ(FriendsPickerModel::statusText(model.statusOf(c.record)), c.status);
        EXPECT_EQ(model.canTap(c.record, false), c.tappable);
        EXPECT_FALSE(model.canTap(c.record, true)) << "nothing is chosen while a search is typed";
    }
}

TEST(FriendsPickerModelTest, SelectionTurnsDoneOnAndOffAndARebuildTurnsItOff) {
    FriendsPickerModel model;
    model.setFriends({friendNamed("1", "Ann"), friendNamed("2", "Ben")});
    EXPECT_FALSE(model.isDoneEnabled());
    // toggle answers whether the friend is chosen after the call, so the same id gives true first
    // and false the second time.
    EXPECT_TRUE(model.toggle("1"));
    EXPECT_TRUE(model.isDoneEnabled());
    EXPECT_TRUE(model.toggle("2"));
    EXPECT_FALSE(model.toggle("1"));
    EXPECT_TRUE(model.isDoneEnabled()) << "one still chosen";
    // Typing rebuilds the sections and turns Done off, yet 2 stays chosen. Done is therefore a
    // state of its own and cannot be worked out from the selection.
    model.setSearchText("B");
    EXPECT_FALSE(model.isDoneEnabled());
    EXPECT_EQ(model.selectedIds(), std::vector<std::string>{"2"});
    EXPECT_FALSE(model.toggle("2"));
    EXPECT_FALSE(model.isDoneEnabled());
}

TEST(FriendsPickerModelTest, PickingFiftyFillsUpToFiftyAndPassesOverInvitedAndPlayingFriends) {
    std::vector<FriendRecord> friends;
    for (int i = 0; i < 70; ++i)
        friends.push_back(friendNamed(std::to_string(1000 + i), "Friend " + std::to_string(i), i % 10 == 0));
    FriendsPickerModel model;
    model.setFriends(friends);
    model.setBlocked({"1001", "1002"});
    // Chooses 3 to 50 without the playing 10, 20, 30, 40 and 50. That makes 43 and leaves 7 to
    // pick from the 18 friends still open.
    for (int i = 3; i < 51; ++i)
        if (i % 10 != 0) model.toggle(std::to_string(1000 + i));
    int before = model.count();
    std::vector<std::string> picked = model.pickUpTo50(counting());
    EXPECT_EQ(int(picked.size()), 50 - before);
    std::set<std::string> unique(picked.begin(), picked.end());
    EXPECT_EQ(unique.size(), picked.size());
    for (const std::string& id : picked) {
        // This holds for two reasons: the pick passes over friends chosen before, and it does not
        // choose the ones it returns.
        EXPECT_FALSE(model.isSelected(id));
        EXPECT_NE(id, "1001");
        EXPECT_NE(id, "1002");
        EXPECT_NE(std::stoi(id) % 10, 0) << "a playing friend";
    }
    for (const std::string& id : picked)
        model.toggle(id);
    EXPECT_TRUE(model.pickUpTo50(counting()).empty());
}

TEST(FriendsPickerModelTest, FriendRecordsComeFromTheGraphAnswer) {
    // Three entries give one record: the second has no id and the third is no dictionary, and
    // neither spoils the first. The picture address lies two levels down.
    Ref<Array> list = Array::create(
        {Value(Dictionary::create(
             {{"id", "7"},
              {"name", "Seven"},
              {"installed", true},
              {"picture",
               Value(Dictionary::create({{"data", Value(Dictionary::create({{"url", "u"}}))}}))}})),
         Value(Dictionary::create({{"name", "No id"}})), Value("not a friend")});
    std::vector<FriendRecord> records = FriendRecord::fromList(list.get());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, "7");
    EXPECT_TRUE(records[0].installed);
    EXPECT_EQ(records[0].pictureURL, "u");
}

TEST(ContactsPickerModelTest, TheBestNumberIsTheFirstIPhoneElseTheLastMobileElseTheFirstOther) {
    struct Case {
        std::vector<AddressBookPhone> phones;
        const char* expected;
    };
    // The label counts before the position. The iPhone wins though it stands last, the later of
    // two mobiles wins, and a mobile beats work. With neither, the first number is taken, and no
    // phones give an empty string.
    std::vector<Case> cases = {
        {{{"home", "111111"}, {"mobile", "222222"}, {"iPhone", "333333"}}, "333333"},
        {{{"home", "111111"}, {"work", "222222"}}, "111111"},
        {{{"mobile", "111111"}, {"work", "222222"}, {"mobile", "333333"}}, "333333"},
        {{{"mobile", "111111"}, {"work", "222222"}}, "111111"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactsPickerModel::bestPhoneNumber(c.phones), c.expected);
}

TEST(ContactsPickerModelTest, RowsNeedANameAndANumberAndFileUnderTwentySevenSections) {
    ContactsPickerModel model;
    model.setPeople({{"anna", "Lee", {{"mobile", "5550001111"}}},
                     {"Émile", "", {{"mobile", "5550002222"}}},
                     {"3D", "Printer", {{"mobile", "5550003333"}}},
                     {"Nully", "", {{"mobile", "555NULL333"}}},
                     {"", "", {{"mobile", "5550004444"}}},
                     {"Bob", "", {}}});
    // The sections A to Z and # exist even when empty, so an index is fixed: 0 is A and 26 is #.
    ASSERT_EQ(model.sections().size(), 27u);
    EXPECT_EQ(model.sections()[0].title, "A");
    EXPECT_EQ(model.sections()[26].title, "#");
    EXPECT_EQ(model.rows().size(), 3u);
    EXPECT_EQ(model.sections()[0].rows.size(), 1u);
    // A section holds indices into rows(), not the rows themselves, so a row is reached in two
    // steps.
    EXPECT_EQ(model.rows()[model.sections()[0].rows[0]].name, "anna Lee");
    EXPECT_EQ(model.sections()[26].rows.size(), 2u) << "a digit and an accented capital go under #";
}

// A number goes to the message composer as the address book writes it: only digits, "+" and the
// separators that are taken out before sending make it a number the picker offers. The book is
// read as the picker reads it, JSON escapes and all.
TEST(ContactsPickerModelTest, OnlyPlainTelephoneNumbersAreOfferedAndTheRestCountedInOneLine) {
    struct Case {
        std::string number;
        bool offered;
    };
    // A NUL needs an explicit length, or the string would end there: 3 + 1 + 4 + 3 bytes for
    // U+202E + 3 make 14. That literal is in two pieces because \0 followed by 1234 would be read
    // as the octal escape \012.
    const std::vector<Case> cases = {
        {"5551234567", true},
        {"+1 (555) 123-4567", true},
        {"(020) 7946 0958", true},
        {"+44-20-7946-0958", true},
        {std::string(InviteText::kMaximumTelephoneLength, '5'), true},
        {std::string("555\0"
                     "1234\u202E567",
                     14),
         false}, // a NUL and a right-to-left override
        {"5551234\u202E567", false},
        {std::string("5551234567\0", 11), false},
        {"555-CALL-NOW", false},
        {"555.123.4567", false},
        {"555,1234567", false},
        {"555\t1234567", false},
        {"\u0665\u0665\u0665\u0661\u0662\u0663\u0664", false}, // digits of another script
        {"\uFF15\uFF15\uFF15\uFF11\uFF12\uFF13\uFF14", false}, // full-width digits
        {"(+) -- ()", false},                                  // no digit at all
        {std::string(InviteText::kMaximumTelephoneLength + 1, '5'), false},
    };
    nlohmann::json book = nlohmann::json::array();
    for (std::size_t i = 0; i < cases.size(); ++i)
        book.push_back({{"first", "P" + std::to_string(100 + i)},
                        {"phones", {{{"label", "mobile"}, {"number", cases[i].number}}}}});
    std::string problem;
    std::optional<std::vector<AddressBookPerson>> people = AddressBook::parse(book.dump(), &problem);
    ASSERT_TRUE(people) << problem;
    ContactsPickerModel model;
    LogCapture log;
    model.setPeople(*people);
    // Rows keep the number as the book writes it, punctuation included. std::string compares its
    // whole length, so a number with a NUL inside cannot pass for its first part.
    std::set<std::string> offered;
    for (const ContactsPickerModel::Row& row : model.rows())
        offered.insert(row.telephone);
    std::size_t refused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(offered.count(c.number), c.offered ? 1u : 0u) << nlohmann::json(c.number).dump();
        refused += c.offered ? 0 : 1;
    }
    // Eleven of the sixteen numbers are refused, and a single line has to give that count.
    EXPECT_EQ(log.linesAt(LogLevel::Warning).size(), 1u) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Contacts: " + std::to_string(refused) + " numbers"))
        << log.text();
}

TEST(ContactsPickerModelTest, ShortAndInvitedNumbersCannotBeChosen) {
    ContactsPickerModel model;
    model.setBlocked({"5551234567"});
    struct Case {
        const char* number;
        bool valid;
    };
    // Six digits are enough and five are not. Without its punctuation (555) 123-4567 is the
    // blocked number, while +15551234567 differs from it by the leading +1.
    for (const Case& c : {Case{"12345", false}, Case{"123456", true}, Case{"-1", false},
                          Case{"(555) 123-4567", false}, Case{"+15551234567", true}})
        EXPECT_EQ(model.isValidNumber(c.number), c.valid) << c.number;
}

TEST(ContactsPickerModelTest, ProgressNeedsFiveForDoneAndShowsTheBonusTexts) {
    struct Case {
        int level;
        const char* message;
        bool done;
        int step;
        int pulsing;
    };
    // Done comes on at 5 and stays on. The hint shows one short of each bonus, at 4 and at 9. The
    // highlighted step stops at 10, so level 12 still gives 10.
    std::vector<Case> cases = {{0, "", false, 0, 0},
                               {4, "Just one more...", false, 4, 0},
                               {5, "Bonus 62", true, 5, 1},
                               {9, "Just one more...", true, 9, 1},
                               {12, "Bonus 125", true, 10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ContactsPickerModel::Progress progress =
            ContactsPickerModel::progressFor(c.level, "Bonus 62", "Bonus 125");
        EXPECT_EQ(progress.message, c.message);
        EXPECT_EQ(progress.doneEnabled, c.done);
        EXPECT_EQ(progress.highlightedStep, c.step);
        EXPECT_EQ(progress.pulsingBonus, c.pulsing);
    }
}

TEST(ContactsPickerModelTest, TheSelect50TitleCountsAllOrFiftyNumbers) {
    auto peopleOf = [](int count) {
        std::vector<AddressBookPerson> people;
        for (int i = 0; i < count; ++i)
            people.push_back(
                {"P" + std::to_string(i), "", {{"mobile", "55500" + std::to_string(10000 + i)}}});
        return people;
    };
    ContactsPickerModel model;
    model.setPeople(peopleOf(30));
    // 30 people x 2.5 coins make 75. With 80 people the count is held at 50, and 50 x 2.5 makes
    // 125.
    EXPECT_EQ(model.select50Label("Invite %@ (%d coins)", 2.5f), "Invite all (75 coins)");
    model.setPeople(peopleOf(80));
    EXPECT_EQ(model.select50Label("Invite %@ (%d coins)", 2.5f), "Invite 50 (125 coins)");
    // The label is data: a stray placeholder is printed, never interpreted.
    EXPECT_EQ(model.select50Label("%@ %d %s%n", 1), "50 50 %s%n");
}

TEST(ContactsPickerModelTest, PickingFiftyAddsTheMissingRowsAndSkipsInvitedOnes) {
    std::vector<AddressBookPerson> people;
    for (int i = 0; i < 60; ++i)
        people.push_back({"P" + std::to_string(i), "", {{"mobile", "55500" + std::to_string(10000 + i)}}});
    ContactsPickerModel model;
    model.setPeople(people);
    model.setBlocked({"5550010003"});
    // Runs on the count and not on the index, so a row that a toggle leaves unchosen costs only
    // one more step.
    for (std::size_t i = 0; model.count() < 48; ++i)
        model.toggle(i);
    std::vector<std::size_t> picked = model.pickUpTo50(counting());
    ASSERT_EQ(picked.size(), 2u);
    for (std::size_t index : picked) {
        EXPECT_FALSE(model.rows()[index].checked);
        EXPECT_NE(model.rows()[index].telephone, "5550010003");
    }
    for (std::size_t index : picked)
        model.toggle(index);
    EXPECT_TRUE(model.pickUpTo50(counting()).empty());
}

// Picking 50 in a long address book: the rows fall into place one draw at a time, and the
// drawing stops with the last row needed. The picks are those of shuffling every row first.
TEST(ContactsPickerModelTest, PickingFiftyDrawsOnlyUntilItHasChosenEnough) {
    std::vector<AddressBookPerson> people;
    for (int i = 0; i < 5000; ++i)
        people.push_back({"P" + std::to_string(i), "", {{"mobile", "555" + std::to_string(1000000 + i)}}});
    ContactsPickerModel model;
    model.setPeople(people);
    std::vector<std::string> invited;
    for (int i = 0; i < 5000; i += 2)
        invited.push_back("555" + std::to_string(1000000 + i));
    model.setBlocked(invited);
    model.toggle(1);

    // What shuffling every row, then taking the first 49 that can be chosen, would give.
    std::vector<std::size_t> order;
    for (const auto& section : model.sections())
        order.insert(order.end(), section.rows.begin(), section.rows.end());
    std::function<uint32_t()> draw = counting();
    // Step i swaps a row from place i or later into place i, and no later step touches that place
    // again. The front is therefore final after each draw, and stopping early gives the same picks
    // as the full shuffle. At the last row the modulus is 1 and the row stays.
    for (std::size_t i = 0; i < order.size(); ++i)
        std::swap(order[i], order[i + draw() % (order.size() - i)]);
    std::vector<std::size_t> expected;
    std::size_t looked = 0; // rows up to the last one taken
    // Rows passed over are counted too, as each cost a draw. Every second number is invited, so 49
    // picks take about 98 looks.
    while (expected.size() < 49) {
        const std::size_t index = order[looked++];
        if (!model.rows()[index].checked && model.isSelectable(model.rows()[index]))
            expected.push_back(index);
    }

    int draws = 0;
    // A fresh counting() starts from 7 as draw did above, so both shuffles see the same sequence.
    std::vector<std::size_t> picked = model.pickUpTo50([&draws, next = counting()] {
        ++draws;
        return next();
    });
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(draws, int(looked)) << "one draw for each row looked at, not for each of the 5000";
    EXPECT_LT(looked, 500u);
}

TEST(InviteTextTest, TelephoneNumbersLoseTheirPunctuationButKeepAPlus) {
    EXPECT_EQ(InviteText::reformatTelephone("(555) 123-4567"), "5551234567");
    EXPECT_EQ(InviteText::reformatTelephone("+1 (555) 123-4567"), "+15551234567");
    EXPECT_TRUE(InviteText::isDigitString("100004"));
    // The empty string is no digit string either. The slash stands just before 0 in ASCII and
    // tests the lower edge of the range.
    for (const char* bad : {"", "12a", "1/2", "me", "1 2"})
        EXPECT_FALSE(InviteText::isDigitString(bad)) << bad;
}
} // namespace
