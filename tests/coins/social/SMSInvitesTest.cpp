/*
 * Runs the text message invitation from a fake address book through the picker and the message
 * composer to the delegate that hears the outcome. Each fixture test writes a small book as JSON,
 * opens the picker through the manager or builds it directly, and moves time on by pumping frames,
 * since answers and contact lists reach the main thread through its queue. A recording delegate
 * keeps the reward counts and the saved dictionary, so a second showing in the same test sees the
 * numbers already sent. Authorization and the book's file belong to a shared address book, so
 * tests set what they need before showing anything.
 */
#include "SocialFixture.h"
#include "coins/social/SMSManager.h"
#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "platform/invites/AddressBook.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIWindow.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <thread>

using namespace pello;

namespace {
// Records what the manager reports instead of acting on it. The saved dictionary is handed back on
// the next load, which is how one test can play two visits; until something is saved, loading
// gives a null reference.
class Module : public SMSDelegate {
  public:
    std::vector<int> rewarded;
    int withoutReward = 0;
    Ref<Dictionary> stored;
    // Thread of the latest exit call, compared with the test's own thread to show that the
    // delegate is told on the main thread.
    std::thread::id toldOn;
    void handleSMSExitWithReward(int numberSent) override {
        rewarded.push_back(numberSent);
        toldOn = std::this_thread::get_id();
    }
    void handleSMSExitWithoutReward() override {
        ++withoutReward;
        toldOn = std::this_thread::get_id();
    }
    void saveDataForTheSMSManager(Dictionary* data) override { stored = Ref<Dictionary>(data); }
    Ref<Dictionary> loadDataForTheSMSManager() override { return stored; }
};

class SMSInvitesTest : public SocialFixture {
  protected:
    // Builds a book of eleven people with one number each, ten of which can be invited: Anna, Ben
    // and the eight Cals. The expected counts and bonuses below rest on these ten.
    void SetUp() override {
        SocialFixture::SetUp();
        setenv("PELLO_SYSVERSION", "6.1", 1);
        nlohmann::json book = nlohmann::json::array();
        // The only entry with a last name, so its row reads "Anna Lee". The brackets, space and
        // dash check that punctuation is dropped: the number is sent as "5551234567".
        book.push_back({{"first", "Anna"},
                        {"last", "Lee"},
                        {"phones", {{{"label", "mobile"}, {"number", "(555) 123-4567"}}}}});
        // Without a last name the row's name keeps its trailing space, "Ben ". The leading plus
        // survives the cleaning: "+15550001111".
        book.push_back(
            {{"first", "Ben"}, {"phones", {{{"label", "iPhone"}, {"number", "+1 555 000 1111"}}}}});
        for (int i = 0; i < 8; ++i)
            book.push_back({{"first", "Cal" + std::to_string(i)},
                            {"phones", {{{"label", "home"}, {"number", "55577700" + std::to_string(i)}}}}});
        // Five characters are too few for a number to be selectable, so Dot is the entry that must
        // never be counted.
        book.push_back({{"first", "Dot"}, {"phones", {{{"label", "mobile"}, {"number", "12345"}}}}});
        ASSERT_TRUE(FileUtils::writeFileAtomically(home_.file("book.json"), book.dump()));
        AddressBook::shared()->setFile(home_.file("book.json"));
        manager = SMSManager::create(&module);
        // With 12.5 coins a head, five invitations give 62 and ten give 125, the figures the tests
        // look for in the formatted texts.
        invitation = {"%@",  "Run with me!", "Bonus %d",        "Big bonus %d",
                      12.5f, "Contacts",     "Invite %@ for %d"};
    }
    // The environment belongs to the whole process, so the variable is removed lest the tests that
    // follow inherit it.
    void TearDown() override {
        unsetenv("PELLO_SYSVERSION");
        SocialFixture::TearDown();
    }
    void show() { manager->showWithParent(UIWindow::keyWindow()->rootViewController(), invitation); }
    // The picker the manager shows, once it has its contacts (read on the address book's thread).
    Kerrowpick* shownPicker() {
        // Gives null both when the manager has no picker and when the reading does not end before
        // the deadline, so callers assert on the result before using it.
        Kerrowpick* picker = manager->controller();
        if (picker && !runUntil([picker] { return !picker->isReadingContacts(); })) return nullptr;
        return picker;
    }
    // Selects the rows of these names.
    void choose(Kerrowpick* picker, const std::vector<std::string>& names) {
        // Goes through every section for each name and taps each row that matches exactly. A name
        // that matches nothing is passed over silently, so callers check the model's count
        // afterwards.
        for (const std::string& name : names)
            for (std::size_t s = 0; s < picker->sections().size(); ++s)
                for (std::size_t r = 0; r < picker->sections()[s].rows.size(); ++r)
                    if (picker->sections()[s].rows[r].name == name) picker->tapRow(int(s), int(r));
    }

