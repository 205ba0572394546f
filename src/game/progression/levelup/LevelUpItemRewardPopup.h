#pragma once
// The reward pop-up of an item (a suit, a consumable slot, a consumable's upgrade): the item's
// icon, its name, the action and its description under the level and coins lines. The kinds differ
// only in the spacing of these lines, the icon's scale and support, given as a layout.
#include "game/progression/levelup/RewardPopup.h"

namespace pello {

class LevelUpItemRewardPopup : public RewardPopup {
  public:
    // Heights in points, multiplied by the device scale.
    struct Layout {
        // How far the level line sits above 0.55 H (the coins line keeps its distance below).
        float levelAbove;
        // From the level line down to the coins line.
        float coinsBelow;
        // From the coins line down to the icon, and from the icon down to the name.
        float iconGap;
        float nameGap;
        // From the name down to the action, and from the action down to the description.
        float actionGap;
        float descriptionGap;
        // The icon's scale; 1 leaves the frame's size.
        float iconScale;
        // The frame drawn under the icon, or none.
        const char* iconSupport;
    };

    bool initWithColor(ccColor4B color, Invocation* finishInvocation, int coins, const std::string& icon,
                       const std::string& name, const std::string& action, const std::string& description);
    using RewardPopup::initWithColor;
    void createContent(CGSize window, int coins, const std::string& icon, const std::string& name,
                       const std::string& action, const std::string& description);
    using RewardPopup::createContent;

  protected:
    explicit LevelUpItemRewardPopup(const Layout& layout) : layout_(layout) {}

  private:
    Layout layout_;
    Ref<CCSprite> iconSupport_;
};

} // namespace pello
