#include "cvutils/board/BoardViews.h"

#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "platform/media/ImageDecoder.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"
#include "platform/window/TouchSet.h"
#include "platform/window/UITouch.h"

#include <algorithm>
#include <atomic>
#include <deque>

namespace pello {

namespace {
UIDrawnView::Picture pictureOf(RgbaImage&& image) {
    return {image.width, image.height, std::move(image.pixels)};
}

// A news answer lists up to a hundred messages with two images each: they download a few at a time.
int runningImageDownloads = 0;
std::deque<WeakRef<NFMessageImageView>>& imageViewsWaiting() {
    static std::deque<WeakRef<NFMessageImageView>> waiting;
    return waiting;
}

// The decoded bytes that the message images hold, and those being decoded (counted at the size
// they will keep). Main thread only.
std::size_t heldPictureBytes = 0;
std::size_t reservedPictureBytes = 0;

// A news image is drawn inside the board, never larger than the screen: twice the screen's longer
// side in pixels on either side, and four screens' pixels in all, leave room for any scaling.
bool fitsTheScreen(const ImageDecoder::ImageSize& size) {
    const CGSize screen = Device::current().landscapeSizeInPixels();
    const double side = 2.0 * std::max(screen.width, screen.height);
    return size.width <= side && size.height <= side &&
           double(size.width) * size.height <= 4.0 * screen.width * screen.height;
}

// The side a picture keeps: its own, or the board's drawing size when that is smaller.
uint32_t keptSide(uint32_t side, CGFloat largest) {
    return largest >= 1 ? std::min(side, uint32_t(largest)) : side;
}
std::size_t keptBytes(const ImageDecoder::ImageSize& size, CGSize largest) {
    return std::size_t(keptSide(size.width, largest.width)) * keptSide(size.height, largest.height) * 4;
}

// Straight RGBA rows of `image` at most `width` x `height`: each kept pixel the average of the
// box of pixels it stands for, weighted by alpha so that clear pixels lend no colour.
UIDrawnView::Picture shrunk(const Image& image, uint32_t width, uint32_t height) {
    UIDrawnView::Picture picture;
    picture.width = int(width);
    picture.height = int(height);
    picture.rgba.resize(std::size_t(width) * height * 4);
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
            uint8_t* out = &picture.rgba[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c)
                out[c] = alpha ? uint8_t((colour[c] + alpha / 2) / alpha) : 0;
            out[3] = uint8_t((alpha + count / 2) / count);
        }
    }
    return picture;
}

// On the picture thread: the bytes as straight RGBA, no larger than `largest`. Nothing for bytes
// that are no image (the decoder says why) or when the stop says so.
std::optional<UIDrawnView::Picture> decodePicture(const std::string& bytes, CGSize largest,
                                                  const ImageDecoder::StopRequest& stop) {
    std::optional<Image> image =
        ImageDecoder::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), stop);
    if (!image || image->width == 0 || image->height == 0) return std::nullopt;
    const std::size_t count = std::size_t(image->width) * image->height;
    if (image->pixels.size() != count * 4) return std::nullopt;
    if (image->alpha == ImageAlpha::PremultipliedLast)
        PixelPacking::unpremultiply(image->pixels.data(), count);
    const uint32_t width = keptSide(image->width, largest.width);
    const uint32_t height = keptSide(image->height, largest.height);
    if (width != image->width || height != image->height) {
        if (stop && stop()) return std::nullopt;
        return shrunk(*image, width, height);
    }
    // Taken over as it is: one copy of the pixels, not two.
    UIDrawnView::Picture picture;
    picture.width = int(image->width);
    picture.height = int(image->height);
    picture.rgba = std::move(image->pixels);
    return picture;
}
} // namespace

BoardButton::BoardButton(BoardButtonKind kind, CGRect frame) : UIDrawnView(frame), kind_(kind) {}

void BoardButton::setPressed(bool pressed) {
    pressed_ = pressed;
    setNeedsDisplay();
}

UIDrawnView::Picture BoardButton::drawPicture(float pixelScale, bool pressed) {
    const CGSize size = frame().size;
    return pictureOf(BoardButtonArt::draw(kind_, size.width, size.height, pressed || pressed_, pixelScale));
}

