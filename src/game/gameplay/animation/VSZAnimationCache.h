#pragma once
// The single cache of loaded vector animations, by name: the file name without directory and
// extension, so that "dir/perfectLanding.vsz" and "perfectLanding" find the same data. It is the
// shell's animation cache (GameServices::animationCache).
#include "foundation/objects/Singleton.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/shell/interfaces/AnimationCacheInterface.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

class Dictionary;

namespace pello {

class VSZAnimationCache : public GameSingleton<VSZAnimationCache>, public AnimationCacheInterface {
  public:
    static VSZAnimationCache* sharedVSZAnimationCache() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    // Loads every entry of an array property list of {"name", "fps"} dictionaries, in order.
    void loadAnimationsFromFile(const std::string& listName) override;
    void loadAnimationFromDictionary(const Dictionary* entry);
    // Stores the data under the name's last path component without extension (replacing an
    // entry of that name); nothing happens for no data.
    void addAnimationData(VSZAnimationData* data, const std::string& name);
    // The cached data for the name or path; on a miss, loads the file found for it at 30 frames
    // per second and keeps it. Nothing when no file exists: that name is then remembered as
    // missing (logged once) and not searched for again until it is added or the cache unloads.
    // A view: a name spelled out by the caller costs no string of its own on a lookup.
    VSZAnimationData* getAnimationDataForName(std::string_view name);
    void unloadAnimations() override;
    void dump() const {}
    float conversionRatio() const { return ratio_; }
    void setConversionRatio(float ratio) { ratio_ = ratio; }

    static std::string keyForName(const std::string& name);
    static std::string_view keyViewForName(std::string_view name);
    std::size_t count() const { return animations_.size(); }

  private:
    friend class GameSingleton<VSZAnimationCache>;
    VSZAnimationCache() = default;

    // Transparent: looked up by a view of the asked name, without making a key string.
    std::map<std::string, Ref<VSZAnimationData>, std::less<>> animations_;
    // Names whose file was searched for and not found: coins ask on every spawn, and each search
    // walks the resource folders.
    std::set<std::string, std::less<>> missing_;
    float ratio_ = 1.0f;
};

} // namespace pello
