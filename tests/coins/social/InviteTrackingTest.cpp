/*
 * Follows friend invitations from the picker to the reward and the expiry, against the loopback
 * graph host. The manager shows the picker and the request dialog, reports the invited ids to its
 * delegate and keeps them as sent. The tracker dates ids and later asks the host about them:
 * friends who installed are paid, and old invitations expire. Both keep their data through Store,
 * which plays the savegame. The host's answers come later, so a test settles or runs until they
 * are in before it reads results.
 */
#include "SocialFixture.h"
#include "coins/social/FBInvitesManager.h"
#include "coins/social/FacebookInviteTracker.h"
#include "coins/social/InviteText.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "platform/invites/SocialDialog.h"
#include "platform/views/UIWindow.h"

using namespace pello;

namespace {
// One object serves both delegates. Saving keeps a reference to the dictionary handed in and
// loading gives the same object back, so what one tracker saved is what the next one starts from.
// A test can also put a dictionary in by hand to play an older savegame.
class Store : public FBITPersistenceDelegate, public FBInvitesDelegate {
  public:
    Ref<Dictionary> tracker;
    Ref<Dictionary> invites;
    // Each report adds one list, an empty one too, so back() is the outcome of the latest check.
    std::vector<std::vector<std::string>> expired;
    std::vector<std::vector<std::string>> rewarded;
    int withoutReward = 0;

    void saveDataForThisTracker(Dictionary* data, FacebookInviteTracker*) override {
        tracker = Ref<Dictionary>(data);
    }
    Ref<Dictionary> loadDataForThisTracker(FacebookInviteTracker*) override { return tracker; }
    void expiredInvitesForThisTracker(const std::vector<std::string>& ids, FacebookInviteTracker*) override {
        expired.push_back(ids);
    }
    void handleFBInvitesExitWithReward(const std::vector<std::string>& ids) override {
        rewarded.push_back(ids);
    }
    void handleFBInvitesExitWithoutReward() override { ++withoutReward; }
    void saveDataForTheFBInvitesManager(Dictionary* data) override { invites = Ref<Dictionary>(data); }
    Ref<Dictionary> loadDataForTheFBInvitesManager() override { return invites; }
};

class Results : public Object {
  public:
    std::vector<Value> received;
    SocialCallback callback() {
        return SocialCallback(this, [this](const SocialAnswer& answer) { received.push_back(answer.value); });
    }
};

class InviteTrackingTest : public SocialFixture {
  protected:
    void SetUp() override {
        SocialFixture::SetUp();
        nlohmann::json cache = {{"appID", "4242"}, {"accessToken", "Tcached"}, {"expirationDate", 4.0e9}};
        Paths::createDirectories(Paths::userData());
        // The token has to be in the cache before tryLoginWithoutUX looks for it: that login is
        // the silent one, with no dialog to fall back on.
        ASSERT_TRUE(FileUtils::writeFileAtomically(SocialSession::tokenCachePath(), cache.dump()));
        manager = FacebookManager::create("4242", "free", {});
        manager->tryLoginWithoutUX(SocialCallback(), SocialCallback());
        ASSERT_TRUE(settle());
        ASSERT_TRUE(manager->isLoggedIn());
        tracker = FacebookInviteTracker::create(manager.get(), &store);
        // The clock reads now at each call, so a test moves time by changing now and sets no new
        // clock.
        tracker->setClock([this] { return now; });
    }
    std::vector<std::size_t> connectionSizes() const {
        std::vector<std::size_t> sizes;
        for (const nlohmann::json& line : journal("social"))
            if (line.value("call", "") == "connection") sizes.push_back(line.value("requests", 0u));
        return sizes;
    }
    std::size_t installRequests() const {
        std::size_t count = 0;
        for (const nlohmann::json& request : graphRequests())
            if (parameter(request.value("query", ""), "fields") == "installed, name") ++count;
        return count;
    }