void BoardButton::touchesBegan(const TouchSet&, UIEvent*) {
    setPressed(true);
}

void BoardButton::touchesMoved(const TouchSet& touches, UIEvent*) {
    UITouch* touch = touches.anyObject();
    if (!touch) return;
    const CGPoint p = touch->locationInView(this);
    const bool inside = CGRectContainsPoint(bounds(), p);
    if (inside && !pressed_) setPressed(true);
    if (!inside && pressed_) setPressed(false);
}

void BoardButton::touchesEnded(const TouchSet&, UIEvent*) {
    setPressed(false);
}

void BoardButton::touchesCancelled(const TouchSet&, UIEvent*) {
    setPressed(false);
}

NewsFrameView::NewsFrameView(NewsFrameLayout layout, CGRect frame) : UIDrawnView(frame), layout_(layout) {}

UIDrawnView::Picture NewsFrameView::drawPicture(float pixelScale, bool) {
    const CGSize size = frame().size;
    return pictureOf(NewsFrameArt::draw(layout_, size.width, size.height, pixelScale));
}

// A decoding under way on the picture thread. The view lets go of it (and says so) when it no
// longer wants the picture; the answer then finds no view and is dropped.
struct NFMessageImageView::Ticket {
    NFMessageImageView* view = nullptr; // main thread only
    std::atomic<bool> cancelled{false};
    std::size_t reserved = 0; // bytes counted against the budget until the answer
};

NFMessageImageView::NFMessageImageView(const std::string& url, Handler clicked, Handler loaded,
                                       CGSize largest, bool startAtOnce, std::size_t budget)
    : url_(url), clicked_(std::move(clicked)), loaded_(std::move(loaded)), largest_(largest),
      budget_(budget) {
    if (startAtOnce) startImageDownload();
}

NFMessageImageView::~NFMessageImageView() {
    if (connection_) connection_->cancel();
    releaseTurn();
    dropTicket();
    heldPictureBytes -= image_.rgba.size();
}

int NFMessageImageView::runningDownloads() {
    return runningImageDownloads;
}

std::size_t NFMessageImageView::pictureBytes() {
    return heldPictureBytes + reservedPictureBytes;
}

bool NFMessageImageView::waitsForRoom() const {
    return refusedBytes_ > 0 && pictureBytes() + refusedBytes_ > budget_;
}

void NFMessageImageView::releaseTurn() {
    if (!holdsTurn_) return;
    holdsTurn_ = false;
    --runningImageDownloads;
    auto& waiting = imageViewsWaiting();
    while (!waiting.empty() && runningImageDownloads < kMaximumDownloads) {
        Ref<NFMessageImageView> next = waiting.front().lock();
        waiting.pop_front();
        if (next && next->waiting_) next->startImageDownload();
    }
}

void NFMessageImageView::dropTicket() {
    if (!ticket_) return;
    ticket_->cancelled = true;
    ticket_->view = nullptr;
    reservedPictureBytes -= ticket_->reserved;
    ticket_->reserved = 0;
    ticket_ = nullptr;
}

void NFMessageImageView::releaseImage() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    data_.clear();
    dropTicket();
    refusedBytes_ = 0;
    waiting_ = false; // its place in the queue is skipped when it comes up
    releaseTurn();
    if (image_.width > 0) {
        heldPictureBytes -= image_.rgba.size();
        image_ = Picture();
        setTouchUpInside(nullptr);
        setNeedsDisplay();
    }
}

