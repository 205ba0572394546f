/*
 * Supplies the pictures of the board's buttons and frame, and takes each message image from its
 * address to a decoded picture. A download first needs one of a few shared turns or waits in a
 * queue; its bytes are then checked against the screen and a shared byte budget, decoded
 * elsewhere, and installed by pictureDecoded. The turns and bytes are counted in globals, so each
 * way out of a download or decoding has to give back what it took, or the other views run short.
 */
#include "cvutils/board/BoardViews.h"

#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "platform/media/OutsidePicture.h"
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
// Served first come, first served. An entry does not keep its view alive and is not removed when
// the view withdraws; releaseTurn skips such entries.
std::deque<WeakRef<NFMessageImageView>>& imageViewsWaiting() {
    static std::deque<WeakRef<NFMessageImageView>> waiting;
    return waiting;
}

// The decoded bytes that the message images hold, and those being decoded (counted at the size
// they will keep). Main thread only.
std::size_t heldPictureBytes = 0;
// Counting pictures still being decoded keeps several from passing the budget together: with 30
// MiB held and 8 being decoded, a picture of 4 is refused under a budget of 40.
std::size_t reservedPictureBytes = 0;

// A news image is drawn inside the board, never larger than the screen: twice the screen's longer
// side in pixels on either side, and four screens' pixels in all, leave room for any scaling. One
// larger than the board draws it is shrunk to that size.
OutsidePicture::Use newsPictureUse(CGSize largest) {
    const CGSize screen = Device::current().landscapeSizeInPixels();
    const double side = 2.0 * std::max(screen.width, screen.height);
    OutsidePicture::Use use;
    use.largestWidth = use.largestHeight = uint32_t(side);
    use.largestPixels = uint64_t(4.0 * screen.width * screen.height);
    // Below one pixel the size becomes 0, which leaves the image as it comes.
    use.drawnWidth = largest.width >= 1 ? uint32_t(largest.width) : 0;
    use.drawnHeight = largest.height >= 1 ? uint32_t(largest.height) : 0;
    return use;
}
} // namespace

BoardButton::BoardButton(BoardButtonKind kind, CGRect frame) : UIDrawnView(frame), kind_(kind) {}

void BoardButton::setPressed(bool pressed) {
    pressed_ = pressed;
    setNeedsDisplay();
}

// The host may ask for the pressed picture while no finger is down; while pressed_ is set, both
// pictures come out pressed.
UIDrawnView::Picture BoardButton::drawPicture(float pixelScale, bool pressed) {
    const CGSize size = frame().size;
    return pictureOf(BoardButtonArt::draw(kind_, size.width, size.height, pressed || pressed_, pixelScale));
}

void BoardButton::touchesBegan(const TouchSet&, UIEvent*) {
    setPressed(true);
}

// Sliding off the button releases it and sliding back presses it again. setPressed redraws even
// when nothing changes, so it is called only when the finger crosses the edge.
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

// Without this, a touch the system takes away would leave the button drawn as pressed.
void BoardButton::touchesCancelled(const TouchSet&, UIEvent*) {
    setPressed(false);
}

NewsFrameView::NewsFrameView(NewsFrameLayout layout, CGRect frame) : UIDrawnView(frame), layout_(layout) {}

UIDrawnView::Picture NewsFrameView::drawPicture(float pixelScale, bool) {
    const CGSize size = frame().size;
    return pictureOf(NewsFrameArt::draw(layout_, size.width, size.height, pixelScale));
}

NFMessageImageView::NFMessageImageView(const std::string& url, Handler clicked, Handler loaded,
                                       CGSize largest, bool startAtOnce, std::size_t budget)
    : url_(url), clicked_(std::move(clicked)), loaded_(std::move(loaded)), largest_(largest),
      budget_(budget) {
    if (startAtOnce) startImageDownload();
}

// The turn, the reserved bytes and the held bytes all go back here. A view that kept its turn
// would leave one download fewer for the rest of the run.
NFMessageImageView::~NFMessageImageView() {
    if (connection_) connection_->cancel();
    releaseTurn();
    dropLoading();
    heldPictureBytes -= image_.rgba.size();
}

int NFMessageImageView::runningDownloads() {
    return runningImageDownloads;
}

std::size_t NFMessageImageView::pictureBytes() {
    return heldPictureBytes + reservedPictureBytes;
}

// Compares with the current totals, so the answer turns false by itself once other views let
// enough go.
bool NFMessageImageView::waitsForRoom() const {
    return refusedBytes_ > 0 && pictureBytes() + refusedBytes_ > budget_;
}

