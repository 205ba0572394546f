#pragma once
// One loaded ".vsz" animation: its checked layout, its frame duration and the path it came from.
#include "foundation/objects/Ref.h"
#include "game/gameplay/animation/VSZLayout.h"

#include <memory>
#include <string>

namespace pello {

class VSZAnimationData : public Object {
  public:
    // Nothing when no file exists at the path. The result is released at the end of the event.
    static Ref<VSZAnimationData> vszAnimationDataFromFile(const std::string& path, float fps);
    // The same, owned by the caller (count 1).
    static Ref<VSZAnimationData> create(const std::string& path, float fps);
    // Data over a layout already in memory (takes it over); `name` stands for the path.
    static Ref<VSZAnimationData> createWithLayout(vsz_layout* layout, float fps, const std::string& name);
    ~VSZAnimationData() override;

    const vsz_layout* layout() const { return layout_; }
    // Seconds per frame; infinite for a rate of 0 (or less), which keeps the animation on frame 0.
    float frameDuration() const { return frameDuration_; }
    const std::string& name() const { return name_; }
    uint32_t totalFrames() const { return layout_ ? layout_->totalFrames() : 0; }

    static float frameDurationForFps(float fps);

  private:
    VSZAnimationData(vsz_layout* layout, float fps, std::string name);

    vsz_layout* layout_;
    float frameDuration_;
    std::string name_;
};

} // namespace pello
