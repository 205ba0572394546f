#pragma once
// The tower designs of the three themes, read once from "themeVisuals.plist" ("Theme1".."Theme3",
// each an array of designs). Building a design cuts its area and platform pictures into
// three-slice frames, so the sheets holding them must be loaded before the first use.
#include "foundation/objects/Singleton.h"
#include "game/gameplay/world/towers/TowerDescriptor.h"

#include <map>
#include <string>
#include <vector>

class Array;

namespace pello {

class ThemeManager : public GameSingleton<ThemeManager> {
  public:
    static constexpr int kThemeCount = 3;
    static ThemeManager* sharedThemeManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    // A design of the theme drawn at random; `width` is not used. A theme without designs falls
    // back to theme 1 (logged); nothing only when no theme has any.
    TowerDescriptor* getTowerDescForTheme(int theme, int width);
    // Designs of the theme drawn without repetition until one whose terminator is
    // `terminatorWidth` art units wide. None: any design of the theme, then of theme 1 (logged).
    TowerDescriptor* getTowerDescForTheme(int theme, int width, int terminatorWidth);

    // Builders (the plist's design and visual dictionaries).
    Ref<TowerDescriptor> createTowerDescFromDic(const Dictionary* design);
    Ref<VisualDescriptor> createTerminatorDescFromDic(const Dictionary* visual);
    Ref<AreaDescriptor> createAreaDescFromDic(const Dictionary* visual);
    Ref<PlatformDescriptor> createPlatformDescFromDic(const Dictionary* visual);
    void processThemeFromDic(const Array* designs, int theme);
    // Replaces every theme with those of this root dictionary (tests and the first use).
    void readThemesFromDictionary(const Dictionary* root);

    const std::vector<Ref<TowerDescriptor>>* designsForTheme(int theme) const;

  private:
    friend class GameSingleton<ThemeManager>;
    ThemeManager();

    TowerDescriptor* anyDesignFallingBack(int theme, const char* why);

    std::map<std::string, std::vector<Ref<TowerDescriptor>>> towers_;
};

} // namespace pello
