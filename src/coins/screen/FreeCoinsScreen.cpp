// The free-coins panel of SimpleFreeCoinsManagerImpl: the frame, the three offers rebuilt per
// state, and opening and closing.
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "coins/screen/CoinsServiceMenu.h"
#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCDirector.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CGPointExtension.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/media/ImageDecoder.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"

#include <cmath>

namespace pello {

namespace {
// The titles' type size as a share of the background's width.
constexpr float kTitleSizeShare = 0.05f;

std::string fillOneOfferText(const std::string& format, const std::string& value) {
    std::string::size_type at = format.find("%@");
    return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 2);
}

struct OfferTitle {
    const char* top;
    const char* bottom;
};
// The row number is likeState_, and kLikeEnabled must keep the same nine rows in step. Rows 5 and
// 7 read alike, but only row 5 can be tapped.
const OfferTitle kLikeTitles[] = {
    {"Loading Facebook...", ""},
    {"Like on facebook", "to win coins"},
    {"Log in with Facebook", "to win: %@ Coins"},
    {"Logging in to", "Facebook..."},
    {"Checking if you", "like our Facebook page..."},
    {"Like on facebook", "to win: %@ Coins"},
    {"Thanks for ", "liking us!!!"},
    {"Like on facebook", "to win: %@ Coins"},
    {"Facebook is", "not available."},
};
const bool kLikeEnabled[] = {false, true, true, false, false, true, false, false, false};
// Indexed by adViewState_, as kInviteTitles is by invitesState_. In both tables rows 1 and 2 read
// alike, while rebuildOffers enables the button in state 1 alone.
const OfferTitle kVideoTitles[] = {{"The video service", "is Loading..."},
                                   {"Watch a video", "to win: %@ Coins"},
                                   {"Watch a video", "to win: %@ Coins"},
                                   {"There are no", "Videos available"}};
const OfferTitle kInviteTitles[] = {{"The Invite service", "is Loading..."},
                                    {"Invite friends", "for coins!"},
                                    {"Invite friends", "for coins!"}};

// The table's length is taken from its type, so adding a row needs no change here. A state outside
// the table, such as -1 or 9 for the nine like rows, falls back to row 0.
template <std::size_t N> const OfferTitle& titleFor(const OfferTitle (&table)[N], int state) {
    return table[state >= 0 && std::size_t(state) < N ? std::size_t(state) : 0];
}
} // namespace

// The host's answer wins. Without a host, an iPad at scale 2 gives 2, any other device at scale 2
// gives 0, an iPad at another scale gives 0, and everything else gives 1. The number picks the
// picture bundle.
int SimpleFreeCoinsManagerImpl::getScreenType() const {
    if (delegate_) return delegate_->getScreenType();
    const DeviceProfile& device = Device::current();
    bool tablet = device.model == "iPad";
    if (tablet && device.scale == 2.0f) return 2;
    if (device.scale == 2.0f) return 0;
    return tablet ? 0 : 1;
}

std::string SimpleFreeCoinsManagerImpl::getResourceBundleFormatPath() const {
    switch (getScreenType()) {
    case 1:
        return "CoinsServiceResourcesSD.bundle/%@";
    case 2:
        return "CoinsServiceResourcesIPad3.bundle/%@";
    default:
        return "CoinsServiceResourcesHD.bundle/%@";
    }
}

CGSize SimpleFreeCoinsManagerImpl::getScreenSize() const {
    if (delegate_) return delegate_->getScreenSize();
    return CCDirector::sharedDirector()->winSize();
}

// A picture of the screen's bundle, loaded afresh each time; a missing one is logged and stands
// in as a grey block so the panel still works.
static Ref<CCSprite> screenSprite(const std::string& format, const std::string& name) {
    std::string path = Paths::join(Paths::bundle(), fillOneOfferText(format, name));
    std::optional<Image> image = ImageDecoder::decodeFile(path);
    if (!image) {
        logLine(LogLevel::Warning, "CoinsService: picture %s cannot be read; a plain block stands in",
                path.c_str());
        image = Image{};
        image->width = image->height = 64;
        image->alpha = ImageAlpha::Last;
        // The buffer must match the size set above: 64 x 64 pixels of 4 bytes are 16384 bytes. The
        // alpha byte is 128 as well, so the block is partly see-through.
        image->pixels.assign(64 * 64 * 4, 128);
    }
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    texture->initWithImage(std::move(*image));
    return CCSprite::spriteWithTexture(texture.get());
}

