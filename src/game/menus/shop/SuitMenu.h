#pragma once
// The suits screen: every suit in a scrolling list, the selected one previewed on the character
// in the pod, and one button that buys the selected suit (with a confirmation) or equips it.
// The coin balance counts over to every new value. Leaving the screen puts the equipped suit's
// look back on every menu.
#include "game/menus/host/MenuScene.h"
#include "game/menus/shop/SuitListButton.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/lists/ScrollListMenu.h"
#include "orrery/menus/CCMenu.h"

#include <vector>

namespace pello {

class SuitMenu : public MenuScene {
  public:
    enum State { kBirth = 0, kIdle = 1, kDisintegrate = 4 };
    enum ButtonState { kBuy = 0, kEquip = 1 };
    static constexpr float kPreviewDelay = 0.6f;

    static Ref<SuitMenu> node();
    ~SuitMenu() override;
    bool init() override;
    void prepareDeletion() override;
    void onEnter() override;
    void onExit() override;
    void playAnimations() override;
    void transitionEnded() override;
    void addTopCover(CCSprite* cover) override;
    void addBottomCover(CCSprite* cover) override;

    void changeMenuStateTo(int state);
    void vszAnimationEnded(VSZAnimationNode* node) override;

    void suitButtonPressed(SuitListButton* row);
    void changeMenuGuyTexture();
    void updateButtonText();
    void forceSelectionOfEquippedSuit();
    int findButtonIndexForSuitId(int suitId) const;
    void buttonPressed();
    void backPressed();
    void listScrolledWithDrag();
    void playLoop();
    void stopLoop();

    void updateCurrentMoneyWithSound(bool sound, bool add, int coins);
    void updateCurrentMoneyWithSound(bool sound);
    void popupMoneyWithValue(int coins, bool add);
    int getCurrentMoney() const;

    CCMenu* menu() const { return menu_; }
    ScrollListMenu* scrollList() const { return scrollList_.get(); }
    const std::vector<SuitListButton*>& rows() const { return rows_; }
    SuitListButton* selectedSuit() const { return selectedSuit_; }
    int buttonState() const { return buttonState_; }
    CCLabelTTF* buttonText() const { return buttonText_; }
    WendmoorsGenericButton* actionButton() const { return actionButton_; }
    WendmoorsGenericButton* backButton() const { return backButton_; }
    CCLabelTTF* moneyLabel() const { return moneyLabel_; }
    CCSprite* scroller() const { return scroller_; }
    unsigned loopSoundId() const { return loopSoundId_; }

  private:
    void setupSuitList();
    void setupListWithItemArray(const std::vector<SuitListButton*>& rows);
    void setupListVisuals();
    void setupCoinCounter();
    void setupMenu();
    void setTouches(bool enabled);
    SuitListButton* rowForSuitId(int suitId) const;
    void addSprite(CCSprite* sprite, int z);

    CCMenu* menu_ = nullptr;                 // a child
    CCSpriteBatchNode* batchNode_ = nullptr; // a child
    CCLabelTTF* buttonText_ = nullptr;       // the action button's content
    Ref<ScrollListMenu> scrollList_;
    std::vector<SuitListButton*> rows_; // cells of scrollList_
    int buttonState_ = kBuy;
    CCLabelTTF* moneyLabel_ = nullptr;       // a child
    CCSprite* coin_ = nullptr;               // a child
    CCSprite* scrollBar_ = nullptr;          // a child
    CCSprite* scroller_ = nullptr;           // a child
    SuitListButton* selectedSuit_ = nullptr; // one of rows_
    unsigned loopSoundId_ = 0;
    WendmoorsGenericButton* actionButton_ = nullptr; // a child
    WendmoorsGenericButton* backButton_ = nullptr;   // a child
};

} // namespace pello
