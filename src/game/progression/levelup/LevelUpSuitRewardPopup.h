#pragma once
// The reward pop-up of a suit: the suit's icon, name, the action and its description.
#include "game/progression/levelup/RewardPopup.h"

namespace pello {

class LevelUpSuitRewardPopup : public RewardPopup {
  public:
    static Ref<LevelUpSuitRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                      int coins, const std::string& icon,
                                                      const std::string& name, const std::string& action,
                                                      const std::string& description);
    bool initWithColor(ccColor4B color, Invocation* finishInvocation, int coins, const std::string& icon,
                       const std::string& name, const std::string& action, const std::string& description);
    using RewardPopup::initWithColor;
    void createContent(CGSize window, int coins, const std::string& icon, const std::string& name,
                       const std::string& action, const std::string& description);
    using RewardPopup::createContent;
};

} // namespace pello