// The node's origin lies near the seam of the two lines, so callers place a title by its middle.
// With labels 40 high, the top one is centred at 20 and the bottom one at -16, which lets their
// boxes overlap slightly and draws the lines together.
static Ref<CCNode> twoLineTitle(const std::string& font, const std::string& top, const std::string& bottom,
                                float size) {
    Ref<CCNode> title = CCNode::node();
    Ref<CCLabelTTF> topLabel = CCLabelTTF::labelWithString(top, font, size);
    Ref<CCLabelTTF> bottomLabel = CCLabelTTF::labelWithString(bottom, font, size);
    topLabel->setPosition(ccp(0, topLabel->contentSize().height / 2));
    bottomLabel->setPosition(ccp(0, -0.4f * bottomLabel->contentSize().height));
    title->addChild(topLabel.get());
    title->addChild(bottomLabel.get());
    return title;
}

void SimpleFreeCoinsManagerImpl::show(CCNode* parentLayer) {
    if (!hasBeenSetup_) {
        logLine(LogLevel::Error, "CoinsService error: show called without setup being called first");
        return;
    }
    if (!hasStarted_) {
        logLine(LogLevel::Error, "CoinsService error: show called without start being called first");
        return;
    }
    // A second call while open changes nothing: the earnings and the parent layer of the first
    // stay.
    if (isBeingShown_) return;
    checkIfAlreadyLoggedInOrLikedOrInvitesBefore();
    earningsSum_ = 0;
    logEvent("CoinsService shown", nullptr);
    parentLayer_ = parentLayer;
    isBeingShown_ = true;
    // rebuildOffers draws nothing while a state is 0, so the video offer starts at 1 and does not
    // hold the other two back.
    adViewState_ = 1;
    initialCoinsUISetup();
    // Without a panel, updateCoinsUI means "the flow is over" and would close the module at once.
    if (!isInUILessMode_) updateCoinsUI();
}

// The mode must be set before show, which then builds no panel. show can refuse, so isBeingShown_
// decides whether the flow may open. The next updateCoinsUI ends the visit through hide.
void SimpleFreeCoinsManagerImpl::showDirectlyToFacebookInvites(CCNode* parentLayer) {
    isInUILessMode_ = true;
    show(parentLayer);
    if (isBeingShown_) openFacebookInvites();
}

void SimpleFreeCoinsManagerImpl::showDirectlyToFacebookLike(CCNode* parentLayer) {
    isInUILessMode_ = true;
    show(parentLayer);
    if (isBeingShown_) likeButtonHandler();
}

void SimpleFreeCoinsManagerImpl::hide() {
    // Cleared first, so an updateCoinsUI reached from the host's handler returns early and does
    // not start a second hide.
    isBeingShown_ = false;
    if (delegate_) delegate_->handlePopupHide();
    logEvent("CoinsService Exit", Dictionary::create({{"sum of earnings", Value(earningsSum_)}}).get());
    removeScreen();
    isInUILessMode_ = false;
    enableSound();
}

void SimpleFreeCoinsManagerImpl::removeScreen() {
    if (!parentNode_) return;
    // The held parts are let go before the tree is taken down, and the plain pointers background_
    // and mainTitle_ are nulled because their nodes belong to parentNode_. Both flags go back to
    // false so that the next opening builds its frame before any offers.
    touchAbsorvingLayer_ = nullptr;
    likeTittle_ = adViewTittle_ = invitesTittle_ = nullptr;
    background_ = mainTitle_ = nullptr;
    titleTexts_.clear();
    menu_ = nullptr;
    closeMenu_ = nullptr;
    parentNode_->removeAllChildrenWithCleanup(true);
    parentNode_->removeFromParentAndCleanup(true);
    parentNode_ = nullptr;
    menuIsLoaded_ = false;
    initialMenuSetupDone_ = false;
}

// The common end of a state change: it resumes a paused director, gives the menus their touches
// back and then either closes a visit without a panel or queues a redraw. States must be set
// before the call.
void SimpleFreeCoinsManagerImpl::updateCoinsUI() {
    if (!isBeingShown_) return;
    CCDirector* director = CCDirector::sharedDirector();
    if (director->isPaused()) director->resume();
    unblockCoinsServiceInteraction();
    if (isInUILessMode_) {
        hide();
        return;
    }
    // Several changes before the queue runs share one rebuild, which reads the states as they are
    // by then. Waiting for the queue also keeps a button's handler from replacing the menu it was
    // called from.
    if (!initialMenuSetupDone_ || rebuildQueued_) return;
    rebuildQueued_ = true;
    MainQueue::post([] {
        // The module may be gone or the panel closed by the time this runs. The queued flag is
        // cleared before that check, otherwise a panel closed in between would block every later
        // redraw.
        if (!hasInstance()) return;
        SimpleFreeCoinsManagerImpl* module = sharedInstance();
        module->rebuildQueued_ = false;
        if (module->isBeingShown_ && module->initialMenuSetupDone_) module->rebuildOffers();
    });
}

