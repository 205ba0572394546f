/*
 * Runs the free-coins module together with the real social managers, from a button or an opening
 * of the panel to the reward the host is told of. The fixture registers the managers with the
 * gateway and writes an address book; each test then sets up and starts the shared module with a
 * recording host. Whatever the module should find from an earlier launch, such as a cached token
 * or saved invite lists, has to be in place before the setup. Results are read from the host's
 * calls, the alerts shown and the saved dictionary.
 */
#include "FreeCoinsTestSupport.h"
#include "SocialFixture.h"
#include "coins/social/FBInvitesManager.h"
#include "coins/social/FacebookInviteTracker.h"
#include "coins/social/Kerrowpick.h"
#include "coins/social/SocialManagersGateway.h"
#include "foundation/storage/FileUtils.h"
#include "platform/invites/AddressBook.h"
#include "platform/invites/InviteCommands.h"
#include "platform/invites/MessageComposer.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"

#include <cstdlib>

namespace {
// The free-coins module with the real social managers behind its gateway, acted on through the
// control lines a window test sends.
class FreeCoinsSocialFlowTest : public SocialFixture {
  protected:
    void SetUp() override {
        SocialFixture::SetUp();
        setenv("PELLO_MACHINE", "iPhone5,2", 1);
        setenv("PELLO_SYSVERSION", "6.1", 1);
        // Puts the real managers behind the gateway; TearDown takes the factory out again so that
        // later tests don't inherit them.
        pello::registerSocialManagers();
        nlohmann::json book = nlohmann::json::array();
        // Seven contacts from "Ann" to "Gnn", each with a different initial and one mobile number,
        // so the picker can list them in separate sections.
        for (int i = 0; i < 7; ++i)
            book.push_back(
                {{"first", std::string(1, char('A' + i)) + "nn"},
                 {"phones", {{{"label", "mobile"}, {"number", "(555) 200-100" + std::to_string(i)}}}}});
        ASSERT_TRUE(FileUtils::writeFileAtomically(home_.file("book.json"), book.dump()));
        AddressBook::shared()->setFile(home_.file("book.json"));
    }
    void TearDown() override {
        pello::SocialGateway::setFactory(nullptr);
        unsetenv("PELLO_MACHINE");
        unsetenv("PELLO_SYSVERSION");
        SocialFixture::TearDown();
    }
    AutoreleasePool pool;
    coins_test::RecordingHost host;
};

TEST_F(FreeCoinsSocialFlowTest, AnSmsInviteFromTheSheetToTheComposerPaysForTheNumbersSent) {
    pello::SimpleFreeCoinsManagerImpl* module = pello::SimpleFreeCoinsManagerImpl::sharedInstance();
    ASSERT_TRUE(module->setup(&host, coins_test::configuration().get(), Array::create().get(), nullptr));
    ASSERT_TRUE(module->start());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(module->smsEnabled());

    module->sendInvitesButtonHandler();
    UIActionSheet* sheet =
        dynamic_cast<UIActionSheet*>(ModalButtonsView::topmost(ModalButtonsView::Style::Sheet));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->buttonTitleAtIndex(1), "SMS");
    sheet->pressButtonAtIndex(1);
    // The first request for the address book: granted on the worker thread, then the picker.
    ASSERT_TRUE(runUntil([] { return PickerViewController::topmost() != nullptr; }));
    auto* picker = dynamic_cast<pello::Kerrowpick*>(PickerViewController::topmost());
    ASSERT_NE(picker, nullptr);
    // The picker is on screen before its contacts are read, and taps sent earlier would find no
    // rows to choose.
    ASSERT_TRUE(runUntil([picker] { return !picker->isReadingContacts(); }));
    // Taps the first row in each of sections 0 to 4, which chooses five of the seven contacts.
    for (int section = 0; section < 5; ++section)
        ASSERT_TRUE(InviteCommands::run("picker", "tap " + std::to_string(section) + " 0"));
    ASSERT_TRUE(InviteCommands::run("picker", "done"));
    ASSERT_TRUE(runUntil([] { return MFMessageComposeViewController::topmost() != nullptr; }));
    EXPECT_EQ(MFMessageComposeViewController::topmost()->recipients().size(), 5u);
    EXPECT_EQ(MFMessageComposeViewController::topmost()->body(), "Run with me");
    ASSERT_TRUE(InviteCommands::run("composer", "send"));
    ASSERT_TRUE(settle());
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "sms 5");
    // The host's smsAnswer is left at -1, so the configured 20 coins pass through unchanged: 5
    // numbers times 20 make 100.
    EXPECT_EQ(module->earningsSum(), 100) << "20 coins for each number sent";
    EXPECT_EQ(PickerViewController::topmost(), nullptr);
}

