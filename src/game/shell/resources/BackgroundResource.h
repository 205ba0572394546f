#pragma once
// A tiled background of two image parts (top, bottom), four on a tall screen (also top right and
// bottom right). The parts are image resources of the registry, declared by the background when
// the declarations do not name them.
#include "game/shell/resources/ImageResource.h"

namespace pello {

class BackgroundResource : public Resource {
  public:
    void readParameters() override;
    bool load() override;
    void unload() override;
    void incRefCount() override;
    void decRefCount() override;
    int estimateResourceCount() const override;
    int loadedPortion() const override;
    const char* kindName() const override { return "BackgroundResource"; }

    // A screen whose main-screen bounds are 568 points high.
    static bool isTallScreen();

    ImageResource* topResource() const { return topResource_; }
    ImageResource* bottomResource() const { return bottomResource_; }
    ImageResource* topRightResource() const { return topRightResource_; }
    ImageResource* bottomRightResource() const { return bottomRightResource_; }

  private:
    // The parts this screen uses, in order top, bottom (, top right, bottom right).
    std::vector<ImageResource*> parts() const;
    // Loads a part directly, with nearest-pixel filtering on its texture.
    static void loadPart(ImageResource* part);

    // Held, although the registry owns the parts too: a part replaced in the registry stays valid
    // here until the next reading of the parameters moves to its successor.
    Ref<ImageResource> topResource_;
    Ref<ImageResource> bottomResource_;
    Ref<ImageResource> topRightResource_;
    Ref<ImageResource> bottomRightResource_;
};

} // namespace pello
