/*
 * Declares a menu item that owns a list of sub-items and an index into it. The index alone decides
 * which sub-item is current, and activation moves it on through setSelectedIndex. Colour and
 * opacity are kept as copies in the toggle, so reading them needs no sub-item.
 */
#pragma once
// An item that shows one of several sub-items and advances to the next on each activation;
// its callback sees the new index.
#include "orrery/menus/CCMenuItem.h"
#include "orrery/nodes/CCRGBAProtocol.h"

#include <initializer_list>
#include <vector>

// The tag of a toggle's shown sub-item.
inline constexpr int kCCCurrentItemTag = static_cast<int>(0xC0C05001u);

class CCMenuItemToggle : public CCMenuItem, public CCRGBAProtocol {
  public:
    static Ref<CCMenuItemToggle> itemWithTarget(Object* target, const SEL_MenuHandler& selector,
                                                std::initializer_list<CCMenuItem*> items);
    static Ref<CCMenuItemToggle> itemWithBlock(std::function<void(Object* sender)> block,
                                               std::initializer_list<CCMenuItem*> items);

    // Both constructors accept null entries in the list and leave them out.
    CCMenuItemToggle(Object* target, const SEL_MenuHandler& selector,
                     std::initializer_list<CCMenuItem*> items);
    CCMenuItemToggle(std::function<void(Object* sender)> block, std::initializer_list<CCMenuItem*> items);

    unsigned selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(unsigned index);
    // Null when the index lies outside the list, as it does for an empty one.
    CCMenuItem* selectedItem() const;
    const std::vector<Ref<CCMenuItem>>& subItems() const { return subItems_; }
    void setSubItems(std::vector<Ref<CCMenuItem>> items) { subItems_ = std::move(items); }

    void selected() override;
    void unselected() override;
    void activate() override;
    void setIsEnabled(bool enabled) override;

    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;

  private:
    void takeItems(std::initializer_list<CCMenuItem*> items);

    // Can be out of range, since setSelectedIndex stores what it is given; selectedItem() does the
    // check.
    unsigned selectedIndex_ = 0;
    // These references keep the hidden sub-items alive while they are not children of the toggle.
    std::vector<Ref<CCMenuItem>> subItems_;
    GLubyte opacity_ = 255;
    ccColor3B color_ = ccWHITE;
};
