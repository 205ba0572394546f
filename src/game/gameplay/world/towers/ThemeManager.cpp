/*
 * Turns the plist of tower art into ready descriptors and hands one out on request. The
 * constructor reads the file, or the built-in defaults, and passes the root down through theme,
 * design and picture, where a design that fails the checks is dropped before any descriptor is
 * built. The results sit in towers_ under the theme number as text, and both getters draw from
 * there at random, with one shared fallback to theme 1. Returned pointers are plain ones into that
 * map, so reading the themes again can leave them dangling.
 */
#include "game/gameplay/world/towers/ThemeManager.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/utils/FolderUtils.h"

#include <algorithm>

namespace pello {

namespace {
// A plist number may arrive as an integer or a real, so 52 and 52.5 both pass; the text "52" does
// not.
bool isThemeNumber(const Value& value) {
    return value.type() == Value::Type::Integer || value.type() == Value::Type::Real;
}

// A picture's description as the descriptors read it: a name, its size in units, and (for the
// three-slice pictures) the widths of its ends. Anything else would cut frames of nonsense.
bool isUsablePicture(const Dictionary* picture, bool sliced) {
    // The null test must come first: dictionaryForKey() results are passed in unchecked, and a
    // missing picture is refused here.
    if (!picture || picture->valueForKey("name").type() != Value::Type::String) return false;
    if (!isThemeNumber(picture->valueForKey("unitX")) || !isThemeNumber(picture->valueForKey("unitY")))
        return false;
    // End widths are asked for only when the picture is sliced; a terminator passes without them.
    return !sliced || (isThemeNumber(picture->valueForKey("leftWidth")) &&
                       isThemeNumber(picture->valueForKey("rightWidth")));
}

bool isUsableDesign(const Dictionary* design) {
    const Dictionary* platform = design ? design->dictionaryForKey("platform") : nullptr;
    // The order matters: platform is checked as a picture before its own terminator is looked up,
    // so a design without a platform stops the chain before the null pointer is used.
    return design && isUsablePicture(design->dictionaryForKey("terminator"), false) &&
           isUsablePicture(design->dictionaryForKey("area"), true) && isUsablePicture(platform, true) &&
           isUsablePicture(platform->dictionaryForKey("terminator"), false);
}
} // namespace

ThemeManager::ThemeManager() {
    std::string path = Utils::sharedResourcePath("themeVisuals.plist");
    std::optional<Value> root = PropertyList::readFile(path);
    // Leaves the dictionary null both when the file could not be read and when its root is not a
    // dictionary; either way the defaults step in.
    Ref<Dictionary> dictionary = root ? Ref<Dictionary>(root->dictionary()) : nullptr;
    if (!dictionary) dictionary = BuiltInDefaults::replacingUnusable("themeVisuals.plist", "cannot be read");
    readThemesFromDictionary(dictionary);
    bool anyDesign =
        std::any_of(towers_.begin(), towers_.end(), [](const auto& theme) { return !theme.second.empty(); });
    // Towers without art would leave the run with nothing to land on.
    if (!anyDesign && root) {
        // Second chance for a file that was read but left all three themes empty. When the file
        // could not be read at all, root is empty and this is skipped, since the defaults were
        // already used above.
        dictionary = BuiltInDefaults::replacingUnusable("themeVisuals.plist", "gives no usable tower design");
        readThemesFromDictionary(dictionary);
    }
}

void ThemeManager::readThemesFromDictionary(const Dictionary* root) {
    // Clearing first means a null root leaves no themes at all, rather than the old ones.
    towers_.clear();
    if (!root) return;
    for (int i = 1; i <= kThemeCount; ++i)
        processThemeFromDic(root->arrayForKey("Theme" + std::to_string(i)), i);
}

// A theme is stored even when its array is missing or all its designs are refused, as an empty
// list. Callers therefore have to test for empty as well as for null.
void ThemeManager::processThemeFromDic(const Array* designs, int theme) {
    std::vector<Ref<TowerDescriptor>> made;
    if (designs) {
        int skipped = 0;
        for (const Value& item : *designs) {
            const Dictionary* design = item.dictionary();
            // One bad design costs only itself: with 5 designs and 2 unusable, the theme keeps 3
            // and a single warning reports 2 of 5.
            if (!isUsableDesign(design)) {
                ++skipped;
                continue;
            }
            made.push_back(createTowerDescFromDic(design));
        }
        if (skipped > 0)
            logLine(
                LogLevel::Warning,
                "ThemeManager: themeVisuals.plist: %d of the %zu designs of theme %d are not usable; skipped",
                skipped, designs->count(), theme);
    }
    towers_[std::to_string(theme)] = std::move(made);
}

Ref<TowerDescriptor> ThemeManager::createTowerDescFromDic(const Dictionary* design) {
    // The three parts are temporaries that live until the end of this statement, so the tower
    // descriptor has to hold its own references to whatever it keeps.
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
    // End widths are written in unscaled pixels and scaled here: a leftWidth of 12 at a
    // deviceScale of 2 gives 24. Without a visual both ends are 0.
    float left = visual ? visual->floatForKey("leftWidth") * deviceScale : 0;
    float right = visual ? visual->floatForKey("rightWidth") * deviceScale : 0;
    made->initWithDic(visual, left, right);
    return made;
}

Ref<PlatformDescriptor> ThemeManager::createPlatformDescFromDic(const Dictionary* visual) {
    Ref<PlatformDescriptor> made = PlatformDescriptor::create();
    float left = visual ? visual->floatForKey("leftWidth") * deviceScale : 0;
    float right = visual ? visual->floatForKey("rightWidth") * deviceScale : 0;
    // The platform carries its own terminator, nested in its dictionary and separate from the
    // tower's; the local reference keeps it alive during initWithDic().
    Ref<VisualDescriptor> terminator =
        createTerminatorDescFromDic(visual ? visual->dictionaryForKey("terminator") : nullptr);
    made->initWithDic(visual, left, right, terminator.get());
    return made;
}

const std::vector<Ref<TowerDescriptor>>* ThemeManager::designsForTheme(int theme) const {
    auto found = towers_.find(std::to_string(theme));
    return found == towers_.end() ? nullptr : &found->second;
}

// Tries the asked theme, then theme 1, and logs `why` with the theme that served. The first try
// matters for the width search, which can fail in a theme that still has designs. An empty list
// must be passed over, as the modulo below would divide by zero.
TowerDescriptor* ThemeManager::anyDesignFallingBack(int theme, const char* why) {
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
        // Indices not tried yet. Each round removes the one it picked, so the loop ends after at
        // most designs->size() rounds: from {0, 1, 2}, a pick of 1 leaves {0, 2}.
        std::vector<std::size_t> left;
        left.reserve(designs->size());
        for (std::size_t i = 0; i < designs->size(); ++i)
            left.push_back(i);
        while (!left.empty()) {
            std::size_t pick = Random::arc4random() % left.size();
            TowerDescriptor* design = (*designs)[left[pick]].get();
            left.erase(left.begin() + long(pick));
            VisualDescriptor* terminator = design->terminatorDesc();
            // The comparison is exact, so a terminator 2.5 art units wide matches no whole number.
            if (terminator && terminator->artUnitSize().width == float(terminatorWidth)) return design;
        }
    }
    return anyDesignFallingBack(theme, "no design with the wanted terminator width");
}

} // namespace pello
