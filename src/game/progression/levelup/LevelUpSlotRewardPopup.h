#pragma once
// The reward pop-up of a consumable slot: the item pop-up with its own spacing.
#include "game/progression/levelup/LevelUpItemRewardPopup.h"

namespace pello {

class LevelUpSlotRewardPopup : public LevelUpItemRewardPopup {
  public:
    static constexpr Layout kLayout = {130, 50, 70, 70, 40, 50, 1.0f, nullptr};

    static Ref<LevelUpSlotRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                      int coins, const std::string& icon,
                                                      const std::string& name, const std::string& action,
                                                      const std::string& description);
    LevelUpSlotRewardPopup() : LevelUpItemRewardPopup(kLayout) {}
};

} // namespace pello