    // Declared before the manager, which holds its address: members are destroyed in reverse
    // order, so the delegate outlives the fixture's reference to the manager.
    Module module;
    Ref<SMSManager> manager;
    SMSInvitation invitation;
};

TEST_F(SMSInvitesTest, BonusTextsCountFiveAndTenNumbers) {
    // 5 x 12.5 is 62.5 and must read 62, not 63; 10 x 12.5 is exactly 125.
    EXPECT_EQ(SMSManager::bonusMessage("Bonus %d", 12.5f, 5), "Bonus 62");
    EXPECT_EQ(SMSManager::bonusMessage("Bonus %d", 12.5f, 10), "Bonus 125");
}

TEST_F(SMSInvitesTest, OnlyAPhoneSendsTextMessages) {
    for (const char* machine : {"iPod4,1", "iPad3,4"}) {
        setenv("PELLO_MACHINE", machine, 1);
        EXPECT_FALSE(SMSManager::canDeviceSendSMS()) << machine;
    }
    setenv("PELLO_MACHINE", "iPhone5,2", 1);
    EXPECT_TRUE(SMSManager::canDeviceSendSMS());
    // Cleared here because the fixture's teardown removes only the system version.
    unsetenv("PELLO_MACHINE");
}

TEST_F(SMSInvitesTest, ARefusedAddressBookShowsTheAlertAndTellsTheModuleOnce) {
    struct Case {
        int status;
        bool asks;
    };
    for (const Case& c : {Case{AddressBook::NotDetermined, true}, Case{AddressBook::Denied, false},
                          Case{AddressBook::Restricted, false}}) {
        SCOPED_TRACE(c.status);
        // One delegate serves all three cases, so the count restarts to make the later check of 1
        // hold for each case alone.
        module.withoutReward = 0;
        AddressBook::shared()->setAuthorizationStatus(c.status);
        AddressBook::shared()->setRequestAnswer(false);
        show();
        ASSERT_TRUE(runUntil([] { return UIAlertView::topmostAlert() != nullptr; }));
        EXPECT_EQ(UIAlertView::topmostAlert()->title(), "No permission to show contacts!");
        // While the alert is still up the module has heard nothing; pressing the button is what
        // leads to the report.
        EXPECT_EQ(module.withoutReward, 0);
        UIAlertView::topmostAlert()->pressButtonAtIndex(0);
        // Settling also runs thirty extra frames, which gives a mistaken second report time to
        // arrive before the count is compared with 1.
        ASSERT_TRUE(settle());
        EXPECT_EQ(module.withoutReward, 1);
        EXPECT_EQ(module.toldOn, std::this_thread::get_id());
        EXPECT_EQ(manager->controller(), nullptr);
        // Waits for the worker threads to end before the next case changes the shared address
        // book's status.
        AddressBook::shared()->joinWorkers();
    }
}

TEST_F(SMSInvitesTest, AGrantedRequestShowsThePickerFromTheMainThread) {
    // With no answer set, the request stays open until the test answers it, so the moments before
    // and after can be checked apart.
    AddressBook::shared()->setRequestAnswer(std::nullopt);
    show();
    ASSERT_TRUE(AddressBook::shared()->hasPendingRequest());
    ASSERT_TRUE(AddressBook::shared()->answerPendingRequest(true));
    // Once the workers are joined the answer has been given, yet no frame has pumped the main
    // queue. That makes the null check below independent of thread timing.
    AddressBook::shared()->joinWorkers();
    EXPECT_EQ(manager->controller(), nullptr) << "the worker's answer waits for the main queue";
    frames(1);
    ASSERT_NE(manager->controller(), nullptr);
    ASSERT_NE(shownPicker(), nullptr);
    // There are more sections than the eleven people, so sections without rows are kept in the
    // list.
    EXPECT_EQ(manager->controller()->sections().size(), 27u);
}

TEST_F(SMSInvitesTest, SendingCountsTheRecipientsReallySentAndStoresThemPlain) {
    AddressBook::shared()->setAuthorizationStatus(AddressBook::Authorized);
    show();
    Kerrowpick* picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    // 125 is 10 x 12.5: the offer counts the selectable numbers, not all eleven in the book.
    EXPECT_EQ(picker->select50Title(), "Invite all for 125");
    // Names without a last name need their trailing space here, or no row would match.
    choose(picker, {"Anna Lee", "Ben ", "Cal0 ", "Cal1 ", "Dot "});
    EXPECT_EQ(picker->model().count(), 4) << "a number of 5 characters is never chosen";
    // Four chosen is one short of the first bonus at five, and Done stays disabled until that
    // fifth number is picked.
    EXPECT_EQ(picker->progress().message, "Just one more...");
    EXPECT_FALSE(picker->isDoneEnabled());
    choose(picker, {"Cal2 "});
    EXPECT_EQ(picker->progress().message, "Bonus 62");
    ASSERT_TRUE(picker->isDoneEnabled());
    picker->pressDone();
    ASSERT_TRUE(runUntil([] { return MFMessageComposeViewController::topmost() != nullptr; }));
    MFMessageComposeViewController* composer = MFMessageComposeViewController::topmost();
    EXPECT_EQ(composer->recipients(), (std::vector<std::string>{"5551234567", "+15550001111", "555777000",
                                                                "555777001", "555777002"}));
    EXPECT_EQ(composer->body(), "Run with me!");

    // Cancelled: back to the picker with its selection; nothing told.
    composer->cancel();
    // Lets the cancelled composer close and anything it queued run, so the checks below see the
    // final state.
    ASSERT_TRUE(settle());
    EXPECT_EQ(MFMessageComposeViewController::topmost(), nullptr);
    // The same picker object must still be shown, since the selection of five lives in its model.
    ASSERT_EQ(manager->controller(), picker);
    EXPECT_EQ(picker->model().count(), 5);
    EXPECT_TRUE(module.rewarded.empty());

    picker->pressDone();
    ASSERT_TRUE(runUntil([] { return MFMessageComposeViewController::topmost() != nullptr; }));
    // The composer is fetched again because the cancelled one has been closed and its pointer must
    // not be reused.
    composer = MFMessageComposeViewController::topmost();
    // Index 4 is the last of five recipients, "555777002". The composer's final list then differs
    // from the picker's selection, and the reward must follow the composer: 4, not 5.
    ASSERT_TRUE(composer->removeRecipientAtIndex(4));
    ASSERT_TRUE(composer->send());
    ASSERT_TRUE(settle());
    EXPECT_EQ(module.rewarded, std::vector<int>{4}) << "the player took one recipient off";
    ASSERT_TRUE(module.stored);
    Array* sent = module.stored->arrayForKey(SMSManager::kSentNumbersKey);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->count(), 4u);
    EXPECT_EQ(sent->at(0), Value("5551234567"));
    std::vector<nlohmann::json> outbox = journal("sms-outbox");
    auto send = std::find_if(outbox.begin(), outbox.end(),
                             [](const nlohmann::json& line) { return line["call"] == "send"; });
    ASSERT_NE(send, outbox.end());
    EXPECT_EQ((*send)["recipients"].size(), 4u);