    // Declared before the manager and the tracker, so it is destroyed after them; the tracker is
    // handed a plain pointer to it.
    Store store;
    Ref<FacebookManager> manager;
    Ref<FacebookInviteTracker> tracker;
    Ref<Results> results = makeRef<Results>();
    double now = 1.7e9;
};

TEST_F(InviteTrackingTest, AnInvitationExpiresOneSecondAfterSevenDays) {
    tracker->trackTheseIds({"101", "102"});
    now += 1;
    tracker->trackTheseIds({"102"});
    ASSERT_TRUE(settle());
    ASSERT_TRUE(store.tracker);
    EXPECT_EQ(store.tracker->doubleForKey("102") - store.tracker->doubleForKey("101"), 1.0)
        << "invited again: the later time";
    // Neither answer says installed. The server's default answer does, and would have both friends
    // paid before their time ran out.
    MakerdServer::shared().setScenario(R"({"answers":[{"host":"graph","path":"101","json":{"name":"A"}},
                                                      {"host":"graph","path":"102","json":{"name":"B"}}]})");
    // 101 was invited at second 0 and 102 again at second 1, so this brings 101 to exactly 604800
    // seconds and 102 to 604799. One more second makes 604801 and 604800, and only 101 is past
    // seven days.
    now += 604800 - 1;
    tracker->checkForAcceptance(results->callback());
    ASSERT_TRUE(settle());
    EXPECT_EQ(store.expired.back(), std::vector<std::string>{}) << "exactly seven days is still pending";
    now += 1;
    tracker->checkForAcceptance(results->callback());
    ASSERT_TRUE(settle());
    EXPECT_EQ(store.expired.back(), std::vector<std::string>{"101"});
    EXPECT_EQ(tracker->getPendingInvitesCount(), 1u);
}

TEST_F(InviteTrackingTest, ManyPendingInvitationsGoOutInConnectionsOfFifty) {
    std::vector<std::string> ids;
    for (int i = 0; i < 120; ++i)
        ids.push_back(std::to_string(5000 + i));
    tracker->trackTheseIds(ids);
    ASSERT_TRUE(settle());
    // The journal may hold connections from before the check, and these must not stand in front of
    // the 50, 50 and 20 expected below.
    std::size_t before = connectionSizes().size();
    tracker->checkForAcceptance(results->callback());
    ASSERT_TRUE(runUntil([&] { return !results->received.empty(); }));
    std::vector<std::size_t> sizes = connectionSizes();
    EXPECT_EQ(std::vector<std::size_t>(sizes.begin() + long(before), sizes.end()),
              (std::vector<std::size_t>{50, 50, 20}));
    EXPECT_EQ(installRequests(), 120u);
    // Every one of them installed (the server's default answer): all paid, nothing pending.
    ASSERT_NE(results->received[0].array(), nullptr);
    EXPECT_EQ(results->received[0].array()->count(), 120u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(store.tracker->count(), 0u);
}

TEST_F(InviteTrackingTest, InstalledFriendsAreCountedByIdentifierEvenWithOneName) {
    MakerdServer::shared().setScenario(R"({"answers":[
        {"host":"graph","path":"201","json":{"installed":true,"name":"Sam"}},
        {"host":"graph","path":"202","json":{"installed":true,"name":"Sam"}},
        {"host":"graph","path":"203","json":{"name":"Kim"}},
        {"host":"graph","path":"204","status":500,"json":{}}]})");
    // Five ids go in and four requests come out, as ../me is dropped. 201 and 202 are both called
    // Sam, so counting by name would pay one friend too few.
    tracker->trackTheseIds({"201", "202", "203", "204", "../me"});
    ASSERT_TRUE(settle());
    tracker->checkForAcceptance(results->callback());
    ASSERT_TRUE(runUntil([&] { return !results->received.empty(); }));
    ASSERT_NE(results->received[0].array(), nullptr);
    EXPECT_EQ(results->received[0].array()->count(), 2u) << "two friends, one name, both paid";
    EXPECT_EQ(installRequests(), 4u) << "an identifier that is not a number never becomes a path";
    ASSERT_TRUE(settle());
    // Not installed and failed requests stay pending for the next check.
    EXPECT_EQ(store.tracker->keys(), (std::vector<std::string>{"203", "204"}));
}

TEST_F(InviteTrackingTest, ACheckWithNothingPendingAnswersLaterAndOneLoggedOutDoesNothing) {
    tracker->checkForAcceptance(results->callback());
    // The callback must not run inside the call, even with nothing to ask. It comes within two
    // frames, with nil and not an empty array.
    EXPECT_TRUE(results->received.empty());
    frames(2);
    ASSERT_EQ(results->received.size(), 1u);
    EXPECT_TRUE(results->received[0].isNil());

    // Logged out, the check sends nothing and leaves its callback uncalled, so a caller must not
    // wait for it. The one answer counted below is still that of the first check.
    manager->logout();
    tracker->trackTheseIds({"301"});
    tracker->checkForAcceptance(results->callback());
    ASSERT_TRUE(settle());
    EXPECT_EQ(results->received.size(), 1u);
    EXPECT_EQ(installRequests(), 0u);
}

