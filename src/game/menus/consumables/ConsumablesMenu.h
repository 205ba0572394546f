#pragma once
// The screen between runs: reached from the main menu's play button, and the results screen after
// every run. The menu guy lands in the pod, the run info, clone and level counters and the coin
// balance show, the suit picker sits in the lower left, and start leads through the news and
// rate checks and the suit check into the next run. After a run it applies the run's results and
// plays the level-ups that are due.
#include "game/gameplay/parallax/ParallaxPreloader.h"
#include "game/menus/consumables/ActiveConsumablesMenu.h"
#include "game/menus/consumables/ConsumablesListMenu.h"
#include "game/menus/consumables/ConsumablesTabController.h"
#include "game/menus/consumables/LevelCounter.h"
#include "game/menus/consumables/MissionsList.h"
#include "game/menus/consumables/RunInfo.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/BuySuitMenu.h"
#include "game/menus/shared/CoinCounter.h"
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/menus/CCMenu.h"

namespace pello {

class LevelUpEntry;

class ConsumablesMenu : public MenuScene,
                        public BuySuitMenuDelegate,
                        public MessageBoxTarget,
                        public ConsumablesMenuInterface,
                        public ActiveConsumableMenuDelegate,
                        public ConsumableListMenuDelegate,
                        public MissionListDelegate {
  public:
    enum State { kNone = 0, kAfterLevelUp = 3, kLeaving = 4, kLanding = 5, kIdle = 6, kLevellingUp = 7 };

    static Ref<ConsumablesMenu> node();
    ~ConsumablesMenu() override;
    bool init() override;
    void prepareDeletion() override;

    void addTopCover(CCSprite* cover) override;
    void addBottomCover(CCSprite* cover) override;
    void onEnter() override;
    void onExit() override;
    void playAnimations() override;
    void transitionEnded() override;

    void disableTouches();
    void enableTouches();
    void changeMenuStateTo(int state);
    void vszAnimationEnded(VSZAnimationNode* node) override;

    // The scanner in the pod.
    void createPodAnimation();
    void removePodAnimation();
    void resetPodAnimation();
    void plusPodAnimation();
    void minusPodAnimation();
    void clearCountPodAnimation() { animCount_ = 0; }
    void playLoop();
    void stopLoop();

    void checkVisibilityRules();
    void backPressed();
    void startPressed();
    void checkNewsfeedAndPlay();
    void postmanDismissed(const std::string& notificationName);
    void checkBeforeStart();
    void startGame();
    void buyCharacter();
    void changeToBaseCharacter();
    bool performMessageBoxOperation(const std::string& name) override;

    // The suit picker's delegate.
    void cloneBought(int cost) override;
    void clonePurchaseFailed() override;
    void missionSkipped(int cost) override;
    // What the slots charged for the consumables in them.
    int getMoneySpentOnConsumables() const override;

    // The slots' delegate.
    void slotWasUnlockedWithCost(int cost) override;
    void slotWasEquippedWithCost(int cost) override;
    void slotWasUnequippedWithCost(int cost) override;
    void addedRemovedConsumable() override;
    void returnedItem() override;
    void interactionWithConsumables() override;
    void consumableReturned();
    // The consumables list's delegate.
    bool canSelectConsumable() override;
    void selectConsumable(ConsumableListButton* row) override;
    void unselectConsumable(ConsumableListButton* row) override;
    void unlockedConsumableWithCost(int cost) override;

    // Results and level-ups.
    void notifyGameEndingStatsWithInfo(Dictionary* info) override;
    void completedAllActiveMissions() override;
    void checkForLevelUp();
    void startLevelUpAnimation();
    void stopLevelUpAnimation();
    void levelUp();
    void abortThisLevelUp();
    void refreshConsumables(int coins, const std::string& type);
    void refreshSlots(int coins);
    void refreshSuits(int coins, int suitId);
    void refreshCoins(int coins);
    void updateAfterLevelUp(int coins);
    void updateMissions();
    void animateStartButton();
    static bool isLevelUpDue();

    ConsumablesTabController* tabController() const { return tabController_.get(); }
    ActiveConsumablesMenu* activeConsumablesMenu() const { return activeConsumablesMenu_.get(); }
    ConsumablesListMenu* consumablesListMenu() const { return consumablesListMenu_.get(); }
    MissionsList* missionsList() const { return missionsList_.get(); }
    CCMenu* menu() const { return menu_; }
    WendmoorsGenericButton* startButton() const { return startButton_; }
    WendmoorsGenericButton* backButton() const { return backButton_; }
    BuySuitMenu* suitMiniMenu() const { return suitMiniMenu_.get(); }
    CoinCounter* coinCounter() const { return coinCounter_; }
    RunInfo* runInfo() const { return runInfo_; }
    LevelCounter* levelCounter() const { return levelCounter_; }
    VSZAnimationNode* podAnim() const { return podAnim_; }
    VSZAnimationNode* levelUpEffect() const { return sfxLevelUpAnim_; }
    int animCount() const { return animCount_; }
    bool waitingToStart() const { return waitingToStart_; }
    ParallaxPreloader* runBackgrounds() const { return runBackgrounds_.get(); }
    int levelUpAttempts() const { return levelUpAttempts_; }

  private:
    void setupMenu();
    void createMiniSuitMenu();
    void createActiveConsumableMenu();
    void createConsumablesListMenu();
    void createMissionsList();
    void createTabController();
    // Keeps the savegame's record of the coins in the slots current, so that a game that ends
    // without a chance to save still pays them back at the next start.
    void recordSpending();
    void createRunInfo();
    void createLevelCounter();
    void createCoinCounter();
    void showBox(const std::string& name, Dictionary* tags);
    void endLevelUpChainWithoutGrant();

    Ref<ConsumablesTabController> tabController_;
    Ref<ActiveConsumablesMenu> activeConsumablesMenu_;
    Ref<ConsumablesListMenu> consumablesListMenu_;
    Ref<MissionsList> missionsList_;
    CoinCounter* coinCounter_ = nullptr;         // a child
    RunInfo* runInfo_ = nullptr;                 // a child
    LevelCounter* levelCounter_ = nullptr;       // a child
    CCMenu* menu_ = nullptr;                     // a child
    VSZAnimationNode* sfxLevelUpAnim_ = nullptr; // a child while it plays
    VSZAnimationNode* podAnim_ = nullptr;        // a child
    unsigned loopSoundId_ = 0;
    int animCount_ = 0;
    Ref<BuySuitMenu> suitMiniMenu_;
    bool waitingToStart_ = false;
    WendmoorsGenericButton* startButton_ = nullptr; // a child
    WendmoorsGenericButton* backButton_ = nullptr;  // a child
    std::string waitingFor_;                        // the notification the start path waits for
    int levelUpAttempts_ = 0;                       // entries tried in the current chain
    // The run's backgrounds, loaded while this screen shows so that starting the run is quick.
    Ref<ParallaxPreloader> runBackgrounds_;
};

} // namespace pello
