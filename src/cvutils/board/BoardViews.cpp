#include "cvutils/board/BoardViews.h"

#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "platform/media/ImageDecoder.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Device.h"
#include "platform/window/TouchSet.h"
#include "platform/window/UITouch.h"

#include <algorithm>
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

// A news image is drawn inside the board, never larger than the screen: twice the screen's longer
// side in pixels on either side, and four screens' pixels in all, leave room for any scaling.
bool fitsTheScreen(const ImageDecoder::ImageSize& size) {
    const CGSize screen = Device::current().landscapeSizeInPixels();
    const double side = 2.0 * std::max(screen.width, screen.height);
    return size.width <= side && size.height <= side &&
           double(size.width) * size.height <= 4.0 * screen.width * screen.height;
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

NFMessageImageView::NFMessageImageView(const std::string& url, Handler clicked, Handler loaded)
    : url_(url), clicked_(std::move(clicked)), loaded_(std::move(loaded)) {
    startImageDownload();
}

NFMessageImageView::~NFMessageImageView() {
    if (connection_) connection_->cancel();
    releaseTurn();
}

int NFMessageImageView::runningDownloads() {
    return runningImageDownloads;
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

void NFMessageImageView::startImageDownload() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    data_.clear();
    failed_ = false;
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
    handlers.data = [weak](HttpConnection* c, const std::string& bytes) {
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
        const auto* start = reinterpret_cast<const uint8_t*>(bytes.data());
        std::optional<ImageDecoder::ImageSize> size = ImageDecoder::headerSize(start, bytes.size());
        if (size && !fitsTheScreen(*size)) {
            self->handleFailedLoad("an image of " + std::to_string(size->width) + " x " +
                                   std::to_string(size->height) + " is larger than the screen needs");
            return;
        }
        std::optional<Image> image =
            ImageDecoder::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (!image || image->width == 0 || image->height == 0) {
            self->handleFailedLoad("not an image");
            return;
        }
        // Straight RGBA whatever the decoder gave.
        Picture picture;
        picture.width = int(image->width);
        picture.height = int(image->height);
        const std::size_t count = std::size_t(image->width) * image->height;
        const std::size_t channels = count ? image->pixels.size() / count : 0;
        if (channels != 3 && channels != 4) {
            self->handleFailedLoad("unexpected pixel layout");
            return;
        }
        picture.rgba.resize(count * 4);
        const bool premultiplied = image->alpha == ImageAlpha::PremultipliedLast;
        for (std::size_t i = 0; i < count; ++i) {
            const uint8_t a = channels == 4 ? image->pixels[i * 4 + 3] : 255;
            for (std::size_t c = 0; c < 3; ++c) {
                unsigned v = image->pixels[i * channels + c];
                if (premultiplied && a) v = std::min(255u, (v * 255 + a / 2) / a);
                picture.rgba[i * 4 + c] = uint8_t(v);
            }
            picture.rgba[i * 4 + 3] = a;
        }
        self->image_ = std::move(picture);
        self->setNeedsDisplay();
        WeakRef<NFMessageImageView> me(self.get());
        self->setTouchUpInside([me] {
            if (Ref<NFMessageImageView> view = me.lock()) view->imageWasPressed();
        });
        if (self->loaded_) self->loaded_(self.get());
    };
    connection_ = HttpConnection::start(request, std::move(handlers));
}

void NFMessageImageView::handleFailedLoad(const std::string& reason) {
    logLine(LogLevel::Warning, "NEWS: the image %s did not load (%s); its message is skipped here",
            HttpClient::redactedURL(url_).c_str(), reason.c_str());
    connection_ = nullptr;
    data_.clear();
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
