#pragma once
// Pictures from outside (a news message's image, a friend's profile picture) take one bounded
// path. The header's size is read first and checked against what the picture's use takes, so a
// picture too large is refused before it costs a pixel; the rest decode on the picture thread,
// one at a time, are resampled there to the size they are drawn at, and come back through the
// main queue. The main thread never decodes nor resamples an outside picture.
#include "platform/media/ImageDecoder.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace OutsidePicture {

// What one use of outside pictures takes and keeps.
struct Use {
    // The largest picture its header may announce: each side, and the pixels in all.
    uint32_t largestWidth = ImageDecoder::kMaximumSide;
    uint32_t largestHeight = ImageDecoder::kMaximumSide;
    uint64_t largestPixels = uint64_t(ImageDecoder::kMaximumSide) * ImageDecoder::kMaximumSide;
    // The size it is drawn at, in pixels; zero on a side: as it comes.
    uint32_t drawnWidth = 0;
    uint32_t drawnHeight = 0;
    // True: always kept at the drawn size (a smaller picture spread over it); false: shrunk to
    // the drawn size when larger, kept as it comes when not.
    bool exactSize = false;

    bool admits(const ImageDecoder::ImageSize& size) const;
    // The size a picture of `size` is kept at.
    ImageDecoder::ImageSize kept(const ImageDecoder::ImageSize& size) const;
};

// What the bytes' header says, read without decoding a pixel.
struct Header {
    std::optional<ImageDecoder::ImageSize> size; // nothing: no image header the decoder knows
    bool admitted = true;                        // false: larger than the use takes
    std::size_t keptBytes = 0;                   // what the kept picture holds (zero: not known)
};
Header readHeader(const std::string& bytes, const Use& use);

// `width` x `height` straight RGBA rows from `image`'s (straight RGBA): each pixel the average of
// the box of pixels it stands for (at least one), weighted by alpha so that clear pixels lend no
// colour.
Image resampled(const Image& image, uint32_t width, uint32_t height);

// The bytes as straight RGBA at the size the use keeps. Nothing for bytes that are no image (the
// decoder says why), for a picture the use does not admit, or once `stop` says so. The picture
// thread's work; callable from any thread.
std::optional<Image> decode(const std::string& bytes, const Use& use,
                            const ImageDecoder::StopRequest& stop = {});

// A decoding under way on the picture thread. Main thread only.
class Loading {
  public:
    using Done = std::function<void(std::optional<Image> picture)>;
    // Its answer is dropped unrun, and the decoder gives up soon.
    void cancel();
    bool isCancelled() const { return cancelled_.load(); }
    bool isFinished() const { return finished_; }

  private:
    friend std::shared_ptr<Loading> decodeLater(std::string bytes, const Use& use, Loading::Done done);
    void answer(std::optional<Image> picture);

    std::atomic<bool> cancelled_{false};
    bool finished_ = false;
    Done done_; // set, run and let go on the main thread only
};

// Main thread: the bytes go to the picture thread (decode above), and `done` runs on the main
// thread in a later turn with the picture or nothing, unless the loading is cancelled first.
// Nothing happens, and nothing is returned, for a picture whose header the use does not admit:
// callers that say why read the header first.
std::shared_ptr<Loading> decodeLater(std::string bytes, const Use& use, Loading::Done done);

} // namespace OutsidePicture
