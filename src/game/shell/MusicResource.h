#pragma once
// One music file, preloaded into the background-music channel.
#include "game/shell/SoundResource.h"

class MusicResource : public SoundResource {
  public:
    bool load() override;
    const char* kindName() const override { return "MusicResource"; }
};
