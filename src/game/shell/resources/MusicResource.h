#pragma once
// One music file, preloaded into the background-music channel.
#include "game/shell/resources/SoundResource.h"

namespace pello {

class MusicResource : public SoundResource {
  public:
    bool load() override;
    const char* kindName() const override { return "MusicResource"; }
};

} // namespace pello