TEST_F(InviteTrackingTest, TheInviteFlowSendsTheRequestAndKeepsEachInvitedFriendOnce) {
    MakerdServer::shared().setScenario(R"({"answers":[{"host":"graph","path":"me/friends","json":{"data":[
        {"id":"11","name":"anna","installed":false,"picture":{"data":{"url":"x"}}},
        {"id":"12","name":"Bob","installed":true,"picture":{"data":{"url":"x"}}}]}}]})");
    // Fills the manager's friend list before the picker opens. anna files under A and Bob under B,
    // which fixes sections 0 and 1 for the taps below.
    manager->retrieveFacebookFriends({}, SocialCallback(), SocialCallback());
    ASSERT_TRUE(settle());
    Ref<FBInvitesManager> invites = FBInvitesManager::create(&store);
    // The first round invites anna. The second opens the picker again and finds her marked as
    // invited, so tapping her changes nothing and the only way out is to cancel.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        invites->showWithParent(UIWindow::keyWindow()->rootViewController(), "%@", "4242", "Join me",
                                "Friends", manager.get());
        ASSERT_TRUE(settle());
        FBFriendsSelector* picker = invites->controller();
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->sections().size(), 2u);
        EXPECT_TRUE(picker->sections()[1].rows[0].greyed) << "Bob plays already";
        picker->tapRow(1, 0);
        EXPECT_FALSE(picker->isDoneEnabled());
        picker->tapRow(0, 0);
        EXPECT_EQ(picker->sections()[0].rows[0].status,
                  round == 0 ? "Invite to play now!" : "Already invited");
        if (round == 1) {
            picker->pressCancel();
            ASSERT_TRUE(settle());
            EXPECT_EQ(store.withoutReward, 1);
            break;
        }
        ASSERT_TRUE(picker->isDoneEnabled());
        picker->pressDone();
        // Done puts the request dialog on top. The reward and the kept ids are read only after it
        // has been sent and the answer has settled.
        auto* dialog = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parameters().at("to"), "11");
        dialog->send();
        ASSERT_TRUE(settle());
        ASSERT_EQ(store.rewarded.size(), 1u);
        EXPECT_EQ(store.rewarded[0], std::vector<std::string>{"11"});
        EXPECT_EQ(invites->retrieveSentIds(), std::vector<std::string>{"11"});
    }
    // An expired invitation leaves the kept ids, so the friend no longer counts as invited.
    invites->handleExpiredInvites({"11"});
    EXPECT_TRUE(invites->retrieveSentIds().empty());
}
TEST_F(InviteTrackingTest, ThePickerShowsTheKeptFriendsAtOnceThenFetchesAgainAndSaysWhenThereAreNone) {
    // The login kept the list the server had then: nobody.
    ASSERT_NE(manager->facebookFriends(), nullptr);
    ASSERT_EQ(manager->facebookFriends()->count(), 0u);
    auto friendRequests = [this] {
        std::size_t count = 0;
        for (const nlohmann::json& r : graphRequests())
            count += r.value("path", "") == "me/friends";
        return count;
    };
    const std::size_t asked = friendRequests();
    // Since then a friend came.
    MakerdServer::shared().setScenario(R"({"answers":[{"host":"graph","path":"me/friends","json":{"data":[
        {"id":"11","name":"anna","installed":false,"picture":{"data":{"url":"x"}}}]}}]})");
    Ref<FBInvitesManager> invites = FBInvitesManager::create(&store);
    UIViewController* root = UIWindow::keyWindow()->rootViewController();
    invites->showWithParent(root, "%@", "4242", "Join me", "Friends", manager.get());
    FBFriendsSelector* picker = invites->controller();
    ASSERT_NE(picker, nullptr);
    // These checks stand before settle(), while no answer can have come, so what shows is the
    // kept, empty list. After settling, the new answer has replaced it.
    EXPECT_FALSE(picker->isLoading()) << "the kept list shows at once";
    EXPECT_TRUE(picker->sections().empty());
    EXPECT_EQ(picker->emptyText(), "Your friend list is empty.");
    ASSERT_TRUE(settle());
    ASSERT_EQ(picker->sections().size(), 1u) << "the picker asked again on opening";
    EXPECT_EQ(picker->sections()[0].rows[0].name, "anna");
    EXPECT_EQ(friendRequests(), asked + 1);
    picker->pressCancel();
    ASSERT_TRUE(settle());
    ASSERT_EQ(store.withoutReward, 1);

    // A fetch that fails leaves the kept list up, without the connection alert that ends the picker.
    MakerdServer::shared().setScenario(
        R"({"answers":[{"host":"graph","path":"me/friends","status":500,"json":{}}]})");
    // The kept list has held anna since the earlier fetch, and the 500 must not take her away.
    // withoutReward stays at 1, from the cancel before, which shows that the failure did not end
    // the picker.
    invites->showWithParent(root, "%@", "4242", "Join me", "Friends", manager.get());
    ASSERT_TRUE(settle());
    picker = invites->controller();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->sections().size(), 1u);
    EXPECT_EQ(picker->sections()[0].rows[0].name, "anna");
    EXPECT_EQ(store.withoutReward, 1);
    picker->beginSearch();
    picker->changeSearchText("zed");
    EXPECT_TRUE(picker->sections().empty());
    EXPECT_EQ(picker->emptyText(), "No friend matches the search.");
}
} // namespace

