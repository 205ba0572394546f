#pragma once
// The level-up list: one reward per level-up, read once at launch from the enciphered table
// "progressList", and the position of the next reward, kept in the savegame so that every reward
// is paid once over the savegame's life. Past the end the last entry is paid again at every
// level-up, so the table must end with an entry that cannot fail (coins).
//
// Entries are made by the class named by their "type" through a fixed registry; a name that is
// not a concrete level-up kind is logged and the entry skipped.
#include "foundation/objects/Array.h"
#include "foundation/objects/Singleton.h"
#include "game/progression/levelup/LevelUpObject.h"
#include "game/shell/interfaces/LevelUpSavegameDelegate.h"
#include "game/shell/interfaces/ProgressManagerInterface.h"

#include <string>
#include <vector>

namespace pello {

class ProgressManager : public GameSingleton<ProgressManager>, public ProgressManagerInterface {
  public:
    static ProgressManager* sharedProgressManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    // The level-up kinds a table may name, in a fixed order.
    static const std::vector<std::string>& levelUpClassNames();
    // A new, uninitialised entry of the named kind, or none for any other name.
    static Ref<LevelUpObject> createLevelUpNamed(const std::string& className);

    // Holds the savegame, reads its index and builds the list from the bundle table.
    void setupFromPlistPath(const std::string& tableName, Savegame* savegame) override;
    // The same from a table already read (tests, tools); `savegame` is not held past the process.
    void setupFromArray(const Array* table, LevelUpSavegameDelegate* savegame);
    // The list of a bundle table; empty (and logged) when it is missing or unreadable.
    std::vector<Ref<LevelUpObject>> createLevelUpFromPlistPath(const std::string& tableName);
    std::vector<Ref<LevelUpObject>> createLevelUpFromArray(const Array* table);

    LevelUpEntry* getNextLevelUp() override;
    int levelUpCount() const override { return int(levelUpArray_.size()); }
    // The coins-only reward paid when no entry of the list can be applied.
    LevelUpEntry* fallbackLevelUp() override;

    // The player's level rises by one and the level-up is no longer due (not written here).
    void performCharacterLevelUp();
    static void performCharacterLevelUpOn(LevelUpSavegameDelegate* savegame);

    const std::vector<Ref<LevelUpObject>>& levelUpArray() const { return levelUpArray_; }
    int32_t currLevelUpIndex() const { return currLevelUpIndex_; }

  private:
    friend class GameSingleton<ProgressManager>;
    ProgressManager() = default;

    std::vector<Ref<LevelUpObject>> levelUpArray_;
    int32_t currLevelUpIndex_ = 0;
    LevelUpSavegameDelegate* saveObj_ = nullptr; // the process's savegame
    Ref<LevelUpObject> fallback_;
};

} // namespace pello
