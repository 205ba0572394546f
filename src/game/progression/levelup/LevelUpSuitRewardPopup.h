#pragma once
// The reward pop-up of a suit: the item pop-up with its own spacing.
#include "game/progression/levelup/LevelUpItemRewardPopup.h"

namespace pello {

class LevelUpSuitRewardPopup : public LevelUpItemRewardPopup {
  public:
    static constexpr Layout kLayout = {155, 50, 90, 90, 40, 40, 0.6f, nullptr};

    static Ref<LevelUpSuitRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                      int coins, const std::string& icon,
                                                      const std::string& name, const std::string& action,
                                                      const std::string& description);
    LevelUpSuitRewardPopup() : LevelUpItemRewardPopup(kLayout) {}
};

} // namespace pello
