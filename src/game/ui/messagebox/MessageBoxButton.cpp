/*
 * Turns one button description into a visible standard button and passes its click on to the
 * message box. The front content decides the kind of button: a text or an icon sprite. With other
 * content the object keeps its description and rect but has no button to click. The visible button
 * is attached to the box's background and menu, which therefore must exist before the buttons are
 * made.
 */
#include "game/ui/messagebox/MessageBoxButton.h"

#include "foundation/objects/WeakRef.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/ContentSpriteFrameDescription.h"
#include "game/ui/messagebox/content/ContentTTTextDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxGenericButtonDescription.h"
#include "orrery/sprites/CCSprite.h"

#include <algorithm>

namespace pello {

Ref<MessageBoxButton> MessageBoxButton::messageBoxButtonWithDesc(MessageBoxButtonDescription* description,
                                                                 MessageBox* messageBox, CGRect rect) {
    auto button = makeAutoreleased<MessageBoxButton>();
    button->initButtonWithDesc(description, messageBox, rect);
    return button;
}

MessageBoxButton::~MessageBoxButton() {
    // The button's item leaves the box's menu with it.
    if (button_) {
        // The click handler is cleared first, so a button still held elsewhere no longer calls
        // back.
        button_->setClickInvocation(nullptr);
        button_->removeFromParentAndCleanup(true);
    }
}

void MessageBoxButton::initButtonWithDesc(MessageBoxButtonDescription* description, MessageBox* messageBox,
                                          CGRect rect) {
    messageBox_ = messageBox;
    desc_ = description;
    rect_ = rect;
    auto* generic = dynamic_cast<MessageBoxGenericButtonDescription*>(description);
    ContentDescription* front = generic ? generic->front() : nullptr;
    if (!front) return;
    CGSize size = HexagonGenericButton::calculateSizeForContentSize(front->minSize());
    // The width follows the content, while the height is raised to the described one if the
    // content needs less.
    size.height = std::max(size.height, description->height());
    if (auto* text = dynamic_cast<ContentTTTextDescription*>(front)) {
        button_ = HexagonGenericButton::genericButtonWithText(text->text());
    } else if (dynamic_cast<ContentSpriteFrameDescription*>(front)) {
        // The content renders into a parent, so a throwaway node serves as one. The sprite is then
        // detached without cleanup, held by its own reference, and can be given to the button.
        Ref<CCNode> scratch = CCNode::node();
        Ref<CCNode> made = front->renderTo(CGRectMake(0, 0, size.width, size.height), scratch);
        Ref<CCSprite> sprite = made.cast<CCSprite>();
        if (sprite) {
            scratch->removeChild(sprite, false);
            button_ = HexagonGenericButton::genericButtonWithIconSprite(sprite);
        }
    }
    if (!button_ || !messageBox) return;
    button_->menuItem()->setDrawArea(false);
    // The rect's origin is its top left corner with y pointing up, so the centre lies half a
    // height below: a top of -30 and a height of 50 give -55.
    button_->setupPosition(
        CGPointMake(rect.origin.x + rect.size.width / 2, rect.origin.y - rect.size.height / 2),
        CGPointMake(0.5f, 0.5f), messageBox->bg(), messageBox->menu(), size, 0);
    // The invocation reaches this object only while it lives: the button may outlive it.
    WeakRef<MessageBoxButton> self(this);
    button_->setClickInvocation(
        Invocation::create(nullptr, "buttonClicked:", [self](Object*, const std::vector<Value>&) -> Value {
            // Locking holds this object for the whole click, even if handling it releases the box.
            // A strong capture instead would form a cycle through button_ and its invocation, and
            // neither would be freed.
            if (Ref<MessageBoxButton> alive = self.lock()) alive->buttonClicked(alive);
            return Value();
        }));
}

void MessageBoxButton::buttonClicked(Object*) {
    if (messageBox_) messageBox_->callbackOptionMade(this);
}

} // namespace pello
