// The tutorial table reader on arbitrary property lists: every key of a screen is outside data.
#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/progression/tutorial/TutorialScreen.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    if (!root || !root->array()) return 0;
    for (const Ref<TutorialScreen>& screen : TutorialManager::screensFromTable(root->array())) {
        (void)TutorialScreen::stateToString(screen->state());
        (void)screen->onFailJumpToTutorial();
        (void)screen->totalEventsToComplete();
    }
    return 0;
}
