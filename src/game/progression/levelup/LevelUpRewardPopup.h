#pragma once
// The reward pop-up of a consumable upgrade: the consumable's icon on its support, its name, the
// action (unlocked or upgraded) and its description.
#include "game/progression/levelup/RewardPopup.h"

namespace pello {

class LevelUpRewardPopup : public RewardPopup {
  public:
    static Ref<LevelUpRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                                  const std::string& icon, const std::string& name,
                                                  const std::string& action, const std::string& description);
    bool initWithColor(ccColor4B color, Invocation* finishInvocation, int coins, const std::string& icon,
                       const std::string& name, const std::string& action, const std::string& description);
    using RewardPopup::initWithColor;
    void createContent(CGSize window, int coins, const std::string& icon, const std::string& name,
                       const std::string& action, const std::string& description);
    using RewardPopup::createContent;

  private:
    Ref<CCSprite> iconSupport_;
};

} // namespace pello
