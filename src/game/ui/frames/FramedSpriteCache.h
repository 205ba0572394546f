#pragma once
// Reads each framed-sprite description once (the bundle's "<name>.plist") and makes any number of
// framed sprites from it. A description with "UniqueImage" is cut into nine sprite frames here.
#include "foundation/objects/Dictionary.h"
#include "game/ui/frames/FramedSprite.h"

#include <string>

namespace pello {

class FramedSpriteCache : public Object {
  public:
    static FramedSpriteCache* sharedFramedSpriteCache();
    // Releases the instance; the next use makes a new, empty one.
    static void clearCache();

    // A new framed sprite from the named description; nothing (logged) when it cannot be read or
    // is not sound.
    static Ref<FramedSprite> framedSpriteWithNameShared(const std::string& name) {
        return sharedFramedSpriteCache()->framedSpriteWithName(name);
    }
    Ref<FramedSprite> framedSpriteWithName(const std::string& name);
    // The processed description of the name (read and cached on first use), or nothing.
    Dictionary* descriptionNamed(const std::string& name);
    Ref<Dictionary> processDictionary(Dictionary* dictionary, const std::string& name);

  private:
    Ref<Dictionary> framedSpritesDescriptions_ = Dictionary::create();
};

} // namespace pello
