#pragma once
// One sound effect file, found in the bundle as ".wav", else ".mp3", else the stand-in
// "fail.mp3"; preloaded into the audio engine while loaded.
#include "game/shell/resources/Resource.h"

#include <string>

namespace pello {

class SoundResource : public Resource {
  public:
    void initWithResourceInfo(ResourceInfo* info) override;
    bool load() override;
    void unload() override;
    const char* kindName() const override { return "SoundResource"; }

    // The file name the game's sound layer plays (empty: nothing to play).
    virtual std::string getSoundName();
    // The first of name + ".wav" and name + ".mp3" in the bundle, else "fail.mp3". The answer is
    // kept: later calls answer it unchanged.
    const std::string& findSound(const std::string& name);
    // The same search without keeping anything.
    static std::string soundFileFor(const std::string& name);

    float minTime() const { return minTime_; }
    void setMinTime(float minTime) { minTime_ = minTime; }
    float duration() const { return duration_; }
    const std::string& path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

  protected:
    // The plain sound load and unload, which the list kinds finish with.
    bool loadPlainSound();
    void unloadPlainSound();

  private:
    float minTime_ = 0;
    float duration_ = 0;
    std::string path_;
};

} // namespace pello
