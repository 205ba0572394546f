/*
 * Turns encoded picture bytes into straight-alpha or opaque pixels, within the limits and drawn
 * size a Use sets. decodeLater checks the header on the calling thread, decodes and shrinks on the
 * picture thread, then posts the result to the main queue, where Loading hands it to the callback.
 * The Loading is shared by caller and job. Its callback is touched without a lock, so cancel
 * belongs on the main thread, as answer does.
 */
#include "platform/media/OutsidePicture.h"

#include "platform/system/MainQueue.h"

#include <algorithm>

namespace OutsidePicture {

// The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 and pass.
bool Use::admits(const ImageDecoder::ImageSize& size) const {
    return size.width <= largestWidth && size.height <= largestHeight &&
           uint64_t(size.width) * size.height <= largestPixels;
}

// Each side is settled alone, so proportions may change: 800 x 600 drawn at 400 x 0 keeps 400 x
// 600. Without exactSize a side is never enlarged.
ImageDecoder::ImageSize Use::kept(const ImageDecoder::ImageSize& size) const {
    auto side = [this](uint32_t own, uint32_t drawn) {
        if (drawn == 0) return own;
        return exactSize ? drawn : std::min(own, drawn);
    };
    return {side(size.width, drawnWidth), side(size.height, drawnHeight)};
}

Header readHeader(const std::string& bytes, const Use& use) {
    Header header;
    header.size = ImageDecoder::headerSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (header.size) {
        header.admitted = use.admits(*header.size);
        const ImageDecoder::ImageSize kept = use.kept(*header.size);
        header.keptBytes = std::size_t(kept.width) * kept.height * 4;
    }
    return header;
}

// Averages the box of source pixels under each target pixel. From 5 columns to 2, the boxes are
// columns 0-1 and 2-4; when enlarging, max keeps a box at least one pixel wide. Colours are
// weighted by alpha, so an opaque red beside a clear pixel gives full red at alpha 128, not a
// darkened red.
Image resampled(const Image& image, uint32_t width, uint32_t height) {
    Image picture;
    picture.width = width;
    picture.height = height;
    picture.alpha = ImageAlpha::Last;
    picture.pixels.resize(std::size_t(width) * height * 4);
    // Empty sides or too few pixels leave the zeroed, fully transparent picture, avoiding division
    // by zero and reads past the source.
    if (width == 0 || height == 0 || image.width == 0 || image.height == 0 ||
        image.pixels.size() < std::size_t(image.width) * image.height * 4)
        return picture;
    const uint8_t* source = image.pixels.data();
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t top = uint32_t(uint64_t(y) * image.height / height);
        const uint32_t bottom = std::max(top + 1, uint32_t(uint64_t(y + 1) * image.height / height));
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t left = uint32_t(uint64_t(x) * image.width / width);
            const uint32_t right = std::max(left + 1, uint32_t(uint64_t(x + 1) * image.width / width));
            uint64_t colour[3] = {0, 0, 0}, alpha = 0;
            for (uint32_t sy = top; sy < bottom; ++sy) {
                const uint8_t* p = source + (std::size_t(sy) * image.width + left) * 4;
                for (uint32_t sx = left; sx < right; ++sx, p += 4) {
                    for (int c = 0; c < 3; ++c)
                        colour[c] += uint64_t(p[c]) * p[3];
                    alpha += p[3];
                }
            }
            const uint64_t count = uint64_t(bottom - top) * (right - left);
            uint8_t* out = &picture.pixels[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c)
                out[c] = alpha ? uint8_t((colour[c] + alpha / 2) / alpha) : 0;
            out[3] = uint8_t((alpha + count / 2) / count);
        }
    }
    return picture;
}

std::optional<Image> decode(const std::string& bytes, const Use& use, const ImageDecoder::StopRequest& stop) {
    const auto* start = reinterpret_cast<const uint8_t*>(bytes.data());
    std::optional<ImageDecoder::ImageSize> size = ImageDecoder::headerSize(start, bytes.size());
    if (size && !use.admits(*size)) return std::nullopt;
    std::optional<Image> image = ImageDecoder::decode(start, bytes.size(), stop);
    // The limits are checked again on the decoded size, since the header may have given none.
    // Masks are refused because the code below counts four bytes a pixel.
    if (!image || !image->hasColourSpace() || !use.admits({image->width, image->height})) return std::nullopt;
    const std::size_t count = std::size_t(image->width) * image->height;
    if (image->pixels.size() != count * 4) return std::nullopt;
    // resampled weights by alpha itself, so premultiplied colours would have it applied twice.
    if (image->alpha == ImageAlpha::PremultipliedLast) {
        PixelPacking::unpremultiply(image->pixels.data(), count);
        image->alpha = ImageAlpha::Last;
    }
    const ImageDecoder::ImageSize kept = use.kept({image->width, image->height});
    // Taken over as it is: one copy of the pixels, not two.
    if (kept.width == image->width && kept.height == image->height) return image;
    if (stop && stop()) return std::nullopt;
    return resampled(*image, kept.width, kept.height);
}

void Loading::cancel() {
    cancelled_ = true;
    done_ = nullptr;
}

void Loading::answer(std::optional<Image> picture) {
    if (cancelled_) return;
    finished_ = true;
    // Moved out first, so the callback may cancel or drop this Loading without destroying the
    // function being run.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(picture));
}

// Gives null, and never calls done, when the header is not admitted.
std::shared_ptr<Loading> decodeLater(std::string bytes, const Use& use, Loading::Done done) {
    if (!readHeader(bytes, use).admitted) return nullptr;
    auto loading = std::make_shared<Loading>();
    loading->done_ = std::move(done);
    ImageDecoder::runOnPictureThread([loading, use, bytes = std::make_shared<std::string>(std::move(bytes))](
                                         const ImageDecoder::StopRequest& ending) {
        const ImageDecoder::StopRequest stop = [&loading, &ending] {
            return loading->isCancelled() || ending();
        };
        auto picture = std::make_shared<std::optional<Image>>();
        // When stopped, the empty result is still posted: a cancelled Loading ignores it,
        // otherwise done receives nothing.
        if (!stop()) *picture = decode(*bytes, use, stop);
        MainQueue::post([loading, picture] { loading->answer(std::move(*picture)); });
    });
    return loading;
}

} // namespace OutsidePicture