// Only the panel's own menus stop reacting. The absorbing layer stays active, so touches still do
// not reach the game below.
void SimpleFreeCoinsManagerImpl::blockCoinsServiceInteraction() {
    if (isInUILessMode_ || !parentNode_) return;
    if (menu_) menu_->setIsTouchEnabled(false);
    if (closeMenu_) closeMenu_->setIsTouchEnabled(false);
}

void SimpleFreeCoinsManagerImpl::unblockCoinsServiceInteraction() {
    if (isInUILessMode_ || !parentNode_) return;
    if (menu_) menu_->setIsTouchEnabled(true);
    if (closeMenu_) closeMenu_->setIsTouchEnabled(true);
}

void SimpleFreeCoinsManagerImpl::initialCoinsUISetup() {
    if (isInUILessMode_) return;
    if (!parentLayer_) {
        logLine(LogLevel::Warning, "CoinsService: no layer to show the free-coins screen on");
        return;
    }
    CGSize size = getScreenSize();
    float W = size.width, H = size.height;
    int type = getScreenType();
    std::string format = getResourceBundleFormatPath();
    // A frame left from before is emptied and reused in place; otherwise a new one goes onto the
    // host's layer.
    if (parentNode_) {
        parentNode_->removeAllChildrenWithCleanup(true);
    } else {
        parentNode_ = CCNode::node();
        parentLayer_->addChild(parentNode_.get(), kScreenZ);
    }
    Ref<CoinsServiceTouchAbsorvingLayer> absorbing = makeRef<CoinsServiceTouchAbsorvingLayer>(kTouchPriority);
    touchAbsorvingLayer_ = Ref<CCLayer>(absorbing.get());
    parentNode_->addChild(absorbing.get(), 10000);
    // Kept, with the background's size, for rebuildOffers, so the offers follow the frame they are
    // drawn on. A square screen counts as landscape.
    isPortrait_ = W < H;

    Ref<CCSprite> background = screenSprite(format, isPortrait_ ? "SimpleFreeCoinsBackground-portrait.png"
                                                                : "SimpleFreeCoinsBackground.png");
    backgroundContentSize_ = background->contentSize();
    float Bw = backgroundContentSize_.width, Bh = backgroundContentSize_.height;
    background->setPosition(ccp(W / 2, H / 2));
    parentNode_->addChild(background.get(), 1);
    background_ = background.get();

    // The close button reacts in twice its picture's size.
    Ref<CCSprite> normal = screenSprite(format, "SimpleFreeCoinsClose_button.png");
    Ref<CCSprite> pressed = screenSprite(format, "SimpleFreeCoinsClose_button_HL.png");
    Ref<CCSprite> disabled = screenSprite(format, "SimpleFreeCoinsClose_button.png");
    // There is no picture for the disabled look: the normal one is loaded again and darkened. It
    // needs its own sprite, since the tint would otherwise darken the normal face too.
    disabled->setColor(ccc3(50, 50, 50));
    Ref<CCMenuItemSprite> close = CCMenuItemSprite::itemFromNormalSprite(
        normal.get(), pressed.get(), disabled.get(), [](Object*) { sharedInstance()->hide(); });
    CGSize picture = normal->contentSize();
    CGSize doubled = CGSizeMake(picture.width * 2, picture.height * 2);
    close->setContentSize(doubled);
    // The offset is half the added room: a 40-wide picture in an 80-wide item moves by 20. All
    // three faces share it, so the button does not jump when its look changes.
    for (CCSprite* face : {normal.get(), pressed.get(), disabled.get()})
        face->setPosition(ccp(picture.width / 2, picture.height / 2));
    closeMenu_ = Ref<CCMenu>(makeRef<CoinsServiceMenu>(kTouchPriority).get());
    closeMenu_->addChild(close.get(), 0, 0);
    // Every screen type's pictures are drawn from the same art at the type's density (the IPad3
    // ones at twice the tablet's pixels), so one set of proportions lays out every type alike;
    // proportions of their own for the IPad3 type set its texts at half size, its title off centre
    // and its offers over one another.
    float fx = 0.45f, fy = 0.45f;
    if (isPortrait_) {
        fx = 0.43f;
    } else if (type == 1) {
        fy = 0.44f;
    }
    // Offsets are shares of the background, measured from the screen's centre. On a 1024 x 768
    // screen with a 1000 x 700 background, the landscape factors of 0.45 put the button at (962,
    // 699).
    closeMenu_->setPosition(ccp(W / 2 + fx * Bw, H / 2 + fy * Bh));
    parentNode_->addChild(closeMenu_.get(), 4);

    // Rounded down to a whole size: a background 910 wide gives 45.5, so 45. rebuildOffers
    // computes the same figure as the largest size for the offers' titles.
    float fontSize = std::floor(Bw * kTitleSizeShare);
    std::string font = Paths::join(Paths::bundle(), fillOneOfferText(format, "Big Bimbo NC.ttf"));
    Ref<CCNode> mainTitle = twoLineTitle(font, "Earn Free Coins", "", 1.5f * fontSize);
    mainTitle->setPosition(isPortrait_ ? ccp(W / 2, H / 2 + 0.35f * Bh) : ccp(W / 2, H / 2 + 0.3f * Bh));
    parentNode_->addChild(mainTitle.get(), 4);
    mainTitle_ = mainTitle.get();
    // Set last, because updateCoinsUI queues no rebuild until the frame is complete.
    initialMenuSetupDone_ = true;
}

