/*
 * Lays out a shop list screen and keeps its scroll pointer in step with the list. init builds the
 * fixed parts and the coin counter; the list comes later through setupListWithItemArray, which
 * makes it, listens to its scrolling and has setupListVisuals draw the frame and track around it.
 * Touches stay off until transitionEnded. prepareDeletion cuts the list's callback and lets the
 * list go. The layers depend on z order: list 1, list frame 6, title and menu 7, coin counter 11.
 */
#include "game/menus/shop/ShopListMenu.h"

#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuControls.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"

#include <algorithm>
#include <cmath>

namespace pello {

ShopListMenu::~ShopListMenu() {
    // A screen dropped without prepareDeletion still lets its list go.
    if (scrollList_) scrollList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
}

// The counter is made after the menu, and both before any list, because fitCoinCounterUnder moves
// the counter with regard to the free-coins tab.
bool ShopListMenu::init() {
    if (!MenuScene::init()) return false;
    setupMenu();
    createCoinCounter();
    return true;
}

void ShopListMenu::setupMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    setupMenuWithPod(false, false, false, true);

    Ref<CCSprite> top = frameSprite("ConsumablesMenuTopFrame.png");
    top->setAnchorPoint(CGPointMake(0.5f, 1));
    top->setPosition(CGPointMake(win.width / 2, win.height - 25 * ds));
    addChild(top.get(), 7);

    Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(
        "SHOP", Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 30 * ds);
    if (title) {
        title->setAnchorPoint(CGPointMake(0.5f, 1));
        title->setPosition(CGPointMake(win.width / 2, win.height - 70 * ds));
        addChild(title.get(), 7);
        shopText_ = title.get();
    }

    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // Buttons must not react while the screen is still moving in; transitionEnded switches them
    // on.
    menu->setIsTouchEnabled(false);
    // The local reference keeps the menu alive until addChild at the end of this method hands it
    // to the screen.
    menu_ = menu.get();

    Ref<WendmoorsGenericButton> back =
        WendmoorsGenericButton::genericButtonWithIconFrameName("GenericBack.png");
    back->setupPosition(CGPointMake(8 * ds, 17 * ds), CGPointZero, this, menu_, CGSizeMake(280 * ds, 88 * ds),
                        10);
    back->setClickInvocation(
        MenuControls::invocation(this, "backPressed:", &ShopListMenu::backPressed).get());
    backButton_ = back.get();

    MenuControls::BottomTab tab = MenuControls::addBottomTab(
        this, menu_, "shop_freeCoins", MenuControls::action(this, &ShopListMenu::getFreeCoins), 10, 8);
    freeCoinsButton_ = tab.item;
    freeCoinsText_ = tab.caption;
    addChild(menu_, 7);
}

void ShopListMenu::createCoinCounter() {
    CGSize win = Utils::winSize();
    coinCounter_ =
        CoinCounter::counterWithPosition(CGPointMake(0.72f * win.width, 0.09f * win.height), CGPointZero);
    addChild(coinCounter_.get(), 11);
}

// Heights count upwards from the window's bottom, so the counter may stay where it is if its top
// plus the gap is at or below the frame's lower edge. At ds = 1, a counter 60 high at y = 90 needs
// frameBottom to be 154 or more. The width test also guards the division below.
void ShopListMenu::fitCoinCounterUnder(float frameBottom) {
    if (!coinCounter_) return;
    const float ds = deviceScale;
    const CGSize win = Utils::winSize();
    const CGSize size = frameSprite("ConsumablesMenuCointCounter.png")->contentSize();
    const float gap = 4 * ds;
    if (size.width <= 0 || coinCounter_->position().y + size.height + gap <= frameBottom) return;
    // A window lower than the tablet's (a tall phone): the counter lay over the list's lower
    // frame. It goes under the frame, right of the free-coins tab, as small as the room asks.
    float left = 0.72f * win.width;
    if (freeCoinsButton_) {
        CGRect tab = freeCoinsButton_->boundingBox();
        left = std::max(left, tab.origin.x + tab.size.width + 2 * gap);
    }
    // At ds = 1 in a window 640 wide, a counter 200 wide with left = 500 gets scale 136 / 200 =
    // 0.68. With left = 560 the room would give 0.38, so the lower limit of 0.6 applies and the
    // min below moves x back to 516, which keeps the right edge inside the window.
    const float scale = std::clamp((win.width - gap - left) / size.width, 0.6f, 1.0f);
    coinCounter_->setScale(scale);
    coinCounter_->setPosition(CGPointMake(std::min(left, win.width - gap - scale * size.width),
                                          frameBottom - gap - scale * size.height));
}

