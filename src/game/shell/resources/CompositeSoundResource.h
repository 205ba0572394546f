#pragma once
// Several effect files, one of them played at random; loaded one file per step.
#include "game/shell/resources/SoundResource.h"

#include <string>
#include <vector>

namespace pello {

class CompositeSoundResource : public SoundResource {
  public:
    void initWithResourceInfo(ResourceInfo* info) override;
    bool load() override;
    void unload() override;
    // A new random pick on every call; empty for an empty list.
    std::string getSoundName() override;
    int estimateResourceCount() const override { return static_cast<int>(sounds_.size()); }
    int loadedPortion() const override { return currentSoundIndex_; }
    const char* kindName() const override { return "CompositeSoundResource"; }

    const std::vector<std::string>& sounds() const { return sounds_; }
    int currentSoundIndex() const { return currentSoundIndex_; }

  protected:
    std::vector<std::string> sounds_;
    int currentSoundIndex_ = 0;
};

} // namespace pello
