/*
 * Pairs one layout with a frame duration and the name it came from. create() gives no object when
 * the path has no file, but a file that readVSZFile refuses still yields one, over an empty layout
 * of zero frames. The object owns its layout and frees it on destruction.
 */
#include "game/gameplay/animation/VSZAnimationData.h"

#include "foundation/storage/Paths.h"
#include "game/shell/Manager.h"

#include <cmath>
#include <limits>

namespace pello {

VSZAnimationData::VSZAnimationData(vsz_layout* layout, float fps, std::string name)
    : layout_(layout), frameDuration_(frameDurationForFps(fps)), name_(std::move(name)) {}

VSZAnimationData::~VSZAnimationData() {
    if (layout_) freeVSZLayout(layout_);
}

float VSZAnimationData::frameDurationForFps(float fps) {
    // A rate of 0 (or a nonsensical one) never reaches the next frame rather than dividing by zero.
    if (!(fps > 0) || !std::isfinite(fps)) return std::numeric_limits<float>::infinity();
    // 30 frames per second give about 0.0333 seconds a frame.
    return 1.0f / fps;
}

Ref<VSZAnimationData> VSZAnimationData::create(const std::string& path, float fps) {
    if (!Paths::fileExists(path)) return nullptr;
    return Ref<VSZAnimationData>::adopt(
        new VSZAnimationData(readVSZFile(path.c_str(), deviceScale), fps, path));
}

Ref<VSZAnimationData> VSZAnimationData::createWithLayout(vsz_layout* layout, float fps,
                                                         const std::string& name) {
    return Ref<VSZAnimationData>::adopt(new VSZAnimationData(layout ? layout : new vsz_layout, fps, name));
}

Ref<VSZAnimationData> VSZAnimationData::vszAnimationDataFromFile(const std::string& path, float fps) {
    Ref<VSZAnimationData> data = create(path, fps);
    // The extra count goes to the autorelease pool, so the data outlives the returned Ref until
    // the event ends.
    if (data) data->retain()->autorelease();
    return data;
}

} // namespace pello
