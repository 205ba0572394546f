#pragma once
// What the level-up list asks about suits (implemented by Savegame).
#include <string>

namespace pello {

class LevelUpSuitManagerDelegate {
  public:
    virtual ~LevelUpSuitManagerDelegate() = default;
    virtual bool isLocked(int suitId) = 0;
    virtual void unlockSuitWithId(int suitId) = 0;
    virtual std::string suitIdToIconName(int suitId) const = 0;
    // Empty when the suit table has no such suit.
    virtual std::string nameForSuitId(int suitId) const = 0;
    virtual std::string descriptionForSuitId(int suitId) const = 0;
};

} // namespace pello