void SimpleFreeCoinsManagerImpl::rebuildOffers() {
    // All three states must have left 0 before anything is drawn. Returning before the removal
    // below also leaves offers that are already on screen untouched.
    if (likeState_ == 0 || adViewState_ == 0 || invitesState_ == 0) return;
    if (menuIsLoaded_) {
        for (CCNode* node : {static_cast<CCNode*>(menu_.get()), likeTittle_.get(), adViewTittle_.get(),
                             invitesTittle_.get()})
            if (node) node->removeFromParentAndCleanup(true);
    }
    CGSize size = getScreenSize();
    float W = size.width, H = size.height;
    float Bw = backgroundContentSize_.width, Bh = backgroundContentSize_.height;
    std::string format = getResourceBundleFormatPath();

    auto button = [&format](const std::string& picture, std::function<void()> tap) {
        Ref<CCSprite> disabled = screenSprite(format, picture + ".png");
        disabled->setColor(ccc3(50, 50, 50));
        return CCMenuItemSprite::itemFromNormalSprite(screenSprite(format, picture + ".png").get(),
                                                      screenSprite(format, picture + "_HL.png").get(),
                                                      disabled.get(), [tap](Object*) { tap(); });
    };
    // States up to 3 show the login picture, later ones the like picture.
    std::string likePicture =
        likeState_ <= 3 ? "SimpleFreeCoinsfb_loginfacebook" : "SimpleFreeCoinsfb_gotofacebook";
    Ref<CCMenuItemSprite> like = button(likePicture, [] { sharedInstance()->likeButtonHandler(); });
    Ref<CCMenuItemSprite> video =
        button("SimpleFreeCoinsWatchVideoButton", [] { sharedInstance()->adViewButtonHandler(); });
    Ref<CCMenuItemSprite> invite =
        button("SimpleFreeCoinsInviteFriends", [] { sharedInstance()->sendInvitesButtonHandler(); });
    // The range check comes first, since kLikeEnabled has no entry outside 0 to 8.
    like->setIsEnabled(likeState_ >= 0 && likeState_ <= 8 && kLikeEnabled[likeState_]);
    video->setIsEnabled(adViewState_ == 1);
    invite->setIsEnabled(invitesState_ == 1);

    // The three reward questions while drawing go to the host unasked.
    int likeFigure = 0;
    if (likeState_ == 1 || likeState_ == 2)
        likeFigure =
            delegate_
                ? delegate_->getActualNumberOfFacebookLoginCoins(integerProperty("facebook-like-coin-reward"))
                : 0;
    else if (likeState_ == 5 || likeState_ == 7)
        likeFigure =
            delegate_
                ? delegate_->getActualNumberOfFacebookLikeCoins(integerProperty("facebook-login-coin-reward"))
                : 0;
    // Asked in every video state, though a row without "%@" drops the figure. Without a host it is
    // 0.
    int videoFigure =
        delegate_ ? delegate_->getActualNumberOfVideoAdsCoins(integerProperty("video-ads-coin-reward")) : 0;

    Ref<CoinsServiceMenu> offers = makeRef<CoinsServiceMenu>(kTouchPriority);
    // The order of adding sets the column's order: video, like, invite.
    offers->addChild(video.get(), 0, 0);
    offers->addChild(like.get(), 1, 1);
    offers->addChild(invite.get(), 2, 2);
    if (isPortrait_) {
        offers->alignItemsVerticallyWithPadding(0.08f * Bh);
        offers->setPosition(ccp(W / 2, H / 2 - 0.04f * Bh));
    } else {
        offers->alignItemsVerticallyWithPadding(0.005f * Bh);
        offers->setPosition(ccp(W / 2 + 0.2f * Bw, H / 2 - 0.05f * Bw));
    }
    menu_ = Ref<CCMenu>(offers.get());

    float fontSize = std::floor(Bw * kTitleSizeShare);
    std::string font = Paths::join(Paths::bundle(), fillOneOfferText(format, "Big Bimbo NC.ttf"));
    float x = isPortrait_ ? W / 2 : W / 2 - 0.2f * Bw;
    // In portrait each title stands over its button, raised by three quarters of a button's
    // height. The video button's height serves all three, so the spacing is even. In landscape the
    // titles sit beside the buttons and need no lift.
    float lift = isPortrait_ ? 0.75f * video->contentSize().height : 0;
    struct Shown {
        std::string top, bottom;
        CCMenuItem* item;
    };
    auto shownTitle = [](const OfferTitle& title, const std::string& figure, CCMenuItem* item) {
        return Shown{title.top, fillOneOfferText(title.bottom, figure), item};
    };
    const std::vector<Shown> shown = {
        shownTitle(titleFor(kInviteTitles, invitesState_), "", invite.get()),
        shownTitle(titleFor(kVideoTitles, adViewState_), convertRewardToFancyStringThisCoinValue(videoFigure),
                   video.get()),
        shownTitle(titleFor(kLikeTitles, likeState_), convertRewardToFancyStringThisCoinValue(likeFigure),
                   like.get())};

    // A title keeps to the panel's inner area and, beside the buttons in landscape, to the room left
    // of them, centred in it; when a text is wider, all three shrink alike so that they still look
    // one set.
    const float inset = kPanelInset * Bw;
    float room = Bw - 2 * inset;
    if (!isPortrait_) {
        // The room runs from the frame's inner edge to just short of the buttons' left edge. With
        // W and Bw both 1000 and a button 300 wide, it goes from 40 to 535, so room is 495 and x
        // is 287.5.
        float roomLeft = W / 2 - Bw / 2 + inset;
        float roomRight = W / 2 + 0.2f * Bw - 0.5f * video->contentSize().width - kTitleGap * Bw;
        room = roomRight - roomLeft;
        x = (roomLeft + roomRight) / 2;
    }
    float titleSize = fontSize;
    for (const Shown& entry : shown)
        for (const std::string& text : {entry.top, entry.bottom}) {
            if (text.empty()) continue;
            Ref<CCLabelTTF> measured = CCLabelTTF::labelWithString(text, font, fontSize);
            float width = measured ? measured->contentSize().width : 0;
            // Each text is measured at the full size, and the smallest result wins. At size 50, a
            // text 600 wide in a room of 495 gives 41.25, rounded down to 41. Texts that fit leave
            // the size alone, so titles are never enlarged.
            if (width > room && width > 0)
                titleSize = std::min(titleSize, std::floor(fontSize * room / width));
        }

    titleTexts_.clear();
    std::vector<Ref<CCNode>> nodes;
    for (const Shown& entry : shown) {
        // Both lines are kept as one string for offerTitles, for example "Watch a video|to win:
        // 1.5K Coins".
        titleTexts_.push_back(entry.top + "|" + entry.bottom);
        Ref<CCNode> node = twoLineTitle(font, entry.top, entry.bottom, titleSize);
        // An item's position is relative to its menu, while the title hangs on parentNode_, so the
        // menu's own position is added to bring the two level.
        node->setPosition(ccp(x, offers->position().y + entry.item->position().y + lift));
        parentNode_->addChild(node.get(), 4);
        nodes.push_back(node);
    }
    // These indices follow the order of shown: invite, video, like. A change there must be made
    // here and in offerTitles too.
    invitesTittle_ = nodes[0];
    adViewTittle_ = nodes[1];
    likeTittle_ = nodes[2];
    parentNode_->addChild(offers.get(), 2);
    menuIsLoaded_ = true;
}

// Answers from the texts of the last rebuild, so it is empty before the first one and after
// removeScreen, and it can trail the states while a rebuild is queued.
std::vector<std::string> SimpleFreeCoinsManagerImpl::offerTitles() const {
    // Stored invite, video, like; answered video, like, invite.
    if (titleTexts_.size() != 3) return {};
    return {titleTexts_[1], titleTexts_[2], titleTexts_[0]};
}

} // namespace pello