// Does nothing without a turn, so it may be called on any way out. The loop passes over entries
// whose view is gone or no longer waiting, until the free turn is taken or the queue is empty.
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

// The view lets go of a decoding under way when it no longer wants the picture: its answer is
// then dropped unrun.
void NFMessageImageView::dropLoading() {
    if (!loading_) return;
    loading_->cancel();
    loading_ = nullptr;
    reservedPictureBytes -= reserved_;
    reserved_ = 0;
}

void NFMessageImageView::releaseImage() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    data_.clear();
    dropLoading();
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

// Starts afresh: an earlier failure or refusal is forgotten, and a view already holding a turn
// keeps it. A picture already shown stays until the new one replaces it.
void NFMessageImageView::startImageDownload() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    data_.clear();
    dropLoading();
    failed_ = false;
    refusedBytes_ = 0;
    if (url_.rfind("https://", 0) != 0) {
        releaseTurn();
        handleFailedLoad("not an https address");
        return;
    }
    if (!holdsTurn_) {
        if (runningImageDownloads >= kMaximumDownloads) {
            // A view released and asked for again may stand in the queue twice; the first entry to
            // come up starts it and clears waiting_, so the other is then skipped.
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
    // The handlers hold the view weakly, so a running download does not keep alive a view the
    // board has dropped.
    WeakRef<NFMessageImageView> weak(this);
    HttpConnection::Handlers handlers;
    handlers.response = [weak](HttpConnection* c, const HttpResponse& response) {
        Ref<NFMessageImageView> self = weak.lock();
        if (!self) return;
        // Only 404 is judged here; the body of any other answer is collected and has to decode as
        // an image. The cancel comes first because handleFailedLoad lets go of the connection
        // without cancelling it.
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
        // The turn covers the download alone, so the next view can start fetching while this image
        // is decoded.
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
    const OutsidePicture::Use use = newsPictureUse(largest_);
    const OutsidePicture::Header header = OutsidePicture::readHeader(bytes, use);
    if (!header.admitted) {
        handleFailedLoad("an image of " + std::to_string(header.size->width) + " x " +
                         std::to_string(header.size->height) + " is larger than the screen needs");
        return;
    }
    const std::size_t kept = header.keptBytes;
    if (pictureBytes() + kept > budget_) {
        // Not a failure: the board asks again once there is room for it.
        logLine(LogLevel::Warning,
                "NEWS: the image %s is not decoded: the board's pictures already hold %zu of %zu bytes",
                HttpClient::redactedURL(url_).c_str(), pictureBytes(), budget_);
        // failed_ stays false and the bytes are dropped, so a later try downloads the image again.
        refusedBytes_ = kept;
        return;
    }
    WeakRef<NFMessageImageView> weak(this);
    loading_ = OutsidePicture::decodeLater(std::move(bytes), use, [weak](std::optional<Image> image) {
        Ref<NFMessageImageView> self = weak.lock();
        if (!self) return;
        std::optional<Picture> picture;
        if (image) picture = Picture{int(image->width), int(image->height), std::move(image->pixels)};
        self->pictureDecoded(std::move(picture));
    });
    if (!loading_) {
        handleFailedLoad("not an image");
        return;
    }
    // Reserved only once the decoding is accepted, so the failure above has nothing to give back.
    reserved_ = header.keptBytes;
    reservedPictureBytes += reserved_;
}

void NFMessageImageView::pictureDecoded(std::optional<Picture> picture) {
    // Gives back the reservation before the finished picture is added to the held bytes; otherwise
    // it would count twice.
    dropLoading();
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
    // Called last, when the picture, the totals and the touch handler are all in place.
    if (loaded_) loaded_(this);
}

// loaded_ is not called on failure, so the owner has to look at hasFailed. The turn goes back
// last, once this view's state is settled, because that may start other views at once.
void NFMessageImageView::handleFailedLoad(const std::string& reason) {
    logLine(LogLevel::Warning, "NEWS: the image %s did not load (%s); its message is skipped here",
            HttpClient::redactedURL(url_).c_str(), reason.c_str());
    connection_ = nullptr;
    data_.clear();
    dropLoading();
    failed_ = true;
    releaseTurn();
}

void NFMessageImageView::imageWasPressed() {
    if (clicked_) clicked_(this);
}

// Both arguments are ignored: the picture has one state and keeps its decoded size. Before loading
// and after releaseImage it is empty.
UIDrawnView::Picture NFMessageImageView::drawPicture(float, bool) {
    return image_;
}

} // namespace pello
