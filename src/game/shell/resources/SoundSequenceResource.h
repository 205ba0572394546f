#pragma once
// Several effect files played in list order: each play takes the next entry, wrapping round at
// the end. Loading and progress are those of the random sound.
#include "game/shell/resources/CompositeSoundResource.h"

namespace pello {

class SoundSequenceResource : public CompositeSoundResource {
  public:
    bool load() override;
    void unload() override;
    // While loading, the entry being loaded; once loaded, the next entry of the list.
    std::string getSoundName() override;
    const char* kindName() const override { return "SoundSequenceResource"; }

  private:
    // The play position, apart from the loading counter, which ends past the last entry.
    std::size_t nextPlay_ = 0;
};

} // namespace pello
