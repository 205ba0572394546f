/*
 * Lays out a modal message once, when it is made, and afterwards only attaches or detaches it.
 * alertWithTitle stores the texts before build, which measures the labels, sizes the panel to fit
 * them and stacks them from the top down. show hangs the finished alert on the director's
 * notification node, and the button's handler calls dismiss to take it off. Having a parent is the
 * only record of being shown.
 */
#include "game/shell/services/AlertView.h"

#include "foundation/Log.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCDirector.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemLabel.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/text/CCLabelTTF.h"

#include <algorithm>

namespace pello {

Ref<AlertView> AlertView::alertWithTitle(const std::string& title, const std::string& message,
                                         const std::string& buttonTitle) {
    Ref<AlertView> alert = makeAutoreleased<AlertView>();
    alert->title_ = title;
    alert->message_ = message;
    alert->buttonTitle_ = buttonTitle;
    alert->build();
    return alert;
}

void AlertView::build() {
    CGSize win = Utils::winSize();
    setContentSize(win);
    addChild(CCLayerColor::layerWithColor(ccc4(0, 0, 0, 128), win.width, win.height).get(), 0);

    // Never below 1, so small windows keep readable text. At 2048 by 1536 the scale is 2 and the
    // panel min(1638.4, 1120) = 1120 wide; at 480 by 320 the scale is 1, the panel 384 and its
    // text 344.
    const float scale = std::max(1.0f, win.height / 768);
    const float panelWidth = std::min(win.width * 0.8f, 560 * scale);
    const float textWidth = panelWidth - 40 * scale;
    Ref<CCLabelTTF> titleLabel = CCLabelTTF::labelWithString(title_, kFontName, 28 * scale);
    // Wrapped to the panel, as tall as it needs.
    Ref<CCLabelTTF> messageLabel =
        Utils::labelTTFWithString(&message_, CGSizeMake(textWidth, win.height), int(LineBreakMode::WordWrap),
                                  int(TextAlignment::Center), kFontName, 20 * scale);
    Ref<CCLabelTTF> buttonLabel = CCLabelTTF::labelWithString(buttonTitle_, kFontName, 24 * scale);

    float titleHeight = titleLabel ? titleLabel->contentSize().height : 0;
    float messageHeight = messageLabel ? messageLabel->contentSize().height : 0;
    float buttonHeight = buttonLabel ? buttonLabel->contentSize().height : 0;
    const float gap = 16 * scale;
    // Four gaps around three rows. A label that could not be made counts as height 0, but its gap
    // stays.
    float panelHeight = gap + titleHeight + gap + messageHeight + gap + buttonHeight + gap;
    CGPoint centre = CGPointMake(win.width / 2, win.height / 2);
    Ref<CCLayerColor> panel = CCLayerColor::layerWithColor(ccc4(48, 48, 56, 240), panelWidth, panelHeight);
    // The panel is placed by its lower left corner, the labels by their centres.
    panel->setPosition(CGPointMake(centre.x - panelWidth / 2, centre.y - panelHeight / 2));
    addChild(panel.get(), 1);

    // The upper edge of the next row; y grows upwards, so each row placed moves it down by the
    // row's height and a gap.
    float top = centre.y + panelHeight / 2 - gap;
    if (titleLabel) {
        titleLabel->setPosition(CGPointMake(centre.x, top - titleHeight / 2));
        addChild(titleLabel.get(), 2);
    }
    top -= titleHeight + gap;
    if (messageLabel) {
        messageLabel->setPosition(CGPointMake(centre.x, top - messageHeight / 2));
        addChild(messageLabel.get(), 2);
    }
    top -= messageHeight + gap;
    if (buttonLabel) {
        AlertView* alert = this; // the menu is the alert's child: it never outlives it
        Ref<CCMenuItemLabel> item =
            CCMenuItemLabel::itemWithLabel(buttonLabel.get(), [alert](Object*) { alert->dismiss(); });
        Ref<CCMenu> menu = CCMenu::menuWithItems({item.get()});
        menu->setPosition(CGPointMake(centre.x, top - buttonHeight / 2));
        addChild(menu.get(), 2);
        button_ = item.get();
    }
}

bool AlertView::show() {
    CCNode* overlay =
        CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->notificationNode() : nullptr;
    if (!overlay) {
        logLine("AlertView: nowhere to show \"%s: %s\" (no notification node)", title_.c_str(),
                message_.c_str());
        return false;
    }
    // Already on the overlay: adding it again would give the node a second parent entry, so a
    // repeated show only answers true.
    if (parent() == overlay) return true;
    logLine("AlertView: %s: %s", title_.c_str(), message_.c_str());
    overlay->addChild(this, 1000);
    return true;
}

void AlertView::dismiss() {
    // The button's own call is under way: the alert stays alive until the event ends.
    Ref<AlertView> keep(this);
    // The pair evens out: retain adds the reference that the pending autorelease will drop, and
    // the alert outlasts this method, where keep ends.
    autorelease();
    retain();
    removeFromParentAndCleanup(true);
}

} // namespace pello