namespace {
// A friend's identifier of `digits` digits, told apart by `serial`.
std::string friendId(long serial, std::size_t digits) {
    // The leading 1 and the zeros give all ids one length: friendId(7, 5) is 10007. The serial
    // must be shorter than digits, as the subtraction is unsigned and would wrap to a huge count.
    std::string text = std::to_string(serial);
    return "1" + std::string(digits - 1 - text.size(), '0') + text;
}

// What each intake of a friend's identifier takes: the friends answer of the graph host, the
// invite flow's list (after a request, and as read back from a savegame) and the tracker.
TEST_F(InviteTrackingTest, OnlyAShortRunOfDigitsIsTakenAsAFriendsIdentifier) {
    struct Case {
        std::string id;
        bool taken;
    };
    // 32 digits are taken and 33 refused, so the 20000 sevens fail by length alone. The id with a
    // NUL is built from single characters because a plain literal would end at 12, a good id, and
    // the case would test something else.
    const std::vector<Case> cases = {
        {std::string(20000, '7'), false},
        {"12a4", false},
        {"abc", false},
        {"", false},
        {std::string{'1', '2', '\0', '3', '4'}, false},
        {"../me", false},
        {"-12", false},
        {" 12", false},
        {"\xd9\xa1\xd9\xa2", false}, // Arabic-Indic digits
        {std::string(33, '9'), false},
        {std::string(32, '9'), true},
        {"1", true},
        {"100004352", true},
    };
    Ref<FBInvitesManager> invites = FBInvitesManager::create(&store);
    invites->showWithParent(UIWindow::keyWindow()->rootViewController(), "%@", "4242", "Join me", "Friends",
                            manager.get());
    ASSERT_TRUE(settle());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i) + ", " + std::to_string(c.id.size()) + " bytes");
        Ref<Array> answer = Array::create({Value(Dictionary::create({{"id", c.id}, {"name", "Friend"}}))});
        EXPECT_EQ(FriendRecord::fromList(answer.get()).size(), c.taken ? 1u : 0u);

        // Clears what the case before left, or an id taken then would still be in the store. The
        // new tracker is made after that, so it cannot start from old data.
        store.invites = nullptr;
        store.tracker = nullptr;
        Ref<FacebookInviteTracker> fresh = FacebookInviteTracker::create(manager.get(), &store);
        invites->sendInviteTo({c.id});
        auto* dialog = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
        ASSERT_NE(dialog, nullptr);
        dialog->send();
        // Each case adds one reward report whether its id is taken or not, so the count to wait
        // for is i + 1. The list in that report is what the tracker is then given.
        ASSERT_TRUE(runUntil([&] { return store.rewarded.size() == i + 1; }));
        fresh->trackTheseIds(store.rewarded.back());
        ASSERT_TRUE(settle());
        EXPECT_EQ(invites->retrieveSentIds(),
                  c.taken ? std::vector<std::string>{c.id} : std::vector<std::string>{});
        ASSERT_TRUE(store.tracker);
        EXPECT_EQ(store.tracker->contains(c.id), c.taken);

        // A savegame that already holds it.
        store.invites =
            Dictionary::create({{FBInvitesManager::kSentIdsKey, Value(Array::create({Value(c.id)}))}});
        store.tracker = Dictionary::create({{c.id, Value(now)}});
        EXPECT_EQ(invites->retrieveSentIds(),
                  c.taken ? std::vector<std::string>{c.id} : std::vector<std::string>{});
        // load() has to take a bad id out of the stored dictionary as well, since the check looks
        // at store.tracker. No settle() stands between, so this must be done when load() returns.
        FacebookInviteTracker::create(manager.get(), &store)->load();
        EXPECT_EQ(store.tracker->contains(c.id), c.taken);
    }
}