// At 7 a cover lies above the list and its frame but below the coin counter.
void ShopListMenu::addTopCover(CCSprite* cover) {
    addChild(cover, 7);
}

void ShopListMenu::addBottomCover(CCSprite* cover) {
    addChild(cover, 7);
}

void ShopListMenu::onEnter() {
    MenuScene::onEnter();
    if (coinCounter_) coinCounter_->updateValues();
}

void ShopListMenu::transitionEnded() {
    if (menu_) menu_->setIsTouchEnabled(true);
    setListTouches(true);
}

void ShopListMenu::setListTouches(bool enabled) {
    if (scrollList_) scrollList_->setIsTouchEnabled(enabled);
}

void ShopListMenu::prepareDeletion() {
    if (scrollList_) {
        // The callback is emptied before the list is detached, so nothing the removal sets off can
        // call back into this screen.
        scrollList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
        scrollList_->removeFromParentAndCleanup(true);
        scrollList_ = nullptr;
    }
    coinCounter_ = nullptr;
}

// Can be called again to swap the rows: the old list is disconnected and removed first. The new
// one starts with touches off, so after a swap on a screen that has already arrived,
// setListTouches(true) has to follow.
void ShopListMenu::setupListWithItemArray(const std::vector<ListButton*>& rows) {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    if (scrollList_) {
        scrollList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
        scrollList_->removeFromParentAndCleanup(true);
        scrollList_ = nullptr;
    }
    // A vector of ListButton pointers does not convert to one of CCMenuItem pointers, so it is
    // copied element by element.
    std::vector<CCMenuItem*> items(rows.begin(), rows.end());
    scrollList_ =
        ScrollListMenu::scrollListWithPosition(CGPointMake(win.width / 2, win.height / 2 + kListTop * ds),
                                               CGSizeMake(kListWidth * ds, kListHeight * ds), items);
    if (!scrollList_) return;
    scrollList_->setIsTouchEnabled(false);
    // The callback's target only says "someone listens"; the screen is reached weakly, so the
    // screen and its list do not keep each other alive.
    WeakRef<Object> weak(this);
    scrollList_->viewChangedCallback()->set(ObjectSelector([weak](Object*) {
                                                if (auto* self = dynamic_cast<ShopListMenu*>(weak.get()))
                                                    self->listScrolledWithDrag();
                                            }),
                                            makeRef<Object>().get(), nullptr);
    addChild(scrollList_.get(), 1);
    setupListVisuals();
}

