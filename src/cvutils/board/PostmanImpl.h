#pragma once
// The news board's controller: keeps the loaded messages with their images, counts runs and
// sessions, decides when urgent news and pop-up news may interrupt, opens, pages and closes the
// board (a drawn view tree the overlay host shows over the game), puts the unread count on the icon
// badge at resign and hands news events to its delegate. It and the rate prompt keep out of each
// other's way through "BoardActivated"/"BoardDeactivated" and "RatePopupActivated"/
// "RatePopupDeactivated". Main thread only.
#include "cvutils/NFMessage.h"
#include "cvutils/PostmanDelegate.h"
#include "cvutils/board/BoardViews.h"
#include "foundation/events/RunLoop.h"

#include <vector>

class UIViewController;

namespace pello {

class PostmanImpl : public Object {
  public:
    static constexpr double kUrgentTimerSeconds = 20;
    static constexpr double kFadeSeconds = 0.2;
    static constexpr float kDimmingAlpha = 0.2f;

    static PostmanImpl* sharedPostmanImpl();
    static bool hasShared();
    static void destroySharedForTesting();

    struct Entry {
        Ref<NFMessage> message;
        Ref<NFMessageImageView> portraitView, landscapeView;
    };

    void startWithDelegate(PostmanDelegate* delegate);
    bool isStarted() const { return started_; }
    PostmanDelegate* delegate() const { return delegate_; }

    bool showBoard();
    bool showUrgentBoard();
    bool showBoardInternal(bool urgent);
    void dismissBoard();
    void showUrgentMessages();

    int nrOfMessages() const;
    // Whether the news is still on its way: the feed waits for the push token or for its answer,
    // or a picture the board asked for is still downloading or decoding.
    bool isLoading() const;
    int nrOfUnreadMessages() const;
    int nrOfUnreadUrgentMessages() const;
    bool hasPopupsToShow() const;
    bool hasUrgentUnreadMessages() const;
    bool hasAnyMessageReadyToShow() const;
    bool alertVisible() const;

    void setShowBadge(bool show) { showBadge_ = show; }
    void setShouldShowMessages(bool show) { shouldShowMessages_ = show; }
    void startEventLogging();
    void logEvent(const std::string& name, Dictionary* parameters);
    void logNewsItem(NFMessage* message, const std::string& action);
    int getABTestValue();
    void setHasClickedNewsfeed() { hasClickedOnNewsfeed_ = true; }
    bool hasClickedNewsfeedPreviousSession() const;
    UIViewController* getRootViewController() const;

    // Popups (pop-up news): shows the first waiting one.
    bool showPopup();

    // The board's parts, for tests and the window test.
    bool isShowingNews() const { return showingNews_; }
    UIDrawnView* activeView() const { return activeView_.get(); }
    const std::vector<Entry>& entries() const { return messages_; }
    const std::vector<Ref<NFMessageImageView>>& viewsDisplayed() const { return viewsDisplayed_; }
    NFMessageImageView* imageOnView() const;
    BoardButton* closeButton(bool landscape) const { return landscape ? close_.get() : pclose_.get(); }
    BoardButton* nextButton(bool landscape) const { return landscape ? next_.get() : pnext_.get(); }
    BoardButton* backButton(bool landscape) const { return landscape ? prev_.get() : pprev_.get(); }
    BoardButton* getItButton(bool landscape) const { return landscape ? getIt_.get() : pgetIt_.get(); }
    NewsFrameView* contentFrame(bool landscape) const {
        return landscape ? landscapeContentFrame_.get() : portraitContentFrame_.get();
    }
    const std::string& upsellLink() const { return upsellLink_; }
    unsigned runCount() const { return runCount_; }
    bool hasShownUrgentMessageInSession() const { return hasShownUrgentMessageInSession_; }

    void nextPressed();
    void prevPressed();
    void getItPressed();
    void closePressed() { dismissBoard(); }
    // The board order of two entries: whether `a` goes first.
    static bool boardOrder(const Entry& a, const Entry& b);

    NFMessage* messageForView(NFMessageImageView* view) const;

    // The board fetches and keeps the pictures of the first kPicturesShown messages in board order,
    // for the orientation on screen only; the others' pictures are let go (or never fetched)
    // until reading the first ones moves them up. Asked again when news arrives or leaves, when
    // the board closes and before each opening; an open board keeps what it shows.
    static constexpr std::size_t kPicturesShown = 10;
    void fetchShownPictures();
    // What the message images may hold in decoded pictures: all kPicturesShown at the size the
    // board draws them on this device, and never less than NFMessageImageView::kPictureBudget.
    std::size_t pictureBudget() const { return pictureBudget_; }

    PostmanImpl();
    ~PostmanImpl() override;

  private:
    void increaseRunCount();
    void sessionStarted();
    void willResignActive();
    void buildBoardViews();
    void preloadMessage(NFMessage* message);
    void handleMessageLoad(NFMessageImageView* view);
    void imageClickHandler();
    void newsfeedBecameAvailable();
    void newsfeedBecameUnavailable();
    void messageDisappeared(NFMessage* message);
    void apnReceived(NFMessage* message);
    bool entryLoadedForOrientation(const Entry& entry) const;
    // The pixels of the board's image rectangle on this screen.
    static CGSize picturePixels(CGRect image);
    NFMessageImageView* viewForOrientation(const Entry& entry) const;
    bool sessionRulesRefuse(const char* alertLine);
    void showOnView(std::size_t index);
    void setGetItVisible(bool visible);
    void markReadAndReport(NFMessageImageView* view);
    void fade(bool in);

    PostmanDelegate* delegate_ = nullptr; // not held: the game's delegate lives for the process
    std::vector<Entry> messages_;
    bool messagesDropped_ = false;
    bool preloadingAll_ = false;
    bool started_ = false;
    bool showBadge_ = true;
    bool showingNews_ = false;
    double sessionStart_ = 0;
    bool hasShownUrgentMessageInSession_ = false;
    bool ratePopupActive_ = false;
    Ref<Timer> timer_;
    unsigned runCount_ = 0;
    bool shouldShowMessages_ = true;
    bool canLogEvents_ = false;
    bool hasResignedAlready_ = false;
    bool hasClickedOnNewsfeed_ = false;

    Ref<UIDrawnView> landscapeFrame_, portraitFrame_;
    Ref<NewsFrameView> landscapeContentFrame_, portraitContentFrame_;
    CGRect landscapeWebViewSize_ = CGRectZero, portraitWebViewSize_ = CGRectZero;
    std::size_t pictureBudget_ = NFMessageImageView::kPictureBudget;
    Ref<BoardButton> close_, prev_, next_, getIt_, pclose_, pprev_, pnext_, pgetIt_;
    Ref<UIDrawnView> activeView_;
    std::vector<Ref<NFMessageImageView>> viewsDisplayed_;
    uint32_t currentWebView_ = 0;
    std::string upsellLink_;
    Value storeId_;
    Ref<Timer> fadeTimer_;
};

} // namespace pello
