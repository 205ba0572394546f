/*
 * Maps suit ids to texture, notification and icon names through fixed tables indexed by the id,
 * announces a selection and reads the slot locks from the savegame. The table lookups check the
 * id's range first and have their own fallback for an unknown id, so a table and its bounds must
 * change together.
 */
#include "game/shell/utils/SuitUtils.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/data/Savegame.h"

namespace pello {

std::string Utils::inGameSuitTextureNameFromSuitId(int suitId) {
    static const char* const kNames[] = {"Guy", "Girl",  "Neon",   "Prototype_0",
                                         "Cat", "Beast", "Chubby", "ChasingGuy"};
    if (suitId >= 0 && suitId <= 7) return kNames[suitId];
    return "";
}

std::string Utils::menuSuitTextureNameFromSuitId(int suitId) {
    std::string name = inGameSuitTextureNameFromSuitId(suitId);
    // Id 2 gives "Menu_Neon". An unknown id gives "Menu_(null)", so a caller cannot detect it by
    // testing for an empty name.
    return "Menu_" + (name.empty() ? std::string("(null)") : name);
}

std::string Utils::suitNotificationFromSuitId(int suitId) {
    static const char* const kNames[] = {nullptr,           "BUY_GIRL",        "BUY_NEON", "BUY_MECH",
                                         "BUY_BEAUTYBEAST", "BUY_BEAUTYBEAST", "BUY_SLIM", "BUY_TROOP"};
    // The range starts at 1 because entry 0 is null, and a std::string must not be built from a
    // null pointer. Ids 4 and 5 share one name.
    if (suitId >= 1 && suitId <= 7) return kNames[suitId];
    return "ERROR - unknown suit id given!";
}

std::string Utils::suitIdToIconName(int suitId) {
    static const char* const kIcons[] = {
        "CharacterSelectGuyIcon.png",    "CharacterSelectGirlIcon.png",
        "CharacterSelectNeonIcon.png",   "CharacterSelectPrototype0Icon.png",
        "CharacterSelectCatIcon.png",    "CharacterSelectBeastIcon.png",
        "CharacterSelectChubbyIcon.png", "CharacterSelectChasingGuyIcon.png"};
    if (suitId >= 0 && suitId <= 7) return kIcons[suitId];
    return "ShopMenuCategoriesSuitsIcon.png";
}

void Utils::notifySuitSelection(int suitId) {
    NotificationCenter::defaultCenter()->post("suitChangeNotification", nullptr,
                                              Dictionary::create({{"suitId", suitId}}));
}

bool Utils::doesPlayerLevelLockSlotWithNumber(int slot) {
    if (slot == 1) return !Savegame::sharedSavegame()->unlockedSlot1();
    if (slot == 2) return !Savegame::sharedSavegame()->unlockedSlot2();
    // Slots other than 1 and 2 are never reported as locked.
    return false;
}

} // namespace pello