void NFMessageImageView::startImageDownload() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    data_.clear();
    dropTicket();
    failed_ = false;
    refusedBytes_ = 0;
    if (url_.rfind("https://", 0) != 0) {
        releaseTurn();
        handleFailedLoad("not an https address");
        return;
    }
    if (!holdsTurn_) {
        if (runningImageDownloads >= kMaximumDownloads) {
            if (!waiting_) imageViewsWaiting().push_back(WeakRef<NFMessageImageView>(this));
            waiting_ = true;
            return;
        }
        holdsTurn_ = true;
        ++runningImageDownloads;
    }
    waiting_ = false;
    HttpRequest request;
    request.url = url_;
    request.timeoutSeconds = 60;
    request.maxBytes = HttpRequest::kImageAnswerBytes;
    WeakRef<NFMessageImageView> weak(this);
    HttpConnection::Handlers handlers;
    handlers.response = [weak](HttpConnection* c, const HttpResponse& response) {
        Ref<NFMessageImageView> self = weak.lock();
        if (!self) return;
        if (response.status == 404) {
            c->cancel();
            self->handleFailedLoad("404");
            return;
        }
        self->data_.clear();
    };
    handlers.data = [weak](HttpConnection*, const std::string& bytes) {
        Ref<NFMessageImageView> self = weak.lock();
        if (!self) return;
        self->data_ += bytes;
    };
    handlers.fail = [weak](HttpConnection*, const HttpError& error) {
        if (Ref<NFMessageImageView> self = weak.lock()) self->handleFailedLoad(error.message);
    };
    handlers.finish = [weak](HttpConnection*) {
        Ref<NFMessageImageView> self = weak.lock();
        if (!self) return;
        self->connection_ = nullptr;
        self->releaseTurn();
        std::string bytes = std::move(self->data_);
        self->data_.clear();
        self->decode(std::move(bytes));
    };
    connection_ = HttpConnection::start(request, std::move(handlers));
}

// On the main thread: the header's size is checked against the screen and the budget, then the
// bytes go to the picture thread.
void NFMessageImageView::decode(std::string bytes) {
    const auto* start = reinterpret_cast<const uint8_t*>(bytes.data());
    std::optional<ImageDecoder::ImageSize> size = ImageDecoder::headerSize(start, bytes.size());
    if (size && !fitsTheScreen(*size)) {
        handleFailedLoad("an image of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                         " is larger than the screen needs");
        return;
    }
    const std::size_t kept = size ? keptBytes(*size, largest_) : 0;
    if (pictureBytes() + kept > budget_) {
        // Not a failure: the board asks again once there is room for it.
        logLine(LogLevel::Warning,
                "NEWS: the image %s is not decoded: the board's pictures already hold %zu of %zu bytes",
                HttpClient::redactedURL(url_).c_str(), pictureBytes(), budget_);
        refusedBytes_ = kept;
        return;
    }
    auto ticket = std::make_shared<Ticket>();
    ticket->view = this;
    ticket->reserved = kept;
    reservedPictureBytes += kept;
    ticket_ = ticket;
    const CGSize largest = largest_;
    ImageDecoder::runOnPictureThread(
        [ticket, largest,
         bytes = std::make_shared<std::string>(std::move(bytes))](const ImageDecoder::StopRequest& ending) {
            const ImageDecoder::StopRequest stop = [&ticket, &ending] {
                return ticket->cancelled.load() || ending();
            };
            auto picture = std::make_shared<std::optional<Picture>>();
            if (!stop()) *picture = decodePicture(*bytes, largest, stop);
            MainQueue::post([ticket, picture] {
                if (!ticket->view || ticket->cancelled) return;
                ticket->view->pictureDecoded(std::move(*picture));
            });
        });
}

void NFMessageImageView::pictureDecoded(std::optional<Picture> picture) {
    dropTicket();
    if (!picture) {
        handleFailedLoad("not an image");
        return;
    }
    heldPictureBytes -= image_.rgba.size();
    image_ = std::move(*picture);
    heldPictureBytes += image_.rgba.size();
    setNeedsDisplay();
    WeakRef<NFMessageImageView> me(this);
    setTouchUpInside([me] {
        if (Ref<NFMessageImageView> view = me.lock()) view->imageWasPressed();
    });
    if (loaded_) loaded_(this);
}

void NFMessageImageView::handleFailedLoad(const std::string& reason) {
    logLine(LogLevel::Warning, "NEWS: the image %s did not load (%s); its message is skipped here",
            HttpClient::redactedURL(url_).c_str(), reason.c_str());
    connection_ = nullptr;
    data_.clear();
    dropTicket();
    failed_ = true;
    releaseTurn();
}

void NFMessageImageView::imageWasPressed() {
    if (clicked_) clicked_(this);
}

UIDrawnView::Picture NFMessageImageView::drawPicture(float, bool) {
    return image_;
}

} // namespace pello
