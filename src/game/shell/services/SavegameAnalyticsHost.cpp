/*
 * Forwards the analytics front's reads and writes to the shared savegame and keeps no state of its
 * own. Counter and play time setters only hand over the new value, while saving the cloud values
 * also asks for a write.
 */
#include "game/shell/services/SavegameAnalyticsHost.h"

#include "game/shell/data/Savegame.h"

namespace pello {

int SavegameAnalyticsHost::sessionNumber() {
    return Savegame::sharedSavegame()->sessionNumber();
}
void SavegameAnalyticsHost::setSessionNumber(int sessions) {
    Savegame::sharedSavegame()->setSessionNumber(sessions);
}
// The run count is the savegame's clone count.
int SavegameAnalyticsHost::runCount() {
    return Savegame::sharedSavegame()->cloneCount();
}
float SavegameAnalyticsHost::playTime() {
    return Savegame::sharedSavegame()->playTime();
}
void SavegameAnalyticsHost::setPlayTime(float seconds) {
    Savegame::sharedSavegame()->setPlayTime(seconds);
}
int SavegameAnalyticsHost::playerLevel() {
    return Savegame::sharedSavegame()->playerLevel();
}
int SavegameAnalyticsHost::coinCount() {
    return Savegame::sharedSavegame()->coinCount();
}
Ref<Dictionary> SavegameAnalyticsHost::cloudPropertyData() {
    return Ref<Dictionary>(Savegame::sharedSavegame()->cloudPropertyServiceData());
}
void SavegameAnalyticsHost::saveCloudPropertyData(Dictionary* data) {
    Savegame* savegame = Savegame::sharedSavegame();
    // The data must be set before the write, or the write would miss it.
    savegame->setCloudPropertyServiceData(data);
    savegame->writeSavegameInfo();
}

} // namespace pello
