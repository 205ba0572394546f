#pragma once
// The pause screen of a run: a darkened layer with the run's distance and coins, the three active
// missions with a skip beside each unfinished one, and the buttons leave, resume (after a 3-2-1
// countdown) and replay. Its frames slide and flicker in and out; its buttons take touches only
// once the entrance is over.
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/nodes/CCLayerColor.h"

#include <string>
#include <vector>

class CCLabelTTF;
class CCMenu;
class CCSprite;

namespace pello {

class HexagonGenericButton;
class WendmoorsGenericButton;

class PauseLayer : public CCLayerColor, public MessageBoxTarget, public PurchaseDelegate {
  public:
    static constexpr const char* kPauseName = "PauseLayer";
    static constexpr const char* kSkipPurchaseName = "Skip_FromGame";
    // The buttons take touches as soon as their slide in has ended: a quick tap on a button that
    // already stands where it is drawn must not be lost.
    static constexpr float kTouchDelaySeconds = 0.5f;
    static constexpr float kExitSeconds = 0.9f;
    static constexpr int kButtonSlots = 5;
    enum ButtonSlot { kReplaySlot = 0, kLeaveSlot = 1, kResumeSlot = 2 };

    static Ref<PauseLayer> layerWithColor(ccColor4B color);
    // Black at alpha 220, as the HUD shows it (the class registry makes it this way).
    PauseLayer();
    explicit PauseLayer(ccColor4B color);
    ~PauseLayer() override;

    void onEnter() override;
    void onExit() override;
    void initMenu();
    void resume();
    void replay();
    void leave();
    void skipMissionPressed(HexagonGenericButton* button);
    void skipMission();
    void doSkipMission();
    void updateMissionsState();
    // PurchaseDelegate: the skip is paid, or did not happen.
    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}
    void runExitAnimation();
    void exitWithAnimation();
    void removeSelf();

    bool performMessageBoxOperation(const std::string& name) override;

    CCMenu* pauseMenu() const { return pauseMenu_.get(); }
    CCMenu* missionMenu() const { return missionMenu_; }
    WendmoorsGenericButton* button(int slot) const;
    const std::vector<Ref<CCNode>>& missionElements() const { return missionElements_; }
    CCLabelTTF* distanceValue() const { return distanceValue_; }
    CCLabelTTF* coinsValue() const { return coinsValue_; }
    CCSprite* contentFrame() const { return contentFrame_; }

  private:
    void initWithColor4(ccColor4B color);
    void createBackground(float w, float h);
    void createStatsInfo(float w, float h);
    void createContent(float w, float h);
    void createMenu(float w, float h);
    Ref<CCSprite> frameSprite(const char* name);
    void turnMenusOff();
    static void postTravelTotal();
    void flicker(CCNode* node, float delay, bool in);

    Ref<CCNode> batchNode_;
    Ref<CCMenu> pauseMenu_;
    Ref<WendmoorsGenericButton> buttons_[kButtonSlots];
    CGPoint buttonTargets_[kButtonSlots] = {};
    CCSprite* topFrame_ = nullptr; // the frames and stats are children of the layer
    CCLabelTTF* titleLabel_ = nullptr;
    CCSprite* statsFrame_ = nullptr;
    CCSprite* contentFrame_ = nullptr;
    CCSprite* rightFrame_ = nullptr;
    CCSprite* leftFrame_ = nullptr;
    CCSprite* rightArm_ = nullptr;
    CCSprite* leftArm_ = nullptr;
    CCSprite* distanceIcon_ = nullptr;
    CCLabelTTF* distanceValue_ = nullptr;
    CCSprite* coinsIcon_ = nullptr;
    CCLabelTTF* coinsValue_ = nullptr;
    std::vector<Ref<CCNode>> missionElements_;
    CCMenu* missionMenu_ = nullptr;                     // a child
    HexagonGenericButton* touchedSkipButton_ = nullptr; // not held: a child of the layer
    float w_ = 0;
    float h_ = 0;
};

} // namespace pello
