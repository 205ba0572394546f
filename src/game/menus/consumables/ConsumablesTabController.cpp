/*
 * Draws a framed panel with a row of tabs and switches between the contents behind them. A
 * content's index in the list of controllers is also the index of its tab item and label and the
 * tag of both, so these lists must grow together. A touch on a tab leads through
 * changeVisibleController, which puts the old tab back, to setVisibleController, which brings the
 * new one forward. The contents are held here but not added as children. initWithPosition has to
 * run before a content is added, because the tabs and the scroll bar are placed by the sprites and
 * the menu it creates.
 */
#include "game/menus/consumables/ConsumablesTabController.h"

#include "foundation/objects/WeakRef.h"
#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
// Null for a null node and for a content without the protocol, so callers test the result. Such a
// content still gets a tab, with an empty text and no scroll bar.
TabControllerProtocol* tabOf(CCNode* content) {
    return dynamic_cast<TabControllerProtocol*>(content);
}
} // namespace

Ref<ConsumablesTabController> ConsumablesTabController::controllerWithPosition(CGPoint position,
                                                                               CGPoint anchor, CGSize size) {
    Ref<ConsumablesTabController> controller = makeAutoreleased<ConsumablesTabController>();
    controller->initWithPosition(position, anchor, size);
    return controller;
}

void ConsumablesTabController::initWithPosition(CGPoint position, CGPoint anchor, CGSize size) {
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    // The container comes first: createTabs measures the distance between the two side sprites
    // made here.
    createContainer(size);
    createTabs(size);
    controllers_.clear();
    visibleController_ = nullptr;
    // The tabs stay hidden until onEnter shows them.
    tabMenu_->setVisible(false);
}

void ConsumablesTabController::createContainer(CGSize size) {
    Ref<CCSprite> right = MenuScene::frameSprite("ConsumablesMenuFrameSide.png");
    // Both sides use the same image. The right one is mirrored and anchored at its right edge, so
    // it ends exactly at the panel's width.
    right->setFlipX(true);
    right->setAnchorPoint(CGPointMake(1, 0));
    right->setPosition(CGPointMake(size.width, 0));
    addChild(right.get(), 1);
    cellSideR_ = right.get();
    Ref<CCSprite> left = MenuScene::frameSprite("ConsumablesMenuFrameSide.png");
    left->setAnchorPoint(CGPointMake(0, 0));
    left->setPosition(CGPointZero);
    addChild(left.get(), 1);
    cellSideL_ = left.get();
    Ref<CCSprite> bottom = MenuScene::frameSprite("ConsumablesMenuFrameBottom.png");
    float width = bottom->contentSize().width;
    // Stretches the bottom by about 1.17 but to a whole width: 305 gives 356.85, cut to 356, and
    // the scale is 356 / 305. The check avoids a division by zero for an empty sprite.
    if (width > 0) bottom->setScaleX(std::trunc(width * 1.17f) / width);
    bottom->setAnchorPoint(CGPointMake(0, 1));
    bottom->setPosition(CGPointZero);
    addChild(bottom.get(), 1);
    cellBottom_ = bottom.get();
}

void ConsumablesTabController::createTabs(CGSize size) {
    Ref<CCSprite> bar = MenuScene::frameSprite("ConsumablesMenuTabBar.png");
    float width = bar->contentSize().width;
    float span = std::trunc(cellSideR_->position().x - cellSideL_->position().x);
    if (width > 0) bar->setScaleX(span / width);
    bar->setAnchorPoint(CGPointZero);
    bar->setPosition(CGPointMake(0, size.height + 10 * deviceScale));
    addChild(bar.get(), 0);
    topBar_ = bar.get();
    tabMenu_ = CCMenu::menuWithNothing();
    tabMenu_->setAnchorPoint(bar->anchorPoint());
    // The menu shares the bar's origin, so tab items are placed relative to the bar's lower left
    // corner.
    tabMenu_->setPosition(bar->position());
    addChild(tabMenu_.get(), 1);
}

int ConsumablesTabController::indexOf(CCNode* content) const {
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        if (controllers_[i].get() == content) return int(i);
    return -1;
}

// An index out of range gives null, so the -1 of indexOf can be passed straight in. The items are
// plain pointers owned by the tab menu.
CCMenuItemSprite* ConsumablesTabController::tabItem(int index) const {
    if (index < 0 || std::size_t(index) >= tabItems_.size()) return nullptr;
    return tabItems_[std::size_t(index)];
}

CCLabelTTF* ConsumablesTabController::tabLabel(int index) const {
    if (index < 0 || std::size_t(index) >= tabLabels_.size()) return nullptr;
    return tabLabels_[std::size_t(index)];
}

