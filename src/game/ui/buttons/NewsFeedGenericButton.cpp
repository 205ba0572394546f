/*
 * Keeps a button's text, enabled state and unread badge in step with the news feed manager.
 * Initialisation builds the badge and registers two observers: one renews the number, the other
 * compares the feed's availability with the button's state. The visible result is settled in
 * setIsEnabled(), which picks the text and shows or hides the badge, and which also starts a timer
 * while a load is under way.
 */
#include "game/ui/buttons/NewsFeedGenericButton.h"
#include "game/ui/FrameSprites.h"

#include "foundation/events/NotificationCenter.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/services/NewsFeedManager.h"

#include <string>

namespace pello {

// The observers capture a plain this pointer, so they must be gone before the object is.
NewsFeedGenericButton::~NewsFeedGenericButton() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

int NewsFeedGenericButton::unreadCount() {
    return NewsFeedManager::sharedNewsFeedManager()->numberUnreadMessages();
}

void NewsFeedGenericButton::initWithIconText(const std::string& text, const std::string& fontName,
                                             int fontSize, ccColor3B color) {
    text_ = text;
    // The base call creates the touch item and frames that placeBadge() reads, so it has to
    // precede the badge.
    WendmoorsGenericButton::initWithIconText(text, fontName, fontSize, color);
    numPlaceHolder_ = spriteWithFrameNameIfAny("Newsfeed_Counter.png");
    // An empty sprite stands in for missing artwork, so later code needs no null check once
    // initialisation is done.
    if (!numPlaceHolder_) numPlaceHolder_ = CCSprite::sprite();
    numPlaceHolder_->setVisible(unreadCount() > 0);
    addChild(numPlaceHolder_, 1);
    numUnreadMessages_ =
        CCLabelTTF::labelWithString(std::to_string(unreadCount()), "BlairITC-Bold.otf", 22 * deviceScale);
    numUnreadMessages_->setVisible(numPlaceHolder_->visible());
    addChild(numUnreadMessages_, 2);
    // Provisional: the button is not laid out yet.
    placeBadge(false);
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(this, "PostmanUnreadMessageNrChanged",
                        [this](const Notification&) { updateNumMessages(); });
    center->addObserver(this, "PostmanAvailabilityChanged",
                        [this](const Notification&) { updateNewsFeedButton(); });
}

// The badge sits 60 scaled units right of the left piece and half the item's height up. With the
// left piece at y 0, an item 80 high and a badge 30 high, y is 40, or 25 with centred set.
void NewsFeedGenericButton::placeBadge(bool centred) {
    CCSprite* left = normalFrame_ ? normalFrame_->leftSprite() : nullptr;
    CGPoint leftPosition = left ? left->position() : CGPointZero;
    float y = leftPosition.y + menuItem_->contentSize().height / 2;
    if (centred) y -= numPlaceHolder_->contentSize().height / 2;
    numPlaceHolder_->setPosition(CGPointMake(leftPosition.x + 60 * deviceScale, y));
    numUnreadMessages_->setPosition(numPlaceHolder_->position());
}

void NewsFeedGenericButton::setIsEnabled(bool enabled) {
    WendmoorsGenericButton::setIsEnabled(enabled);
    if (!numPlaceHolder_) return; // during the base layout of a button still being made
    const bool loading = !enabled && NewsFeedManager::sharedNewsFeedManager()->loading();
    setString(enabled ? text_
                      : LocalizationManager::sharedLocalizationManager()->textForKey(
                            loading ? "mainMenu_newsLoading" : "mainMenu_newsOffline"));
    if (loading) followLoading();
    if (enabled) {
        numPlaceHolder_->setVisible(unreadCount() > 0);
        // The base's setupPosition() enables the button after sizing it, so this replaces the
        // provisional place with one based on the final layout.
        placeBadge(true);
        numUnreadMessages_->setVisible(numPlaceHolder_->visible());
    } else {
        numPlaceHolder_->setVisible(false);
        numUnreadMessages_->setVisible(false);
    }
}

void NewsFeedGenericButton::followLoading() {
    // Repeated calls while disabled must not schedule a second timer.
    if (followingLoading_) return;
    followingLoading_ = true;
    // The feed announces availability but not the end of a failed fetch: look twice a second.
    schedule(SEL_SCHEDULE(this, "checkNewsLoading",
                          [this](float) {
                              // Enabling the button also ends the polling, at the next tick and
                              // without touching the text.
                              if (!isEnabled() && NewsFeedManager::sharedNewsFeedManager()->loading()) return;
                              unschedule("checkNewsLoading");
                              // Cleared so that a later load can start the timer again.
                              followingLoading_ = false;
                              if (!isEnabled()) setIsEnabled(false); // now "News offline"
                          }),
             0.5f);
}

void NewsFeedGenericButton::updateNumMessages() {
    int count = unreadCount();
    numUnreadMessages_->setString(std::to_string(count));
    // With nothing unread only the badge is hidden; the enabled state stays as it was.
    if (count < 1) {
        numPlaceHolder_->setVisible(false);
        numUnreadMessages_->setVisible(false);
    } else {
        setIsEnabled(true);
    }
}

// Acts only when availability and the enabled state disagree, so a notification that matches the
// present state does nothing.
void NewsFeedGenericButton::updateNewsFeedButton() {
    bool available = NewsFeedManager::sharedNewsFeedManager()->available();
    if (available && !isEnabled())
        showNewsFeed();
    else if (!available && isEnabled())
        hideNewsFeed();
}

// setIsEnabled() restores the text and the badge's visibility but not its number, which
// updateNumMessages() renews.
void NewsFeedGenericButton::showNewsFeed() {
    setIsEnabled(true);
    updateNumMessages();
}

void NewsFeedGenericButton::hideNewsFeed() {
    setIsEnabled(false);
    updateNumMessages();
}

} // namespace pello
