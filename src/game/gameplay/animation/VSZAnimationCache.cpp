#include "game/gameplay/animation/VSZAnimationCache.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/PropertyListUtils.h"

namespace pello {

namespace {
constexpr float kDefaultFps = 30;
} // namespace

std::string_view VSZAnimationCache::keyViewForName(std::string_view name) {
    // The file name without extension, as Paths::lastPathComponent then deletingPathExtension give
    // it, but as a view: coins look their animations up as they come into view, every tick.
    while (name.size() > 1 && name.back() == '/')
        name.remove_suffix(1);
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos && name != "/") name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // No dot, a leading one or an empty extension: the name stays whole.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return name;
    return name.substr(0, dot);
}

std::string VSZAnimationCache::keyForName(const std::string& name) {
    return std::string(keyViewForName(name));
}

void VSZAnimationCache::loadAnimationsFromFile(const std::string& listName) {
    const std::string path = Utils::sharedResourcePath(listName);
    Ref<Array> list = Utils::arrayWithContentsOfFile(path);
    if (!list) {
        logLine("Animation list %s cannot be read; no animations loaded from it", path.c_str());
        return;
    }
    std::size_t leftOut = 0;
    for (const Value& element : *list) {
        const Dictionary* entry = element.dictionary();
        // A name that is no text would be looked for as "-1"; a rate that is no number would play
        // at a rate read from text.
        const Value& fps = entry ? entry->valueForKey("fps") : Value();
        bool usable = entry && entry->valueForKey("name").type() == Value::Type::String &&
                      (!entry->contains("fps") || fps.type() == Value::Type::Integer ||
                       fps.type() == Value::Type::Real);
        if (!usable) {
            ++leftOut;
            continue;
        }
        loadAnimationFromDictionary(entry);
    }
    if (leftOut > 0)
        logLine("Animation list %s: %zu of its %zu entries are not a name and a rate; skipped", path.c_str(),
                leftOut, list->count());
}

void VSZAnimationCache::loadAnimationFromDictionary(const Dictionary* entry) {
    if (!entry) return;
    const std::string name = entry->stringForKey("name");
    if (name.empty()) {
        logLine("Animation list: an entry without a \"name\" is skipped");
        return;
    }
    const std::string path = Utils::sharedResourcePath(name);
    Ref<VSZAnimationData> data = VSZAnimationData::create(path, entry->floatForKey("fps"));
    if (!data) logLine("Animation %s is not in the resources; not loaded", name.c_str());
    addAnimationData(data, path);
}

void VSZAnimationCache::addAnimationData(VSZAnimationData* data, const std::string& name) {
    if (!data) return;
    const std::string key = keyForName(name);
    missing_.erase(key);
    animations_[key] = data;
}

VSZAnimationData* VSZAnimationCache::getAnimationDataForName(std::string_view name) {
    const std::string_view key = keyViewForName(name);
    auto found = animations_.find(key);
    if (found != animations_.end()) return found->second.get();
    if (missing_.find(key) != missing_.end()) return nullptr;
    Ref<VSZAnimationData> data =
        VSZAnimationData::create(Utils::sharedResourcePath(std::string(name)), kDefaultFps);
    if (!data) {
        logLine("Animation %s is not in the resources; it is not looked for again",
                std::string(name).c_str());
        missing_.emplace(key);
        return nullptr;
    }
    addAnimationData(data, std::string(key));
    return data.get();
}

void VSZAnimationCache::unloadAnimations() {
    animations_.clear();
    // Content may have arrived since (downloads land in the caches folder): search afresh.
    missing_.clear();
}

} // namespace pello
