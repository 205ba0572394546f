#pragma once
// Declaring resources to the resource manager and finding a resource by what it loaded.
#include <string>

class CCSprite;
class CCTexture2D;
class Dictionary;

namespace pello {

class ResourceUtils {
  public:
    // Declares the launch lists and lets every resource read its parameters.
    static void initResourceManager();
    // Declares a level's "Resources" (replacing same-named declarations) and processes them;
    // answers how many of its declarations made no resource.
    static int loadLevelResourcesFromDictionary(const Dictionary* level);
    static void loadLevelResourcesFromFile(const std::string& path);
    // The first declared image or frame resource holding this texture; empty when none.
    static std::string getResourceNameFromTexture(const CCTexture2D* texture);
    static std::string getResourceNameFromSprite(const CCSprite* sprite);

  protected:
    ResourceUtils() = default;
};

} // namespace pello
