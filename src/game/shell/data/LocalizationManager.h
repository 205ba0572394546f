#pragma once
// The texts of the game's own screens, by key. Whatever the device language, the English list
// of "LocalizationsConfig.plist" is read once at creation; a key without a text answers itself.
#include "game/shell/GameSingletonWithInstances.h"

#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello {

class LocalizationManager : public GameSingletonWithInstances<LocalizationManager> {
  public:
    static LocalizationManager* sharedLocalizationManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // A separate manager reading the file as it is now (tests and tools).
    static Ref<LocalizationManager> create() { return makeRef<LocalizationManager>(); }

    LocalizationManager();

    std::string textForKey(const std::string& key) const;

  private:
    Ref<Dictionary> texts_;
};

} // namespace pello
