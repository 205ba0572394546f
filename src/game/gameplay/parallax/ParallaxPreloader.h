#pragma once
// Loads the run's background pictures while a menu shows, so that building the run finds them
// in the texture cache instead of decoding and uploading them all in one long frame. The files
// are decoded on a loading thread; one picture is asked for at a time, so at most one upload
// lands in any frame. The loaded textures are held (and so survive the cache's purges) until the
// preloader is cancelled or released.
#include "foundation/objects/Ref.h"
#include "orrery/textures/CCTexture2D.h"

#include <string>
#include <vector>

namespace pello {

class ParallaxPreloader : public Object {
  public:
    // Starts with the pictures of every scene the run shows.
    static Ref<ParallaxPreloader> preloadRunBackgrounds();
    static Ref<ParallaxPreloader> preload(std::vector<std::string> pictures);

    // Asks for nothing more and lets the held textures go (a delivery still in flight is dropped).
    void cancel();
    bool isDone() const { return !waiting_ && next_ >= pictures_.size(); }
    const std::vector<Ref<CCTexture2D>>& textures() const { return held_; }

  private:
    void requestNext();
    void arrived(Object* texture);

    std::vector<std::string> pictures_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    bool cancelled_ = false;
    std::vector<Ref<CCTexture2D>> held_;
};

} // namespace pello