    // Next time the numbers sent show as invited and cannot be chosen again.
    show();
    ASSERT_TRUE(settle());
    Kerrowpick* again = shownPicker();
    ASSERT_NE(again, nullptr);
    choose(again, {"Anna Lee"});
    // Anna's number came back through the saved dictionary, so tapping her row leaves the
    // selection empty.
    EXPECT_EQ(again->model().count(), 0);
}

TEST_F(SMSInvitesTest, AFailedMessageEndsWithoutRewardAndStoresNothing) {
    AddressBook::shared()->setAuthorizationStatus(AddressBook::Authorized);
    show();
    Kerrowpick* picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    // The selection is made behind the loading cover and not within this call, so the count is
    // read only after loading ends.
    picker->pressSelect50();
    EXPECT_TRUE(picker->isLoading());
    ASSERT_TRUE(runUntil([&] { return !picker->isLoading(); }));
    EXPECT_EQ(picker->model().count(), 10) << "every selectable number";
    picker->pressDone();
    ASSERT_TRUE(runUntil([] { return MFMessageComposeViewController::topmost() != nullptr; }));
    MFMessageComposeViewController::topmost()->fail();
    ASSERT_TRUE(settle());
    EXPECT_EQ(module.withoutReward, 1);
    EXPECT_TRUE(module.rewarded.empty());
    // Two outcomes are accepted: no dictionary saved at all, or one saved without the list of sent
    // numbers.
    EXPECT_FALSE(module.stored && module.stored->contains(SMSManager::kSentNumbersKey));
}
// The numbers invited are a list kept from the address book: bounded, the first invited out first.
TEST_F(SMSInvitesTest, TheInvitedNumbersKeepTheNewestAndForgetTheFirstInvited) {
    AddressBook::shared()->setAuthorizationStatus(AddressBook::Authorized);
    // Fills the list to its limit with distinct numbers from "1000100000" upwards, none of them in
    // the book, so each of the ten sent later needs room.
    Ref<Array> earlier = Array::create();
    for (std::size_t i = 0; i < SMSManager::kMaximumSentNumbers; ++i)
        earlier->add("1000" + std::to_string(100000 + i));
    // Must be in place before the picker is shown, because the earlier numbers are read from the
    // delegate's data.
    module.stored = Dictionary::create();
    module.stored->set(SMSManager::kSentNumbersKey, earlier);
    show();
    Kerrowpick* picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    picker->pressSelect50();
    ASSERT_TRUE(runUntil([&] { return !picker->isLoading(); }));
    ASSERT_EQ(picker->model().count(), 10);
    picker->pressDone();
    ASSERT_TRUE(runUntil([] { return MFMessageComposeViewController::topmost() != nullptr; }));
    ASSERT_TRUE(MFMessageComposeViewController::topmost()->send());
    ASSERT_TRUE(settle());

    Array* sent = module.stored->arrayForKey(SMSManager::kSentNumbersKey);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->count(), SMSManager::kMaximumSentNumbers);
    // Ten new numbers push out indexes 0 to 9, so the number made with i = 10 is now first.
    EXPECT_EQ(sent->at(0), Value("1000100010")) << "the ten invited first are forgotten";
    // The last earlier number sits just before the ten new ones. The literal fits a limit of 5000:
    // index 4989 holds the number made with i = 4999. Changing the limit means changing this text.
    EXPECT_EQ(sent->at(SMSManager::kMaximumSentNumbers - 11), Value("1000104999"));
    // Collected in a set because only membership of the last ten places matters here, not their
    // order.
    std::set<std::string> newest;
    for (std::size_t i = SMSManager::kMaximumSentNumbers - 10; i < SMSManager::kMaximumSentNumbers; ++i)
        newest.insert(sent->at(i).stringValue());
    EXPECT_TRUE(newest.count("5551234567") && newest.count("+15550001111"))
        << "the numbers just sent are kept";
}

