// The tower design reader on arbitrary property lists: names, unit sizes, anchors and slice widths
// of "Theme1".."Theme3" are outside data. Every design is read and cut against one frame of known
// size, and each theme then hands out a design (or none) for any terminator width.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/world/towers/ThemeManager.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    Dictionary* themes = root ? root->dictionary() : nullptr;
    if (!themes) return 0;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // One picture the designs may name ("tower"), trimmed on its left.
    frames->addSpriteFrame(CCSpriteFrame::create(nullptr, CGRectMake(10, 4, 300, 40), false,
                                                 CGPointMake(-3, 0), CGSizeMake(306, 40)),
                           "tower.png");
    ThemeManager* manager = ThemeManager::sharedThemeManager();
    manager->readThemesFromDictionary(themes);
    for (int theme = 0; theme <= ThemeManager::kThemeCount + 1; ++theme) {
        (void)manager->getTowerDescForTheme(theme, 0);
        for (int width : {0, 1, 2, 4})
            (void)manager->getTowerDescForTheme(theme, 0, width);
    }
    // Every cut adds frames named after the data; none may outlive the input.
    frames->removeSpriteFrames();
    manager->readThemesFromDictionary(nullptr);
    return 0;
}
