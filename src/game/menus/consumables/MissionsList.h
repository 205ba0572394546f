#pragma once
// The missions tab of the consumables screen: the player's best distance and best coins in an
// upper frame, and one row per active mission in a lower frame, each with a check mark (done) or
// a skip button. A skip costs coins ("skipCost"), with a confirmation box when the player can
// afford it; a third mission done through a skip tells the delegate, which starts the level-up.
#include "foundation/objects/WeakRef.h"
#include "game/menus/consumables/TabControllerProtocol.h"
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <vector>

namespace pello {

// What the missions tab tells the consumables screen; both optional.
class MissionListDelegate {
  public:
    virtual ~MissionListDelegate() = default;
    virtual void completedAllActiveMissions() {}
    // A paid skip: the coins it cost.
    virtual void missionSkipped(int /*cost*/) {}
};

class MissionsList : public CCNode,
                     public PurchaseDelegate,
                     public TabControllerProtocol,
                     public MessageBoxTarget {
  public:
    static constexpr const char* kSkipPurchase = "Skip_FromMenu";

    // The delegate is not held (the screen owns the tab).
    static Ref<MissionsList> listWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                              Object* delegate);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size, Object* delegate);

    void onEnter() override;
    void refreshContentWithAnimation(bool animated);

    // TabControllerProtocol
    void tabControllerAppearWithSound(bool sound) override;
    void tabControllerHideWithSound(bool sound) override;
    std::string getTextForTab() const override;
    void setIsTouchEnabled(bool enabled) override;
    void prepareDeletion() override;

    // PurchaseDelegate
    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}
    // MessageBoxTarget
    bool performMessageBoxOperation(const std::string& name) override;

    void skipMissionPressed(WendmoorsGenericButton* button);
    void skipMission();

    // What the rows show.
    CCLabelTTF* rowLabel(int index) const;
    WendmoorsGenericButton* skipButton(int index) const;
    int checkMarkCount() const;
    int missionsCompleted() const { return missionsCompleted_; }
    int missionsSkipped() const { return missionsSkipped_; }
    CCMenu* missionMenu() const { return missionMenu_.get(); }
    CCLabelTTF* distanceValue() const { return distanceValue_; }
    CCLabelTTF* coinsValue() const { return coinsValue_; }
    CCLabelTTF* titleLabel() const { return label_; }

  private:
    void createBackground(CGSize size);
    void createStatsInfo(CGSize size);
    void createMissionContent(CGSize size);
    void addDividers(CCSprite* frame, float top, float height, float sideStart, float sideLength);
    void enterAnimationsWithSound(bool sound);
    void exitAnimationsWithSound(bool sound);
    void doSkipMission();
    void updateMissionsState();
    void resetMissionContent();
    void refreshStatsContent();
    void finishedActiveMissions();
    void removeMissionElements();
    std::string distanceText() const;
    MissionListDelegate* delegate() const;
    void addElement(CCNode* node, int z);

    WeakRef<Object> delegate_;
    CCSprite* statsFrame_ = nullptr;   // a child
    CCSprite* contentFrame_ = nullptr; // a child
    std::vector<Ref<CCSprite>> bars_;
    CCLabelTTF* label_ = nullptr;         // a child
    CCSprite* distanceIcon_ = nullptr;    // a child
    CCLabelTTF* distanceValue_ = nullptr; // a child
    CCSprite* coinsIcon_ = nullptr;       // a child
    CCLabelTTF* coinsValue_ = nullptr;    // a child
    Ref<CCMenu> missionMenu_;
    std::vector<Ref<CCNode>> missionElements_;
    int missionsCompleted_ = 0;
    int missionsSkipped_ = 0;
    WeakRef<WendmoorsGenericButton> touchedSkipButton_;
    int numCoinsCollected_ = 0;
    float distanceTravelled_ = 0;
};

} // namespace pello