TEST_F(SMSInvitesTest, ABookWithNobodyToInviteSaysSoAndOffersNoEmptyButton) {
    AddressBook::shared()->setAuthorizationStatus(AddressBook::Authorized);
    // The numbers of the fixture's book above 5 characters, as the sent list keeps them.
    std::vector<std::string> everyNumber = {"5551234567", "+15550001111"};
    for (int i = 0; i < 8; ++i)
        everyNumber.push_back("55577700" + std::to_string(i));
    struct Case {
        const char* name;
        const char* book; // nothing: the fixture's
        std::vector<std::string> invited;
        std::size_t sections;
        bool saysNobody, offersSelect50;
    };
    // The third case separates two states: with everyone invited the people are still listed, so
    // no empty text appears, but the button for inviting all has nobody left to offer.
    const Case cases[] = {
        {"an empty address book", "[]", {}, 0, true, false},
        {"people without a number", R"([{"first":"Anna","phones":[]},{"first":"Ben"}])", {}, 0, true, false},
        {"everyone invited already", nullptr, everyNumber, 27, false, false},
        {"people to invite", nullptr, {}, 27, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.book) {
            // A second file is used so that book.json stays intact for the cases that go back to
            // it.
            ASSERT_TRUE(FileUtils::writeFileAtomically(home_.file("other.json"), c.book));
            AddressBook::shared()->setFile(home_.file("other.json"));
        } else {
            AddressBook::shared()->setFile(home_.file("book.json"));
        }
        Ref<Kerrowpick> picker = Kerrowpick::create("CoinsServiceResourcesHD.bundle/%@");
        picker->setSendTo50BonusRatio(12.5f);
        picker->setSelect50ButtonLabelFormat("Send to %@ for %@ coins");
        // Blocked numbers are set before viewDidLoad, which starts the reading.
        picker->setBlockedNumbers(c.invited);
        picker->viewDidLoad();
        ASSERT_TRUE(runUntil([&] { return !picker->isReadingContacts(); }));
        EXPECT_EQ(picker->sections().size(), c.sections);
        EXPECT_EQ(picker->sectionIndex().size(), c.sections);
        EXPECT_EQ(picker->emptyText(), c.saysNobody ? Kerrowpick::kNoContactsText : "");
        EXPECT_EQ(picker->showsSelect50(), c.offersSelect50) << picker->select50Title();
        EXPECT_FALSE(picker->isDoneEnabled());
    }
}

} // namespace

