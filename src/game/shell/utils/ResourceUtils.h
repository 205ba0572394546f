#pragma once
// Declaring resources to the resource manager and finding a resource by what it loaded.
#include <string>

class CCSprite;
class CCTexture2D;
class Dictionary;

namespace pello::Utils {

// Declares the launch lists and lets every resource read its parameters.
void initResourceManager();
// Declares a level's "Resources" (replacing same-named declarations) and processes them;
// answers how many of its declarations made no resource.
int loadLevelResourcesFromDictionary(const Dictionary* level);
void loadLevelResourcesFromFile(const std::string& path);
// The first declared image or frame resource holding this texture; empty when none.
std::string getResourceNameFromTexture(const CCTexture2D* texture);
std::string getResourceNameFromSprite(const CCSprite* sprite);

} // namespace pello::Utils
