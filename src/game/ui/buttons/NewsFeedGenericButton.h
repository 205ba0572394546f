#pragma once
// The news button of the main menu: the blue standard button with a badge that shows the number
// of unread news messages, following the news board's notifications. While the board is not
// available the button is disabled and says why: "mainMenu_newsLoading" while the news is still on
// its way, "mainMenu_newsOffline" once it is known not to come, so that it never looks like a
// button that does nothing.
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class NewsFeedGenericButton : public WendmoorsGenericButton {
  public:
    PELLO_GENERIC_BUTTON_CONSTRUCTORS(NewsFeedGenericButton)

    ~NewsFeedGenericButton() override;
    std::string buttonPrefix() const override { return "GenericBlueButton"; }
    void initWithIconText(const std::string& text, const std::string& fontName, int fontSize,
                          ccColor3B color) override;
    void setIsEnabled(bool enabled) override;

    void updateNumMessages();
    void updateNewsFeedButton();
    void showNewsFeed();
    void hideNewsFeed();

    CCSprite* numPlaceHolder() const { return numPlaceHolder_.get(); }
    CCLabelTTF* numUnreadMessages() const { return numUnreadMessages_.get(); }

  private:
    static int unreadCount();
    void placeBadge(bool centred);
    // While the button says the news is loading, looks now and then whether it still is.
    void followLoading();

    // The button's own text, shown again when the news board becomes available.
    std::string text_;
    bool followingLoading_ = false;
    Ref<CCSprite> numPlaceHolder_;
    Ref<CCLabelTTF> numUnreadMessages_;
};

} // namespace pello
