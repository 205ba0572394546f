#pragma once
// What the level-up list asks of the savegame (implemented by Savegame).
#include <cstdint>

namespace pello {

class LevelUpSavegameDelegate {
  public:
    virtual ~LevelUpSavegameDelegate() = default;
    virtual int32_t getCurrLevelUpIndex() const = 0;
    virtual void setCurrLevelUpIndex(int32_t index) = 0;
    virtual bool shouldLevelUp() const = 0;
    virtual void setShouldLevelUp(bool value) = 0;
    virtual int32_t playerLevel() const = 0;
    virtual void setPlayerLevel(int32_t level) = 0;
};

} // namespace pello
