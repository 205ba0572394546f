#pragma once
// What the launch asks of the level-up manager (run progression, GameServices::progressManager).
#include <string>

namespace pello {

class Savegame;
class LevelUpEntry;

class ProgressManagerInterface {
  public:
    virtual ~ProgressManagerInterface() = default;
    virtual void setupFromPlistPath(const std::string& tableName, Savegame* savegame) = 0;
    // The level-up list's entry at the saved index (the index moves on; past the end, the last
    // entry again), or none without a list; and the list's length.
    virtual LevelUpEntry* getNextLevelUp() { return nullptr; }
    virtual int levelUpCount() const { return 0; }
    // A reward that cannot fail (coins only), paid when no entry of the list can be applied.
    virtual LevelUpEntry* fallbackLevelUp() { return nullptr; }
};

} // namespace pello