// Round after round of 50 friends at the longest identifier taken: both kept lists stop at their
// bound, the friends invited first go first, and the two stay a small part of the savegame.
TEST_F(InviteTrackingTest, ManyInviteRoundsKeepTheNewestInvitationsAndASmallSavegame) {
    constexpr long kRounds = 101;
    constexpr long kPerRound = 50;
    Ref<FBInvitesManager> invites = FBInvitesManager::create(&store);
    invites->showWithParent(UIWindow::keyWindow()->rootViewController(), "%@", "4242", "Join me", "Friends",
                            manager.get());
    ASSERT_TRUE(settle());
    for (long round = 0; round < kRounds; ++round) {
        std::vector<std::string> ids;
        // Serials run from 0 to 5049 without a repeat, so a smaller serial means an earlier
        // invitation or an earlier place in the same round.
        for (long i = 0; i < kPerRound; ++i)
            ids.push_back(friendId(round * kPerRound + i, InviteText::kMaximumFriendIdDigits));
        invites->sendInviteTo(ids);
        auto* dialog = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
        ASSERT_NE(dialog, nullptr) << round;
        dialog->send();
        // Tracking must wait for this round's report; before it comes, rewarded.back() is still
        // the list of the round before.
        ASSERT_TRUE(runUntil([&] { return store.rewarded.size() == std::size_t(round + 1); })) << round;
        tracker->trackTheseIds(store.rewarded.back());
        // Gives each round a later time, so old invitations can be told from new ones. All 101
        // rounds span 6060 seconds, far less than seven days, so only the bound can remove any.
        now += 60;
    }
    ASSERT_TRUE(settle());
    const std::size_t kept = FBInvitesManager::kMaximumSentIds;
    // The newest id has serial 5049, so the oldest one kept is 5050 less the bound. The bound must
    // stay below 5050, or nothing would have been dropped and firstKept - 1 would be no serial.
    const long firstKept = kRounds * kPerRound - long(kept);
    std::vector<std::string> sent = invites->retrieveSentIds();
    ASSERT_EQ(sent.size(), kept);
    EXPECT_EQ(sent.front(), friendId(firstKept, InviteText::kMaximumFriendIdDigits));
    EXPECT_EQ(sent.back(), friendId(kRounds * kPerRound - 1, InviteText::kMaximumFriendIdDigits));
    ASSERT_TRUE(store.tracker);
    EXPECT_EQ(store.tracker->count(), FacebookInviteTracker::kMaximumPendingInvites);
    // The tracker is tested at the same edge as the sent ids, so this holds only while both bounds
    // are equal.
    EXPECT_FALSE(store.tracker->contains(friendId(firstKept - 1, InviteText::kMaximumFriendIdDigits)));
    EXPECT_TRUE(store.tracker->contains(friendId(firstKept, InviteText::kMaximumFriendIdDigits)));

    // As the savegame stores them: far below the 16 MiB its file may take.
    Ref<Dictionary> parts =
        Dictionary::create({{"fbit", Value(store.tracker)}, {"fbinvitesmanager", Value(store.invites)}});
    std::optional<Data> bytes = PropertyList::write(Value(parts), PropertyList::Format::Binary);
    ASSERT_TRUE(bytes);
    // 1 << 20 is 1 MiB, a sixteenth of that limit, with both lists full and the ids at their
    // longest.
    EXPECT_LT(bytes->size(), std::size_t(1) << 20);
}
} // namespace