void ShopListMenu::setupListVisuals() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    const CGPoint c = CGPointMake(win.width / 2, win.height / 2);
    if (listSection_) {
        // This drops the old track and pointer sprites; scrollBar_ and scroller_ must be set again
        // below before listScrolledWithDrag uses them.
        listSection_->removeAllChildrenWithCleanup(true);
    } else {
        Ref<DelegateToChildrenNode> section = DelegateToChildrenNode::node();
        listSection_ = section.get();
        addChild(listSection_, 6);
    }
    Ref<CCSprite> upper = frameSprite("ShopMenuShopBottomFrame.png");
    Ref<CCSprite> lower = frameSprite("ShopMenuShopBottomFrame.png");
    const float f = lower->contentSize().width;
    // One width f serves both frames because they use the same image. For f = 655 the stretched
    // width 733.6 is cut to 733.
    for (CCSprite* frame : {upper.get(), lower.get()})
        if (f > 0) frame->setScaleX(std::trunc(f * 1.12f) / f);
    // The same image is flipped for the upper edge. The frames' facing edges lie at 212 ds above
    // and 218 ds below the centre, an opening of 430 ds.
    upper->setAnchorPoint(CGPointMake(0.5f, 0));
    upper->setFlipY(true);
    upper->setPosition(CGPointMake(c.x, c.y + 212 * ds));
    listSection_->addChild(upper.get(), 1);
    lower->setAnchorPoint(CGPointMake(0.5f, 1));
    lower->setPosition(CGPointMake(c.x, c.y - 218 * ds));
    listSection_->addChild(lower.get(), 1);
    // The lower frame hangs from its top edge and is scaled in x alone, so subtracting its plain
    // height gives its bottom edge.
    fitCoinCounterUnder(lower->position().y - lower->contentSize().height);

    Ref<CCSprite> right = frameSprite("ConsumablesMenuFrameSide.png");
    right->setFlipX(true);
    right->setAnchorPoint(CGPointZero);
    // The sides grow outwards from points mirrored about the centre. They use the unstretched
    // width: f = 760 at ds = 1 puts them 355 from the centre.
    right->setPosition(CGPointMake(c.x + f / 2 - 25 * ds, c.y - 250 * ds));
    listSection_->addChild(right.get(), 0);
    Ref<CCSprite> left = frameSprite("ConsumablesMenuFrameSide.png");
    left->setAnchorPoint(CGPointMake(1, 0));
    left->setPosition(CGPointMake(c.x - f / 2 + 25 * ds, c.y - 250 * ds));
    listSection_->addChild(left.get(), 0);

    Ref<CCSprite> track = frameSprite("ConsumablesMenuFrameScroll.png");
    track->setAnchorPoint(CGPointMake(1, 0.5f));
    track->setPosition(
        CGPointMake(right->position().x, right->position().y + right->contentSize().height / 2));
    listSection_->addChild(track.get());
    scrollBar_ = track.get();
    Ref<CCSprite> pointer = frameSprite("ConsumablesMenuFrameScrollPointer.png");
    // Anchored at its top, the pointer starts level with the top of the track, which is its place
    // at progress 0.
    pointer->setAnchorPoint(CGPointMake(1, 1));
    pointer->setPosition(
        CGPointMake(track->position().x - 2 * ds, track->position().y + track->contentSize().height / 2));
    listSection_->addChild(pointer.get());
    scroller_ = pointer.get();

    if (scrollList_) {
        // The list moves left by half the track; its clipping rectangle, kept apart from its
        // position, follows it.
        float dx = track->contentSize().width / 2 - 3 * ds;
        // The shift is relative, so it belongs to a list just once; setupListWithItemArray keeps
        // to that by making a new list before it calls this method. A track 40 wide at ds = 1
        // moves the list 17 to the left.
        CGPoint p = scrollList_->position();
        scrollList_->setPosition(CGPointMake(p.x - dx, p.y));
        CGRect clip = scrollList_->pickRect();
        scrollList_->setClipRect(
            CGRectMake(clip.origin.x - dx, clip.origin.y, clip.size.width, clip.size.height));
        listScrolledWithDrag();
    }
}

void ShopListMenu::listScrolledWithDrag() {
    if (!scrollList_ || !scrollBar_ || !scroller_) return;
    float p = scrollList_->currentScrollProgress();
    // A negative progress leaves the pointer where it is.
    if (p < 0) return;
    p = std::clamp(p, 0.0f, 1.0f);
    float t = scrollBar_->contentSize().height * scrollBar_->scaleY();
    // The pointer travels the track's height less its own. With a track of 400 and a pointer of
    // 40, progress 0.25 puts its top 200 - 90 = 110 above the track's centre, and progress 1 puts
    // its bottom on the track's lower end.
    float travel = t - scroller_->contentSize().height;
    scroller_->setPosition(
        CGPointMake(scroller_->position().x, scrollBar_->position().y + t * 0.5f - p * travel));
}

void ShopListMenu::backPressed() {
    // Touches go off before the switch begins, so a second tap cannot ask for it again while the
    // screen leaves.
    if (menu_) menu_->setIsTouchEnabled(false);
    setListTouches(false);
    MenuSound::play("clickOut");
    if (MenuMasterScene* host = MenuControls::host()) host->switchToShopMenuWithOrientation(3);
}

void ShopListMenu::getFreeCoins() {
    CoinServiceManager::sharedCoinServiceManager()->show(parent());
}

} // namespace pello