TEST_F(FreeCoinsSocialFlowTest, EveryOpeningOfThePanelPaysForTheInvitedFriendsFoundPlayingSinceTheLast) {
    // A player logged in before: the session comes back from the token cache.
    nlohmann::json cache = {{"appID", "1234"}, {"accessToken", "Tcached"}, {"expirationDate", 4.0e9}};
    Paths::createDirectories(Paths::userData());
    ASSERT_TRUE(FileUtils::writeFileAtomically(SocialSession::tokenCachePath(), cache.dump()));
    // Friends 601 to 603 are reported as having the game; 604 has no installed field and stands
    // for a friend who does not play yet.
    ASSERT_TRUE(MakerdServer::shared().setScenario(R"({"answers":[
        {"host":"graph","path":"601","json":{"installed":true,"name":"Ann"}},
        {"host":"graph","path":"602","json":{"installed":true,"name":"Ben"}},
        {"host":"graph","path":"603","json":{"installed":true,"name":"Cy"}},
        {"host":"graph","path":"604","json":{"name":"Dee"}}]})"));
    pello::SimpleFreeCoinsManagerImpl* module = pello::SimpleFreeCoinsManagerImpl::sharedInstance();
    ASSERT_TRUE(module->setup(&host, coins_test::configuration().get(), Array::create().get(), nullptr));
    ASSERT_TRUE(module->start());
    ASSERT_TRUE(settle());
    auto paid = [&] {
        std::vector<std::string> invites;
        // The host's list also holds other kinds of calls, so only those that begin with "invites
        // " are counted as payments for friends.
        for (const std::string& call : host.calls)
            if (call.rfind("invites ", 0) == 0) invites.push_back(call);
        return invites;
    };
    std::size_t alerts = 0;
    auto acceptanceAlert = [&] {
        std::string shown;
        // Presses the first button of one alert after another until none is left, and returns the
        // message about accepted invites if there was one, otherwise "". The message is read
        // before the press, which may close the alert.
        while (UIAlertView* alert = UIAlertView::topmostAlert()) {
            if (alert->message().find("accepted your invite") != std::string::npos) shown = alert->message();
            alert->pressButtonAtIndex(0);
            ++alerts;
        }
        return shown;
    };
    acceptanceAlert();
    ASSERT_TRUE(paid().empty()) << "nothing was pending at launch";

    // Each round: friends invited, then the panel opened and closed again in the same launch.
    const std::vector<std::vector<std::string>> rounds = {{"601", "604"}, {"602"}, {"603"}};
    const std::vector<std::string> found = {"Ann", "Ben", "Cy"};
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        SCOPED_TRACE(round);
        module->handleFBInvitesExitWithReward(rounds[round]);
        ASSERT_TRUE(settle());
        // Clears the alerts that belong to sending the invites, so that the one read after the
        // opening comes from the check itself.
        acceptanceAlert();
        module->show(nullptr);
        ASSERT_TRUE(settle());
        // One more payment for each round, and of one friend each time: a friend paid for in an
        // earlier round would raise the number in "invites 1" if counted again.
        ASSERT_EQ(paid().size(), round + 1) << "the opening checked the invitations";
        EXPECT_EQ(paid().back(), "invites 1");
        EXPECT_NE(acceptanceAlert().find(found[round]), std::string::npos);
        // The panel has to be closed for the next show to count as a new opening.
        module->hide();
    }
    // The friend who does not play yet stays pending; the others were paid once each.
    ASSERT_NE(module->savedDictionary(), nullptr);
    Dictionary* pending = module->savedDictionary()->dictionaryForKey("fbit");
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->keys(), std::vector<std::string>{"604"});
}

// A savegame whose invite lists are longer than they are kept, with entries that are no friend's
// identifier: the module's start trims both, the newest kept, and stores them again with the rest.
TEST_F(FreeCoinsSocialFlowTest, InviteListsLongerThanKeptAreTrimmedAtTheStartAndTheRestStays) {
    const std::size_t stored = 6000;
    auto id = [](std::size_t serial) { return std::to_string(100000 + serial); };
    Ref<Array> sent = Array::create();
    Ref<Dictionary> pending = Dictionary::create();
    for (std::size_t i = 0; i < stored; ++i) {
        sent->add(id(i));
        // The times rise with the serial number, so the entry with the highest serial is the
        // newest in the dictionary as it is in the array.
        pending->set(id(i), Value(1.7e9 + double(i)));
    }
    // Both bad entries look newer than the rest: they come last in the array, and 1.8e9 is later
    // than the highest real time, 1.7e9 plus 5999. Trimming by age alone would therefore keep
    // them, and the exact checks below would fail.
    for (const std::string& bad : {std::string(20000, '7'), std::string("abc")}) {
        sent->add(bad);
        pending->set(bad, Value(1.8e9));
    }
    host.saved = Dictionary::create(
        {{"HasLoggedOnFacebook", true},
         {"fbit", Value(pending)},
         {"fbinvitesmanager", Value(Dictionary::create({{"SENT_FBINVITE_IDS_KEY", Value(sent)}}))}});
    pello::SimpleFreeCoinsManagerImpl* module = pello::SimpleFreeCoinsManagerImpl::sharedInstance();
    ASSERT_TRUE(module->setup(&host, coins_test::configuration().get(), Array::create().get(), nullptr));
    ASSERT_TRUE(module->start());
    ASSERT_TRUE(settle());

    ASSERT_TRUE(host.saved);
    // A setting that has nothing to do with invites must survive when the trimmed lists are
    // stored.
    EXPECT_TRUE(host.saved->boolForKey("HasLoggedOnFacebook"));
    Dictionary* tracked = host.saved->dictionaryForKey("fbit");
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->count(), pello::FacebookInviteTracker::kMaximumPendingInvites);
    // Checks both sides of the cut. With a limit of K, serials 6000 - K to 5999 are kept, so 6000
    // - K - 1 is the newest one that must be gone.
    EXPECT_FALSE(tracked->contains(id(stored - pello::FacebookInviteTracker::kMaximumPendingInvites - 1)));
    EXPECT_TRUE(tracked->contains(id(stored - 1)));
    Dictionary* invites = host.saved->dictionaryForKey("fbinvitesmanager");
    ASSERT_NE(invites, nullptr);
    Array* list = invites->arrayForKey("SENT_FBINVITE_IDS_KEY");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), pello::FBInvitesManager::kMaximumSentIds);
    // The array keeps its order from oldest to newest: the first entry is the oldest kept, and the
    // last is the newest real identifier, not one of the bad ones added after it.
    EXPECT_EQ(list->at(0).stringValue(), id(stored - pello::FBInvitesManager::kMaximumSentIds));
    EXPECT_EQ(list->at(list->count() - 1).stringValue(), id(stored - 1));
}
} // namespace