void ConsumablesTabController::addController(CCNode* content) {
    // A content gets one tab at most; null and repeated contents are ignored.
    if (!content || indexOf(content) >= 0) return;
    // The content must be in the list before insertTab runs, which takes the last entry and
    // derives the tab's index from the list's size.
    controllers_.push_back(Ref<CCNode>(content));
    TabControllerProtocol* tab = tabOf(content);
    if (tab && tab->answersScrollBar()) {
        // The content keeps this callback, so it holds the controller weakly and does nothing once
        // the controller is gone.
        WeakRef<Object> weak(this);
        tab->setScrollBarDelegate(VoidSelector(this, "listScrolledWithDrag", [weak] {
            if (auto* self = dynamic_cast<ConsumablesTabController*>(weak.get()))
                self->listScrolledWithDrag();
        }));
        setupScrollBar();
    }
    insertTab();
}

void ConsumablesTabController::insertTab() {
    const float ds = deviceScale;
    const int i = int(controllers_.size()) - 1;
    CCNode* content = controllers_.back().get();
    Ref<CCSprite> normal = MenuScene::frameSprite("ConsumablesMenuTab.png");
    normal->setOpacity(180);
    Ref<CCSprite> selected = MenuScene::frameSprite("ConsumablesMenuTab.png");
    selected->setOpacity(180);
    // The visible tab is the disabled one, so this image keeps its full opacity while the normal
    // and selected ones are dimmed to 180.
    Ref<CCSprite> disabled = MenuScene::frameSprite("ConsumablesMenuTab.png");
    WeakRef<Object> weak(this);
    Ref<CCMenuItemSprite> item = CCMenuItemSprite::itemFromNormalSprite(
        normal.get(), selected.get(), disabled.get(), [weak](Object* sender) {
            if (auto* self = dynamic_cast<ConsumablesTabController*>(weak.get()))
                self->tabTouched(dynamic_cast<CCMenuItem*>(sender));
        });
    item->setTag(i);
    item->setAnchorPoint(CGPointZero);
    CGSize tabSize = normal->contentSize();
    // Tabs overlap by a fifth of their width. With a scale of 1 and a width of 100 they start at
    // 40, 120 and 200.
    item->setPosition(CGPointMake(40 * ds + 0.8f * tabSize.width * float(i), 0));
    item->setIsEnabled(true);
    tabMenu_->addChild(item.get(), 0);
    tabItems_.push_back(item.get());

    TabControllerProtocol* tab = tabOf(content);
    std::string text = tab ? tab->getTextForTab() : std::string();
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        text, Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 24 * ds);
    // An empty label takes the place of one that could not be made, so the labels keep the same
    // indices as the tabs.
    if (!label) label = CCLabelTTF::node();
    label->setTag(i);
    label->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    // The label is a child of the controller and not of the menu, so the menu's position is added
    // to the item's. This keeps it above the tabs, whichever of them is in front.
    CGPoint menuAt = tabMenu_->position();
    label->setPosition(CGPointMake(menuAt.x + item->position().x + 0.5f * tabSize.width,
                                   menuAt.y + item->position().y + 0.5f * tabSize.height + 5 * ds));
    label->setColor(isVisibleController(content) ? selectedTabColor() : idleTabColor());
    addChild(label.get(), 2);
    tabLabels_.push_back(label.get());
}

void ConsumablesTabController::setupScrollBar() {
    // The contents share one bar: the first that scrolls creates it, and later ones find it here.
    if (scrollBar_) return;
    const float ds = deviceScale;
    Ref<CCSprite> bar = MenuScene::frameSprite("ConsumablesMenuFrameScroll.png");
    bar->setAnchorPoint(CGPointMake(1, 0));
    bar->setPosition(CGPointMake(cellSideR_->position().x - 0.5f * bar->contentSize().width,
                                 cellSideR_->position().y + 8 * ds));
    bar->setVisible(false);
    addChild(bar.get(), 2);
    scrollBar_ = bar.get();
    Ref<CCSprite> pointer = MenuScene::frameSprite("ConsumablesMenuFrameScrollPointer.png");
    // The pointer is anchored at its top edge, and listScrolledWithDrag counts on that when it
    // computes the position.
    pointer->setAnchorPoint(CGPointMake(1, 1));
    pointer->setPosition(
        CGPointMake(bar->position().x - 2 * ds, bar->position().y + bar->contentSize().height));
    pointer->setVisible(false);
    addChild(pointer.get(), 2);
    scroller_ = pointer.get();
}

// Brings a content forward without putting an earlier one back, which is the work of
// changeVisibleController. An unknown content is added first, and its label starts in the idle
// colour because it is not yet the visible one.
void ConsumablesTabController::setVisibleController(CCNode* content, bool sound) {
    if (!content || isVisibleController(content)) return;
    if (indexOf(content) < 0) addController(content);
    if (TabControllerProtocol* tab = tabOf(content)) tab->tabControllerAppearWithSound(sound);
    int index = indexOf(content);
    if (CCMenuItemSprite* item = tabItem(index)) {
        // Disabling the item shows its opaque image and stops further touches on the open tab. The
        // higher order lifts it over the neighbours it overlaps.
        item->setIsEnabled(false);
        tabMenu_->reorderChild(item, 1);
    }
    if (CCLabelTTF* label = tabLabel(index)) label->setColor(selectedTabColor());
    visibleController_ = content;
    TabControllerProtocol* tab = tabOf(content);
    if (tab && tab->answersScrollBar())
        showScroll();
    else
        hideScroll();
}

