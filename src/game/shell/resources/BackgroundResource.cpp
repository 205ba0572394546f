/*
 * Builds a background from two or four image resources of the shared registry and passes its own
 * life cycle on to them. Reading the parameters finds or declares the parts; this has to come
 * before a load, which otherwise marks the background failed. A request taken or dropped here is
 * taken or dropped on the parts too. Loading is spread over calls that look at which parts are
 * already loaded, so no step counter is kept.
 */
#include "game/shell/resources/BackgroundResource.h"

#include "foundation/Log.h"
#include "game/shell/resources/ResourceManager.h"
#include "platform/system/Device.h"

#include <cfloat>
#include <cmath>

namespace pello {

bool BackgroundResource::isTallScreen() {
    return std::fabs(static_cast<double>(Device::current().screenBounds.height) - 568.0) < DBL_EPSILON;
}

std::vector<ImageResource*> BackgroundResource::parts() const {
    std::vector<ImageResource*> list = {topResource_, bottomResource_};
    if (isTallScreen()) list.insert(list.end(), {topRightResource_, bottomRightResource_});
    return list;
}

void BackgroundResource::readParameters() {
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    // With a realName of sky, the suffix Top asks for skyTop. A part declared here gets the
    // background's own parameters, and the raw pointer returned stays valid after `made` goes
    // because the registry holds the part.
    auto part = [&](const std::string& suffix) -> ImageResource* {
        std::string partName = realName() + suffix;
        Resource* existing = manager->getResource(partName);
        if (existing) {
            if (auto* image = dynamic_cast<ImageResource*>(existing)) return image;
            logLine(LogLevel::Warning,
                    "Resource %s: part %s is not an image; a background part is declared in its place",
                    name().c_str(), partName.c_str());
        }
        Ref<ResourceInfo> info = ResourceInfo::create("ImageResource", partName, parameters());
        Ref<Resource> made = Resource::factoryAlloc(info);
        manager->addResource(made, partName);
        return dynamic_cast<ImageResource*>(made.get());
    };
    // The old parts are held here so that they outlive the assignments below, until their requests
    // have been handed over.
    std::vector<Ref<ImageResource>> old;
    for (ImageResource* previous : parts())
        old.emplace_back(previous);
    topResource_ = part("Top");
    bottomResource_ = part("Bottom");
    if (isTallScreen()) {
        topRightResource_ = part("TopRight");
        bottomRightResource_ = part("BottomRight");
    }
    // A wanted background moves its requests to parts that replaced the old ones.
    int count = refCount();
    std::vector<ImageResource*> now = parts();
    for (std::size_t i = 0; i < now.size() && count > 0; ++i) {
        // Both lists come from parts(), so index i is the same position in each. With a count of
        // 2, a replaced top part loses two requests and its successor gains two; an unchanged part
        // is left as it is.
        if (old[i] == now[i]) continue;
        for (int n = 0; n < count; ++n)
            now[i]->incRefCount();
        if (!old[i]) continue;
        for (int n = 0; n < count; ++n)
            old[i]->decRefCount();
        if (old[i]->refCount() == 0)
            while (!old[i]->processStateChange()) {
            }
    }
}

void BackgroundResource::incRefCount() {
    Resource::incRefCount();
    for (ImageResource* part : parts())
        if (part) part->incRefCount();
}

void BackgroundResource::decRefCount() {
    // With no request left to drop, the parts are not touched: others may request them too, and
    // their counts would go wrong.
    if (refCount() <= 0) {
        Resource::decRefCount();
        return;
    }
    Resource::decRefCount();
    for (ImageResource* part : parts())
        if (part) part->decRefCount();
}

void BackgroundResource::loadPart(ImageResource* part) {
    if (!part) return;
    part->load();
    if (CCTexture2D* texture = part->texture()) texture->setAliasTexParameters();
}

bool BackgroundResource::load() {
    if (!topResource_ || !bottomResource_ ||
        (isTallScreen() && (!topRightResource_ || !bottomRightResource_))) {
        // Parameters never read: nothing to load.
        logLine(LogLevel::Warning, "Resource %s: background parts not resolved", name().c_str());
        setFailed(true);
        changeToState(Loaded);
        return true;
    }
    bool answer = false;
    // On a plain screen the first call loads the top and answers false; the next finds the top
    // loaded, loads the bottom and answers true.
    if (!topResource_->isLoaded()) {
        loadPart(topResource_);
        answer = false;
    } else {
        loadPart(bottomResource_);
        if (!isTallScreen()) changeToState(Loaded);
        answer = true;
    }
    if (!isTallScreen()) return answer;
    if (bottomResource_->isLoaded()) {
        loadPart(topRightResource_);
        answer = false;
    }
    if (topRightResource_->isLoaded()) {
        loadPart(bottomRightResource_);
        changeToState(Loaded);
        return true;
    }
    return answer;
}

void BackgroundResource::unload() {
    changeToState(Unloaded);
    for (ImageResource* part : parts())
        if (part) part->unload();
}

int BackgroundResource::estimateResourceCount() const {
    return isTallScreen() ? 6 : 2;
}

int BackgroundResource::loadedPortion() const {
    switch (loadState()) {
    case LoadPending: {
        int loaded = topResource_ && topResource_->isLoaded() ? 1 : 0;
        if (isTallScreen())
            for (ImageResource* part :
                 {bottomResource_.get(), topRightResource_.get(), bottomRightResource_.get()})
                loaded += part && part->isLoaded() ? 1 : 0;
        return loaded;
    }
    case Loaded:
    case UnloadPending:
        return estimateResourceCount();
    default:
        return 0;
    }
}

} // namespace pello
