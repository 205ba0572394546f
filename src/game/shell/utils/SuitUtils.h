#pragma once
// The suits' tables (ids 0 to 7) and their selection.
#include <string>

namespace pello::Utils {

// An unknown id has no texture name (empty).
std::string inGameSuitTextureNameFromSuitId(int suitId);
std::string menuSuitTextureNameFromSuitId(int suitId);
std::string suitNotificationFromSuitId(int suitId);
std::string suitIdToIconName(int suitId);
void notifySuitSelection(int suitId);
bool doesPlayerLevelLockSlotWithNumber(int slot);

} // namespace pello::Utils
