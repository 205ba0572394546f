#pragma once
// The news board's views: its four drawn buttons, its frame, the message images that download
// themselves and the dimming view that covers the game. Each drawn view hands the overlay host one
// picture per state, redrawn only when its size or state changes.
#include "cvutils/board/BoardButtonArt.h"
#include "cvutils/board/NewsFrameArt.h"
#include "platform/views/UIDrawnView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class HttpConnection;
namespace OutsidePicture {
class Loading;
}

namespace pello {

// CloseButton, BackButton, NextButton, GetitButton.
class BoardButton : public UIDrawnView {
  public:
    BoardButton(BoardButtonKind kind, CGRect frame);
    BoardButtonKind kind() const { return kind_; }
    bool isPressed() const { return pressed_; }
    // Redraws the button.
    void setPressed(bool pressed);
    CGSize sizeThatFits(CGSize offered) const { return BoardButtonArt::sizeThatFits(kind_, offered); }

    Picture drawPicture(float pixelScale, bool pressed) override;
    bool hasPressedPicture() const override { return true; }

    // The touch class: pressed while the finger is down on the button.
    void touchesBegan(const TouchSet& touches, UIEvent* event) override;
    void touchesMoved(const TouchSet& touches, UIEvent* event) override;
    void touchesEnded(const TouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const TouchSet& touches, UIEvent* event) override;

  private:
    BoardButtonKind kind_;
    bool pressed_ = false;
};

// NewsFrameViewLandscape, NewsFrameViewPortrait, NewsFrameViewLandscapeiPad, NewsFrameViewPortraitiPad.
class NewsFrameView : public UIDrawnView {
  public:
    NewsFrameView(NewsFrameLayout layout, CGRect frame);
    NewsFrameLayout layout() const { return layout_; }
    CGSize sizeThatFits(CGSize offered) const { return NewsFrameArt::sizeThatFits(layout_, offered); }
    Picture drawPicture(float pixelScale, bool pressed) override;

  private:
    NewsFrameLayout layout_;
};

// A message's image: downloads itself (at once, or when the board asks for it); a 404, a failed
// connection or bytes that are no image fail it for good. Once loaded it shows the image and acts
// as a button. The bytes take the outside pictures' one path (OutsidePicture): decoded on the
// picture thread, never on the frame loop, and shrunk there to the size the board draws them at.
class NFMessageImageView : public UIDrawnView {
  public:
    using Handler = std::function<void(NFMessageImageView*)>;
    // `largest`: the most pixels the board draws the image at (zero: as it comes); `startAtOnce`
    // false: nothing is fetched until startImageDownload; `budget`: what the decoded pictures of
    // every message image may hold once this one's is added.
    NFMessageImageView(const std::string& url, Handler clicked, Handler loaded, CGSize largest = CGSizeZero,
                       bool startAtOnce = true, std::size_t budget = kPictureBudget);
    ~NFMessageImageView() override;

    // Images come only over https, at most kMaximumDownloads at a time (the others wait their
    // turn), within the HTTP client's image cap.
    static constexpr int kMaximumDownloads = 4;
    static int runningDownloads();
    // What the decoded pictures of every message image may hold at once, those being decoded
    // counted at their size, unless a view is given a larger budget (the board's covers the
    // pictures it shows at the device's density): a picture that would pass it is not decoded (it
    // stays unloaded, with a line, and is worth asking for again only once there is room for it).
    static constexpr std::size_t kPictureBudget = 40u << 20;
    static std::size_t pictureBytes();

    const std::string& imageUrl() const { return url_; }
    bool hasloaded() const { return image_.width > 0; }
    bool hasFailed() const { return failed_; }
    bool isWaitingForItsTurn() const { return waiting_; }
    bool isDecoding() const { return static_cast<bool>(loading_); }
    // Asked for and neither come nor failed yet.
    bool isPending() const { return waiting_ || connection_ || loading_; }
    // The budget refused its picture and still has no room for it: fetching it again now would
    // only be refused again.
    bool waitsForRoom() const;
    void startImageDownload();
    // Lets the picture go, and any download or decoding under way; a later startImageDownload
    // fetches it again.
    void releaseImage();
    void imageWasPressed();

    Picture drawPicture(float pixelScale, bool pressed) override;

  private:
    void handleFailedLoad(const std::string& reason);
    // Gives back this view's download turn and starts the next waiting view's.
    void releaseTurn();
    void decode(std::string bytes);
    void pictureDecoded(std::optional<Picture> picture);
    void dropLoading();

    std::string url_;
    Handler clicked_, loaded_;
    CGSize largest_;
    std::size_t budget_;
    std::size_t refusedBytes_ = 0; // what the picture the budget refused would have kept
    Ref<HttpConnection> connection_;
    std::string data_;
    Picture image_;
    std::shared_ptr<OutsidePicture::Loading> loading_; // the decoding under way
    std::size_t reserved_ = 0; // its bytes, counted against the budget until the answer
    bool failed_ = false;
    bool waiting_ = false;
    bool holdsTurn_ = false;
};

} // namespace pello
