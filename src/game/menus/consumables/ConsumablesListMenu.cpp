/*
 * Builds one row per consumable inside a scroll list, draws a scroll bar beside it, and relays the
 * rows' requests to the owner. The scroll list has the rows as its cells, while `rows_` keeps
 * plain pointers to the same rows for lookups and for switching them together. Requests travel
 * through `owner()`, which gives null once the weakly held delegate is gone. Scroll movement comes
 * back through one view callback, which drives either the bar drawn here or that of a taker who
 * replaced it. With no consumables there is no scroll list at all, so the methods test
 * `consumablesList_` before using it.
 */
#include "game/menus/consumables/ConsumablesListMenu.h"

#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"

#include <algorithm>
#include <cctype>

namespace pello {

namespace {
// Compares without regard to case. The sizes are compared first because `std::equal` reads as many
// characters from `b` as `a` has. The cast to unsigned char is needed because `tolower` is
// undefined for negative values.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Ref<CCFiniteTimeAction> flickerTo(bool in) {
    auto step = [](bool show) -> Ref<CCFiniteTimeAction> {
        if (show) return Ref<CCFiniteTimeAction>(CCFadeIn::actionWithDuration(0.05f).get());
        return Ref<CCFiniteTimeAction>(CCFadeOut::actionWithDuration(0.05f).get());
    };
    // Five steps of 0.05 seconds make a flicker of 0.25 seconds. For `in` the steps are show,
    // hide, show, hide and a fade to 255; for out they are hide, show, hide, show and a fade to 0.
    // The last step reverses the fourth, so the node ends in the wanted state.
    return CCSequence::actions({step(in).get(), step(!in).get(), step(in).get(), step(!in).get(),
                                CCFadeTo::actionWithDuration(0.05f, in ? 255 : 0).get()});
}
} // namespace

Ref<ConsumablesListMenu> ConsumablesListMenu::listWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                                               Object* delegate) {
    Ref<ConsumablesListMenu> list = makeAutoreleased<ConsumablesListMenu>();
    list->initWithPosition(position, anchor, size, delegate);
    return list;
}

// The content size must be set before `setupScrollBar`, which places the bar by the width. The
// scroll callback is installed before the bar exists, and `listScrolledWithDrag` ignores calls
// until then.
void ConsumablesListMenu::initWithPosition(CGPoint position, CGPoint anchor, CGSize size, Object* delegate) {
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    delegate_ = delegate;
    createScrollListWithSize(size);
    setupScrollBar();
}

// A delegate that is gone and one of another type both give null here, and the callers then drop
// the request.
ConsumableListMenuDelegate* ConsumablesListMenu::owner() const {
    return dynamic_cast<ConsumableListMenuDelegate*>(delegate_.get());
}

void ConsumablesListMenu::createScrollListWithSize(CGSize size) {
    const float w = size.width, h = size.height;
    // `made` keeps the new rows alive until the function returns, because `items` and `rows_` hold
    // only plain pointers.
    std::vector<Ref<ConsumableListButton>> made;
    std::vector<CCMenuItem*> items;
    if (ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager()) {
        for (ConsumableInterface* consumable : consumables->getAllConsumables()) {
            Ref<ConsumableListButton> row = ConsumableListButton::buttonWithConsumable(
                consumable, CGSizeMake(w, 162 * deviceScale), this);
            made.push_back(row);
            items.push_back(row.get());
            rows_.push_back(row.get());
        }
    }
    if (items.empty()) return; // a list needs its first row's size
    consumablesList_ = ScrollListMenu::scrollListWithPosition(CGPointMake(0.5f * w, h), size, items);
    // The list hangs from its position by itself; an anchor would only move its clipping.
    consumablesList_->setIsTouchEnabled(false);
    addChild(consumablesList_.get(), 1);
    // The callback reaches this list through a weak reference, so a scroll reported after the list
    // is destroyed does nothing. Passing this list as the target tells `setScrollBarDelegate` to
    // leave the bar's sprites alone.
    WeakRef<Object> weak(this);
    setScrollBarDelegate(VoidSelector(this, "listScrolledWithDrag", [weak] {
        if (auto* self = dynamic_cast<ConsumablesListMenu*>(weak.get())) self->listScrolledWithDrag();
    }));
}

void ConsumablesListMenu::setupScrollBar() {
    const float ds = deviceScale;
    Ref<CCSprite> bar = MenuScene::frameSprite("ConsumablesMenuFrameScroll.png");
    bar->setAnchorPoint(CGPointMake(1, 0));
    bar->setPosition(CGPointMake(contentSize().width + 20 * ds, -5 * ds));
    addChild(bar.get(), 1);
    scrollBar_ = bar.get();
    Ref<CCSprite> pointer = MenuScene::frameSprite("ConsumablesMenuFrameScrollPointer.png");
    pointer->setAnchorPoint(CGPointMake(1, 1));
    pointer->setPosition(
        CGPointMake(bar->position().x - 2 * ds, bar->position().y + 0.5f * bar->contentSize().height));
    addChild(pointer.get(), 1);
    scroller_ = pointer.get();
}

void ConsumablesListMenu::listScrolledWithDrag() {
    if (!consumablesList_ || !scrollBar_ || !scroller_) return;
    float p = consumablesList_->currentScrollProgress();
    // A negative progress leaves the pointer where it is; this file uses -1 itself for a missing
    // list.
    if (p < 0) return;
    // Progress past the end, such as 1.2, is held at 1.
    float t = std::clamp(p, 0.0f, 1.0f);
    // The content size ignores scaling, so it is multiplied by the bar's scale to get the height
    // as drawn.
    float track = scrollBar_->contentSize().height * scrollBar_->scaleY();
    float y = scrollBar_->position().y + 0.5f * track - t * (track - scroller_->contentSize().height);
    scroller_->setPosition(CGPointMake(scroller_->position().x, y));
}

