#pragma once
// A row of the suits screen: the suit's name, icon, description with its skill, and either its
// price or whether it is owned or equipped. Pressing the row previews the suit on the screen's
// character; the screen's button buys the selected suit through this row.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/menus/shared/ListButton.h"
#include "game/menus/shared/MenuPurchase.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class HexagonGenericButton;
class SuitMenu;

class SuitListButton : public ListButton, public MenuPurchaseBuyer {
  public:
    static constexpr float kWidth = 500, kHeight = 284;

    // The entry of the suit table (held until prepareDeletion); the delegate is not held.
    static Ref<SuitListButton> buttonWithId(int suitId, CGSize size, Dictionary* entry);
    bool initWithId(int suitId, CGSize size, Dictionary* entry);

    void setupButton() override;
    void updateState() override;
    void buttonPressed(Object* sender) override;
    void prepareDeletion() override;
    void onEnter() override;

    void setupStateLabelWithString(const std::string& text);
    void select() { selected(); }
    void unselect() { unselected(); }

    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}

    // The localised name of a suit entry: its "title" text with "value" filled in.
    static std::string titleForEntry(const Dictionary* entry);

    void setDelegate(SuitMenu* delegate);
    SuitMenu* delegate() const;
    int suitId() const { return suitId_; }
    int cost() const { return cost_; }
    Dictionary* content() const { return content_.get(); }
    bool purchased() const { return purchased_; }
    CCLabelTTF* priceLabel() const { return price_; }
    CCSprite* coin() const { return coin_; }
    CCLabelTTF* stateLabel() const { return stateLabel_; }
    HexagonGenericButton* selectButton() const { return select_; }
    CCLabelTTF* titleLabel() const { return title_; }

  private:
    WeakRef<Object> delegate_; // the screen, which holds the row's list
    int suitId_ = 0;
    CCLabelTTF* price_ = nullptr;            // a child
    CCSprite* coin_ = nullptr;               // a child
    CCLabelTTF* stateLabel_ = nullptr;       // a child while owned
    HexagonGenericButton* select_ = nullptr; // its node is a child
    CCLabelTTF* title_ = nullptr;            // a child
    int cost_ = 0;
    Ref<Dictionary> content_;
    bool purchased_ = false;
};

} // namespace pello
