/*
 * Loads the tower designs from a property list once, at construction, and then serves random picks
 * from them. Reading goes from the root to the themes to their designs, each built from a
 * terminator, an area and a platform descriptor. The result is a map from the theme number, as
 * text, to a list of designs, which both getters draw from. When a theme offers nothing that fits,
 * they turn to anyDesignFallingBack, which logs and widens the choice. The map holds the designs,
 * and reading again clears it, so a caller that keeps a design longer has to hold it.
 */
#include "game/gameplay/world/ThemeManager.h"

#include "foundation/Array.h"
#include "foundation/Dictionary.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/Random.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"

namespace pello {

ThemeManager::ThemeManager() {
    std::string path = Utils::sharedResourcePath("themeVisuals.plist");
    std::optional<Value> root = PropertyList::readFile(path);
    Dictionary* dictionary = root ? root->dictionary() : nullptr;
    if (!dictionary)
        logLine(LogLevel::Warning,
                "ThemeManager: \"themeVisuals.plist\" cannot be read; towers have no designs");
    // Called with null too: the map is then empty, and later requests for a design log an error
    // and return null.
    readThemesFromDictionary(dictionary);
}

void ThemeManager::readThemesFromDictionary(const Dictionary* root) {
    towers_.clear();
    if (!root) return;
    for (int i = 1; i <= kThemeCount; ++i)
        processThemeFromDic(root->arrayForKey("Theme" + std::to_string(i)), i);
}

void ThemeManager::processThemeFromDic(const Array* designs, int theme) {
    std::vector<Ref<TowerDescriptor>> made;
    if (designs) {
        for (const Value& item : *designs) {
            const Dictionary* design = item.dictionary();
            if (!design) {
                logLine(LogLevel::Warning, "ThemeManager: a design of theme %d is not a dictionary; skipped",
                        theme);
                continue;
            }
            made.push_back(createTowerDescFromDic(design));
        }
    }
    // A theme without an array is stored with an empty list, which the getters treat like a theme
    // that is not in the map.
    towers_[std::to_string(theme)] = std::move(made);
}

Ref<TowerDescriptor> ThemeManager::createTowerDescFromDic(const Dictionary* design) {
    return TowerDescriptor::create(createTerminatorDescFromDic(design->dictionaryForKey("terminator")).get(),
                                   createAreaDescFromDic(design->dictionaryForKey("area")).get(),
                                   createPlatformDescFromDic(design->dictionaryForKey("platform")).get());
}

Ref<VisualDescriptor> ThemeManager::createTerminatorDescFromDic(const Dictionary* visual) {
    Ref<VisualDescriptor> made = VisualDescriptor::create();
    made->initFromDic(visual);
    return made;
}

Ref<AreaDescriptor> ThemeManager::createAreaDescFromDic(const Dictionary* visual) {
    Ref<AreaDescriptor> made = AreaDescriptor::create();
    // The file's widths are multiplied by deviceScale: 20 at a scale of 2 gives 40. Without a
    // dictionary both are 0 and a descriptor is still made.
    float left = visual ? visual->floatForKey("leftWidth") * deviceScale : 0;
    float right = visual ? visual->floatForKey("rightWidth") * deviceScale : 0;
    made->initWithDic(visual, left, right);
    return made;
}

Ref<PlatformDescriptor> ThemeManager::createPlatformDescFromDic(const Dictionary* visual) {
    Ref<PlatformDescriptor> made = PlatformDescriptor::create();
    float left = visual ? visual->floatForKey("leftWidth") * deviceScale : 0;
    float right = visual ? visual->floatForKey("rightWidth") * deviceScale : 0;
    // The platform has a terminator of its own, read from its nested dictionary and separate from
    // the tower's.
    Ref<VisualDescriptor> terminator =
        createTerminatorDescFromDic(visual ? visual->dictionaryForKey("terminator") : nullptr);
    made->initWithDic(visual, left, right, terminator.get());
    return made;
}

const std::vector<Ref<TowerDescriptor>>* ThemeManager::designsForTheme(int theme) const {
    auto found = towers_.find(std::to_string(theme));
    return found == towers_.end() ? nullptr : &found->second;
}

TowerDescriptor* ThemeManager::anyDesignFallingBack(int theme, const char* why) {
    // The wanted theme comes first, since it may have designs that merely lack the right width;
    // for theme 3 the candidates are 3, then 1. For theme 1 the second pass repeats the first and
    // changes nothing.
    for (int candidate : {theme, 1}) {
        const std::vector<Ref<TowerDescriptor>>* designs = designsForTheme(candidate);
        if (!designs || designs->empty()) continue;
        logLine(LogLevel::Warning, "ThemeManager: %s in theme %d; a design of theme %d is used", why, theme,
                candidate);
        return (*designs)[Random::arc4random() % designs->size()].get();
    }
    logLine(LogLevel::Error, "ThemeManager: %s in theme %d and theme 1 has no designs", why, theme);
    return nullptr;
}

TowerDescriptor* ThemeManager::getTowerDescForTheme(int theme, int) {
    const std::vector<Ref<TowerDescriptor>>* designs = designsForTheme(theme);
    if (!designs || designs->empty()) return anyDesignFallingBack(theme, "no designs");
    return (*designs)[Random::arc4random() % designs->size()].get();
}

TowerDescriptor* ThemeManager::getTowerDescForTheme(int theme, int, int terminatorWidth) {
    const std::vector<Ref<TowerDescriptor>>* designs = designsForTheme(theme);
    if (designs) {
        // Indices not tried yet. Drawing one at random and erasing it tries a design at most once,
        // so the loop ends, and the designs that fit have about equal chances.
        std::vector<std::size_t> left;
        left.reserve(designs->size());
        for (std::size_t i = 0; i < designs->size(); ++i)
            left.push_back(i);
        while (!left.empty()) {
            std::size_t pick = Random::arc4random() % left.size();
            TowerDescriptor* design = (*designs)[left[pick]].get();
            left.erase(left.begin() + long(pick));
            VisualDescriptor* terminator = design->terminatorDesc();
            // The comparison is exact, so a width of 3.5 matches no whole number asked for; a
            // design without a terminator is passed over.
            if (terminator && terminator->artUnitSize().width == float(terminatorWidth)) return design;
        }
    }
    return anyDesignFallingBack(theme, "no design with the wanted terminator width");
}

} // namespace pello