void ConsumablesTabController::changeVisibleController(CCNode* content, bool sound) {
    if (!content) return;
    // Comes before the early return, so the current content shows again after hideAll, which
    // leaves it recorded as the visible one.
    content->setVisible(true);
    if (isVisibleController(content)) return;
    if (indexOf(content) < 0) addController(content);
    if (CCNode* shown = visibleController_.get()) {
        int index = indexOf(shown);
        if (CCMenuItemSprite* item = tabItem(index)) {
            item->setIsEnabled(true);
            tabMenu_->reorderChild(item, 0);
        }
        if (CCLabelTTF* label = tabLabel(index)) label->setColor(idleTabColor());
        if (TabControllerProtocol* tab = tabOf(shown)) tab->tabControllerHideWithSound(sound);
    }
    // The old content has been told to hide by now, and no tab counts as visible until
    // setVisibleController records the new one.
    visibleController_ = nullptr;
    setVisibleController(content, sound);
}

// Hides the contents only. The visible controller and its highlighted tab stay as they are.
void ConsumablesTabController::hideAll() {
    for (auto& content : controllers_)
        content->setVisible(false);
}

void ConsumablesTabController::setIsTouchEnabled(bool enabled) {
    if (tabMenu_) tabMenu_->setIsTouchEnabled(enabled);
    setIsTouchEnabledForControllers(enabled);
}

// Only the visible content can receive touches: enabling turns the others off, and disabling turns
// off all of them.
void ConsumablesTabController::setIsTouchEnabledForControllers(bool enabled) {
    for (auto& content : controllers_)
        if (TabControllerProtocol* tab = tabOf(content.get()))
            tab->setIsTouchEnabled(enabled && isVisibleController(content.get()));
}

void ConsumablesTabController::onEnter() {
    CCNode::onEnter();
    if (tabMenu_) tabMenu_->setVisible(true);
    setIsTouchEnabledForControllers(true);
    // A content chosen before the panel entered the scene is told to appear again here, this time
    // with sound.
    animateVisibleController();
}

void ConsumablesTabController::animateVisibleController() {
    if (TabControllerProtocol* tab = tabOf(visibleController_.get())) tab->tabControllerAppearWithSound(true);
}

// The tag set in insertTab leads back to the content. A sender that is not a menu item arrives as
// null and is ignored.
void ConsumablesTabController::tabTouched(CCMenuItem* item) {
    if (!item) return;
    int index = item->tag();
    if (index < 0 || std::size_t(index) >= controllers_.size()) return;
    changeVisibleController(controllers_[std::size_t(index)].get(), true);
}

void ConsumablesTabController::listScrolledWithDrag() {
    TabControllerProtocol* tab = tabOf(visibleController_.get());
    if (!tab || !tab->answersScrollBar() || !scrollBar_ || !scroller_) return;
    float p = tab->getScrollPercentage();
    // A negative percentage leaves the pointer where it is, while one above 1 is held at the lower
    // end.
    if (p < 0) return;
    float t = std::clamp(p, 0.0f, 1.0f);
    float track = scrollBar_->contentSize().height * scrollBar_->scaleY();
    // The pointer's top edge travels the track less its own height, so it never leaves the bar.
    // With the bar at 10, a track of 200 and a pointer of 20, the top is at 210 for 0, 120 for 0.5
    // and 30 for 1.
    float y = scrollBar_->position().y + track - t * (track - scroller_->contentSize().height);
    scroller_->setPosition(CGPointMake(scroller_->position().x, y));
}

// Bar and pointer do not exist until a scrolling content is added, hence the checks here and in
// hideScroll.
void ConsumablesTabController::showScroll() {
    if (scrollBar_) scrollBar_->setVisible(true);
    if (scroller_) scroller_->setVisible(true);
}

void ConsumablesTabController::hideScroll() {
    if (scrollBar_) scrollBar_->setVisible(false);
    if (scroller_) scroller_->setVisible(false);
}

// Detaches each content in order: its scroll callback, its own preparation, then its parent. The
// list still holds the content during these steps and lets go only after the loop.
void ConsumablesTabController::prepareDeletion() {
    for (auto& content : controllers_) {
        if (TabControllerProtocol* tab = tabOf(content.get())) {
            if (tab->answersScrollBar()) tab->removeScrollBarDelegate();
            tab->prepareDeletion();
        }
        if (content.get() == visibleController_.get()) visibleController_ = nullptr;
        content->removeFromParentAndCleanup(true);
    }
    controllers_.clear();
    // The item pointers are dropped together with the menu. setIsTouchEnabled and onEnter check
    // for the missing menu, so they can still be called afterwards.
    tabItems_.clear();
    tabMenu_ = nullptr;
}

} // namespace pello