void ConsumablesListMenu::setScrollBarDelegate(VoidSelector changed) {
    // A taker of the bar replaces the list's own.
    if (changed.target != this) {
        // Both pointers are nulled along with the removal, since the parent may have held the last
        // reference to the sprites. They are not created again if the taker later gives the bar
        // up.
        for (CCSprite** sprite : {&scrollBar_, &scroller_}) {
            if (!*sprite) continue;
            (*sprite)->removeFromParentAndCleanup(true);
            *sprite = nullptr;
        }
    }
    // Without a scroll list there is nothing to report, but a foreign taker has still caused the
    // bar to be removed.
    if (!consumablesList_) return;
    // A fresh target object is made for each callback, and `set` replaces the previous callback,
    // so there is one listener at a time.
    scrollTarget_ = makeAutoreleased<Object>();
    VoidSelector call = std::move(changed);
    consumablesList_->viewChangedCallback()->set(ObjectSelector([call](Object*) { call(); }),
                                                 scrollTarget_.get(), nullptr);
}

// The callback is replaced by an empty one before its target is let go.
void ConsumablesListMenu::removeScrollBarDelegate() {
    if (consumablesList_) consumablesList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
    scrollTarget_ = nullptr;
}

float ConsumablesListMenu::getScrollPercentage() const {
    return consumablesList_ ? consumablesList_->currentScrollProgress() : -1;
}

std::string ConsumablesListMenu::getTextForTab() const {
    return MenuScene::text("consumableTab_powers");
}

// The scroll list and the rows have separate touch switches, so both are set.
void ConsumablesListMenu::setIsTouchEnabled(bool enabled) {
    if (consumablesList_) consumablesList_->setIsTouchEnabled(enabled);
    for (ConsumableListButton* row : rows_)
        row->setIsTouchEnabled(enabled);
}

void ConsumablesListMenu::tabControllerAppearWithSound(bool sound) {
    enterAnimationWithSound(sound);
    setIsTouchEnabled(true);
}

// Touches go off before the flicker starts, so a row that is fading away cannot be pressed.
// Appearing does not wait for its flicker either: touches are on as soon as it has begun.
void ConsumablesListMenu::tabControllerHideWithSound(bool sound) {
    setIsTouchEnabled(false);
    exitAnimationWithSound(sound);
}

void ConsumablesListMenu::enterAnimationWithSound(bool sound) {
    if (sound) MenuSound::play("flickerIn");
    if (consumablesList_) {
        // A flicker that is still running is stopped first; otherwise a quick hide and show would
        // leave two sequences changing the same opacity.
        consumablesList_->stopAllActions();
        consumablesList_->runAction(flickerTo(true).get());
    }
    for (ConsumableListButton* row : rows_)
        row->enterAnimation();
}

void ConsumablesListMenu::exitAnimationWithSound(bool sound) {
    if (sound) MenuSound::play("flickerIn");
    if (consumablesList_) {
        consumablesList_->stopAllActions();
        consumablesList_->runAction(flickerTo(false).get());
    }
    for (ConsumableListButton* row : rows_)
        row->exitAnimation();
}

void ConsumablesListMenu::refreshContentWithAnimation(bool animated) {
    for (ConsumableListButton* row : rows_)
        row->updateStateWithAnimation(animated);
}

// An unknown name gives 0, the same as a match on the first row, and so does an empty list.
// Callers must check for rows before using the index, as `snapToType` does; `rowFor` returns null
// when a miss has to be told apart.
int ConsumablesListMenu::findButtonIndexForConsumableType(const std::string& name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ConsumableInterface* consumable = rows_[i]->consumable();
        if (consumable && sameName(consumable->name(), name)) return int(i);
    }
    return 0;
}

ConsumableListButton* ConsumablesListMenu::rowFor(const std::string& name) const {
    for (ConsumableListButton* row : rows_)
        if (row->consumable() && sameName(row->consumable()->name(), name)) return row;
    return nullptr;
}

// A name that matches no row scrolls to the first one.
void ConsumablesListMenu::snapToType(const std::string& name) {
    if (!consumablesList_ || rows_.empty()) return;
    consumablesList_->snapToCellItem(rows_[std::size_t(findButtonIndexForConsumableType(name))]);
}

// Without an owner the answer is no, so nothing can be equipped into slots that are not there.
bool ConsumablesListMenu::canSelectConsumable() {
    ConsumableListMenuDelegate* delegate = owner();
    return delegate && delegate->canSelectConsumable();
}

void ConsumablesListMenu::selectConsumable(ConsumableListButton* row) {
    if (ConsumableListMenuDelegate* delegate = owner()) delegate->selectConsumable(row);
}

void ConsumablesListMenu::unselectConsumable(ConsumableListButton* row) {
    if (ConsumableListMenuDelegate* delegate = owner()) delegate->unselectConsumable(row);
}

void ConsumablesListMenu::unlockedConsumableWithCost(int cost) {
    if (ConsumableListMenuDelegate* delegate = owner()) delegate->unlockedConsumableWithCost(cost);
}

// The order matters. The delegate goes first so that a row's late request reaches nobody, and the
// scroll callback is cleared while the list is still there to clear it on. `rows_` is emptied
// before the list is removed, because its pointers may dangle once the cells are gone.
void ConsumablesListMenu::prepareDeletion() {
    delegate_ = nullptr;
    removeScrollBarDelegate();
    rows_.clear();
    if (consumablesList_) consumablesList_->removeFromParentAndCleanup(true);
    consumablesList_ = nullptr;
}

} // namespace pello