// The address book is read, checked and sorted on its own reading thread while the picker shows
// its loading cover; the main thread only takes the finished list over. The reading thread is
// held busy here, so that the picker's reading waits behind it whatever the machine's pace.
TEST_F(SMSInvitesTest, TheContactsAreReadOffTheMainThreadBehindTheLoadingCover) {
    // Names are out of order so that the sorted result proves something, and the three share one
    // number to show that equal numbers still get a row each.
    nlohmann::json book = nlohmann::json::array();
    for (const char* name : {"Zoe", "Anna", "Mia"})
        book.push_back({{"first", name}, {"phones", {{{"label", "mobile"}, {"number", "555 010 0001"}}}}});
    // Letters make this number unacceptable. Its refusal is logged, and that log line reveals
    // which thread did the checking.
    book.push_back({{"first", "Rex"}, {"phones", {{{"label", "mobile"}, {"number", "555-CALL-REX"}}}}});
    ASSERT_TRUE(FileUtils::writeFileAtomically(home_.file("threads.json"), book.dump()));
    AddressBook::shared()->setFile(home_.file("threads.json"));
    ASSERT_TRUE(settle());
    // Holds the reading thread busy until released (at the latest when it goes).
    struct ReaderHold {
        std::promise<void> release;
        // Queues a job that blocks the reading thread on a shared future. The job ignores its stop
        // request, so only the release ends it.
        ReaderHold() {
            AddressBook::shared()->runOnReader(
                [held = release.get_future().share()](const AddressBook::StopRequest&) { held.wait(); });
        }
        // Releasing here keeps the reading thread from staying blocked when a failed assertion
        // leaves the test early.
        ~ReaderHold() { let(); }
        void let() {
            // Setting a promise twice throws, so the flag lets an explicit release be followed by
            // the destructor's.
            if (!released) release.set_value();
            released = true;
        }
        bool released = false;
    };
    auto makePicker = [] {
        Ref<Kerrowpick> picker = Kerrowpick::create("CoinsServiceResourcesHD.bundle/%@");
        picker->setSendTo50BonusRatio(12.5f);
        picker->setSelect50ButtonLabelFormat("Send to %@ for %@ coins");
        return picker;
    };
    // Where each refusal of a number was said: the check runs where the book is read.
    struct RefusalsSaid {
        // One entry for each refusal logged, true if it was said on the reading thread. The lambda
        // captures this object, so the former sink is put back before the object goes.
        std::vector<bool> onReader;
        Log::Sink previous;
        RefusalsSaid() {
            previous = Log::setSink([this](const Log::Line& line) {
                if (line.text.find("not offered") != std::string::npos)
                    onReader.push_back(AddressBook::shared()->isReaderThread());
            });
        }
        ~RefusalsSaid() { Log::setSink(std::move(previous)); }
    } said;

    // Must come before viewDidLoad so that the blocking job is ahead of the picker's reading in
    // the queue.
    auto hold = std::make_unique<ReaderHold>();
    Ref<Kerrowpick> picker = makePicker();
    picker->viewDidLoad();
    EXPECT_TRUE(picker->isReadingContacts());
    EXPECT_TRUE(picker->isLoading()) << "the cover shows while the book is read";
    EXPECT_TRUE(picker->model().rows().empty()) << "nothing read on the calling thread";
    EXPECT_TRUE(picker->sections().empty());
    EXPECT_FALSE(picker->showsSelect50());
    picker->pressSelect50();
    // A few frames give a selection that wrongly ran on the empty list the chance to end the
    // loading state.
    frames(3);
    EXPECT_TRUE(picker->isLoading()) << "picking 50 waits for the list";
    hold->let();
    ASSERT_TRUE(runUntil([&] { return !picker->isReadingContacts(); }));
    EXPECT_FALSE(picker->isLoading());
    ASSERT_EQ(picker->sections().size(), 27u);
    std::vector<std::string> names;
    for (const PickerSection& section : picker->sections())
        for (const PickerRow& row : section.rows)
            names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Anna ", "Mia ", "Zoe "}));
    // 3 x 12.5 is 37.5, shown as 37; Rex is not counted.
    EXPECT_EQ(picker->select50Title(), "Send to all for 37 coins");
    EXPECT_TRUE(picker->showsSelect50());
    EXPECT_EQ(said.onReader, std::vector<bool>{true});

    // A picker closed while its book waits to be read: the reading stops, nothing comes back.
    hold = std::make_unique<ReaderHold>();
    Ref<Kerrowpick> closed = makePicker();
    closed->viewDidLoad();
    // Drops the test's reference while the reading is still queued behind the hold; releasing the
    // hold first would let the reading run with the picker open.
    closed = nullptr;
    hold->let();
    // After the join no reader can still post, so the empty main queue is a final answer.
    AddressBook::shared()->joinWorkers();
    EXPECT_EQ(MainQueue::pending(), 0u);
    // The book still holds Rex, so a second reading would have logged a second refusal.
    EXPECT_EQ(said.onReader.size(), 1u) << "the closed picker's book was not checked";
}
