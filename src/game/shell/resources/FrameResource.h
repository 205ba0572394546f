#pragma once
// An image and its sprite-frame property list, loaded as a pair into the frame cache. A sheet
// whose image or list is missing or unreadable is logged, marked failed and holds the placeholder
// texture; none of its frames are registered.
#include "game/shell/resources/ImageResource.h"

namespace pello {

class FrameResource : public ImageResource {
  public:
    bool load() override;
    void unload() override;
    void checkSuffixValidity() override;
    const char* kindName() const override { return "FrameResource"; }

    // The held list path; when none, the path the search would find now (not stored).
    std::string pathToPlist() const;

  private:
    // The image and list paths for this device (both empty without a realName).
    void resolvePair(std::string* image, std::string* list, bool* isSD,
                     std::vector<std::string>* tried) const;

    std::string pathToPlist_;
};

} // namespace pello
