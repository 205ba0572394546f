#pragma once
// The row of the front end's scrolling lists: a menu item of fixed size drawn as a framed panel
// (a stretched background, a highlighted one while pressed or selected, thin dividers along the
// top and bottom edges and two side bars). Subclasses add the row's content in setupButton and
// its behaviour in buttonPressed and updateState.
#include "game/ui/table/StateUpdatable.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/sprites/CCSprite.h"

#include <vector>

namespace pello {

class ListButton : public CCMenuItemSprite, public StateUpdatable {
  public:
    static constexpr const char* kBackground = "ConsumablesMenuFrameRow.png";
    static constexpr const char* kHighlight = "ConsumablesMenuFrameRowHL.png";
    static constexpr const char* kDividerBottom = "ConsumablesMenuFrameRowDivider_Bottom.png";
    static constexpr const char* kDividerTop = "ConsumablesMenuFrameRowDivider_Top.png";
    static constexpr const char* kSideBar = "ConsumablesMenuFrameRowDivider.png";

    ListButton() = default;
    ~ListButton() override = default;

    // Builds the frame, sets the content size and calls setupButton; false when the frame's
    // background cannot be made.
    bool initWithSize(CGSize size);

    // Called by the row's owner before the screen is destroyed.
    virtual void prepareDeletion() {}
    // Where a flying icon starts: the row's lower-left corner in world space plus (20, 112) ds.
    virtual CGPoint iconWorldPosition();
    // The row's content, made once from initWithSize after the content size is set.
    virtual void setupButton() {}
    // The row's own action when it is activated.
    virtual void buttonPressed(Object* /*sender*/) {}
    void updateState() override {}

    void updateSideBarR(CGPoint position);
    CCSprite* sideBarR() const { return sideBarR_; }
    CCSprite* sideBarL() const { return sideBarL_; }
    const std::vector<Ref<CCSprite>>& bars() const { return bars_; }

  private:
    CCSprite* sideBarR_ = nullptr; // a child
    CCSprite* sideBarL_ = nullptr; // a child
    // Bottom divider, top divider, left bar, right bar.
    std::vector<Ref<CCSprite>> bars_;
};

} // namespace pello
