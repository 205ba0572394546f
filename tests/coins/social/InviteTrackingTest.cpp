#include "SocialFixture.h"
#include "coins/social/FBInvitesManager.h"
#include "coins/social/FacebookInviteTracker.h"
#include "foundation/storage/FileUtils.h"
#include "platform/invites/SocialDialog.h"
#include "platform/views/UIWindow.h"

using namespace pello;

namespace {
class Store : public FBITPersistenceDelegate, public FBInvitesDelegate {
  public:
    Ref<Dictionary> tracker;
    Ref<Dictionary> invites;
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
        ASSERT_TRUE(FileUtils::writeFileAtomically(SocialSession::tokenCachePath(), cache.dump()));
        manager = FacebookManager::create("4242", "free", {});
        manager->tryLoginWithoutUX(SocialCallback(), SocialCallback());
        ASSERT_TRUE(settle());
        ASSERT_TRUE(manager->isLoggedIn());
        tracker = FacebookInviteTracker::create(manager.get(), &store);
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
    MakerdServer::shared().setScenario(R"({"answers":[{"host":"graph","path":"101","json":{"name":"A"}},
                                                      {"host":"graph","path":"102","json":{"name":"B"}}]})");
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
    EXPECT_TRUE(results->received.empty());
    frames(2);
    ASSERT_EQ(results->received.size(), 1u);
    EXPECT_TRUE(results->received[0].isNil());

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
    manager->retrieveFacebookFriends({}, SocialCallback(), SocialCallback());
    ASSERT_TRUE(settle());
    Ref<FBInvitesManager> invites = FBInvitesManager::create(&store);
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
        auto* dialog = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parameters().at("to"), "11");
        dialog->send();
        ASSERT_TRUE(settle());
        ASSERT_EQ(store.rewarded.size(), 1u);
        EXPECT_EQ(store.rewarded[0], std::vector<std::string>{"11"});
        EXPECT_EQ(invites->retrieveSentIds(), std::vector<std::string>{"11"});
    }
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
