#pragma once
// The suits' tables (ids 0 to 7) and their selection.
#include <string>

namespace pello {

class SuitUtils {
  public:
    // An unknown id has no texture name (empty).
    static std::string inGameSuitTextureNameFromSuitId(int suitId);
    static std::string menuSuitTextureNameFromSuitId(int suitId);
    static std::string suitNotificationFromSuitId(int suitId);
    static std::string suitIdToIconName(int suitId);
    static void notifySuitSelection(int suitId);
    static bool doesPlayerLevelLockSlotWithNumber(int slot);

  protected:
    SuitUtils() = default;
};

} // namespace pello
