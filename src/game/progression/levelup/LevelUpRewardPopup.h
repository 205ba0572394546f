#pragma once
// The reward pop-up of a consumable upgrade: the item pop-up with the consumable's icon on its
// support.
#include "game/progression/levelup/LevelUpItemRewardPopup.h"

namespace pello {

class LevelUpRewardPopup : public LevelUpItemRewardPopup {
  public:
    static constexpr Layout kLayout = {130, 60, 80,   70,
                                       40,  50, 1.0f, "ConsumablesMenuUpgradesBackground.png"};

    static Ref<LevelUpRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                                  const std::string& icon, const std::string& name,
                                                  const std::string& action, const std::string& description);
    LevelUpRewardPopup() : LevelUpItemRewardPopup(kLayout) {}
};

} // namespace pello
