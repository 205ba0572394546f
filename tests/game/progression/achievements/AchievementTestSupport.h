#pragma once
// Achievement tests: a game service the test controls, a submitter made from the test's own
// tables with a switch for "achievements may count", and helpers to post events.
#include "../RunProgressionTestSupport.h"

#include "foundation/storage/FileWriteQueue.h"
#include "game/progression/achievements/Achievement.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/services/GameCenterService.h"
#include "orrery/director/CCDirector.h"
#include "support/ScopedGameServices.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace pello;

// The game service as a test sees it: who is signed in, what was reported, what fails.
class FakeGameService : public Object, public GameCenterService {
  public:
    bool isAuthenticated() const override { return !player.empty(); }
    std::string playerID() const override { return player; }
    void loadAchievements(const AchievementsCompletion& completion) override {
        std::vector<Ref<GKAchievement>> list;
        for (const auto& [id, percent] : percents[player]) {
            Ref<GKAchievement> each = GKAchievement::achievementWithIdentifier(id);
            each->setPercentComplete(percent);
            each->setHidden(hidden.count(id) > 0);
            list.push_back(each);
        }
        if (completion) completion(failLoads ? 1 : 0, failLoads ? std::vector<Ref<GKAchievement>>() : list);
    }
    void submitAchievement(const std::string& id, double percent, const Completion& completion) override {
        reports.emplace_back(id, percent);
        if (!failReports) percents[player][id] = percent;
        if (completion) completion(failReports ? 1 : 0);
    }
    void submitScore(const std::string& category, int64_t value, const Completion& completion) override {
        scores.emplace_back(category, value);
        if (completion) completion(failReports ? 1 : 0);
    }
    void resetAchievements(const Completion& completion) override {
        percents[player].clear();
        if (completion) completion(0);
    }

    std::string player;
    std::map<std::string, std::map<std::string, double>> percents;
    std::set<std::string> hidden;
    std::vector<std::pair<std::string, double>> reports;
    std::vector<std::pair<std::string, int64_t>> scores;
    bool failReports = false;
    bool failLoads = false;
};

class AllowSwitch : public GKGameCenterSubmitterDataSource {
  public:
    bool areAchievementsEnabled() const override { return allowed; }
    bool allowed = true;
};

class AchievementTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        RunProgressionTest::SetUp();
        // The Manager makes a submitter of its own when it starts; each test makes the one it needs.
        Manager::sharedManager();
        if (!Manager::sharedManager()->isGameCenterPossible()) Manager::sharedManager()->initGameCenter();
        Manager::sharedManager()->setIsLocalPlayerAuthenticated(false);
        gameService_.services.gameCenterService.provide<FakeGameService>(
            [this] { return Ref<FakeGameService>(&service); });
        gameService_.install();
        GKGameCenterSubmitter::destroySharedInstanceForTesting();
        GKGameCenterSubmitter::setTablesForTesting(Dictionary::create(), Dictionary::create());
        // The Manager's submitter wrote the signed-in player's file; each test starts without one
        // (once the writer has written it).
        FileWriteQueue::shared().flush();
        std::remove(Paths::join(Paths::documents(), "achievement.plist_b_b").c_str());
    }
    void TearDown() override {
        GKGameCenterSubmitter::destroySharedInstanceForTesting();
        GKGameCenterSubmitter::setTablesForTesting(nullptr, nullptr);
        Manager::sharedManager()->setGameLayer(nullptr);
        RunProgressionTest::TearDown();
    }

    // A submitter over these tables (achievement entries by key; leaderboard entries).
    GKGameCenterSubmitter* makeSubmitter(Ref<Dictionary> achievements = Dictionary::create(),
                                         Ref<Array> leaderboards = Array::create()) {
        GKGameCenterSubmitter::destroySharedInstanceForTesting();
        GKGameCenterSubmitter::setTablesForTesting(
            std::move(achievements), Dictionary::create({{"leaderboards", Value(leaderboards)}}));
        GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
        submitter->setDataSource(&allow);
        return submitter;
    }
    // The submitter made from its tables again, as at the next start of the game.
    GKGameCenterSubmitter* restart() {
        GKGameCenterSubmitter::destroySharedInstanceForTesting();
        GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
        submitter->setDataSource(&allow);
        return submitter;
    }
    // A submitter with one achievement of that class and parameters; answers the achievement.
    Achievement* single(const std::string& className, Ref<Dictionary> params) {
        table_ = Dictionary::create(
            {{"only", Value(Dictionary::create({{"class", className}, {"params", Value(params)}}))}});
        GKGameCenterSubmitter* submitter = makeSubmitter(table_);
        return submitter->activeAchievements().empty() ? nullptr
                                                       : submitter->activeAchievements().front().get();
    }
    static std::string idOf(const std::string& name) {
        return GKGameCenterSubmitter::processGameKitName(name);
    }
    static void post(const std::string& name, Ref<Dictionary> info = nullptr) {
        NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
    }
    static Ref<Dictionary> value(int v) { return Dictionary::create({{"value", v}}); }
    static std::size_t popupsShowing() {
        return childCount(CCDirector::sharedDirector()->notificationNode());
    }

    FakeGameService service;
    // The program's table with `service` as the game service; declared after it, so that the
    // program's table is back before `service` goes.
    ScopedGameServices gameService_;
    AllowSwitch allow;
    Ref<Dictionary> table_;
};

inline Ref<Dictionary> entry(const std::string& className, Ref<Dictionary> params) {
    return Dictionary::create({{"class", className}, {"params", Value(params)}});
}
