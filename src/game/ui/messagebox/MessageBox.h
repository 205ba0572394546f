#pragma once
// The game's modal pop-up: a framed background with a text and one or two rows of buttons, an
// optional close button, over a dimmed screen. It takes every touch while shown, ignores clicks
// until its entry animation ends, and after its closing animation performs the operations its
// description names on its target, then removes itself on the next frame.
//
// The box does not hold its target: it reaches it through a weak reference and skips the calls
// when the target is gone.
#include "foundation/objects/WeakRef.h"
#include "game/ui/frames/FramedSprite.h"
#include "game/ui/messagebox/MessageBoxButton.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCNode.h"

#include <vector>

namespace pello {

class MessageBox : public CCNode {
  public:
    static constexpr int kZOrder = 99999;

    // None (logged) when the box cannot be built (its background cannot be made).
    static Ref<MessageBox> messageBoxWithDescription(MessageBoxDescription* description, Object* target);
    bool initWithDescription(MessageBoxDescription* description, Object* target);
    ~MessageBox() override;

    // Performs the named operation on the target when the target is alive and has it.
    static void safePerformSelector(const std::string& name, Object* target);
    static CGSize
    getMaxSizeForButtonDescriptions(const std::vector<Ref<MessageBoxButtonDescription>>& descriptions);
    std::vector<Ref<MessageBoxButton>>
    createButtons(const std::vector<Ref<MessageBoxButtonDescription>>& descriptions, float yOffset,
                  float height, float totalButtonWidth, CGPoint nodeOffset, CGSize realSize);

    void callbackOptionMade(MessageBoxButton* button);
    void closeButtonPressed(Object* sender);
    void scaleUpFinished();
    void scaleDownFinished();
    void clean(float dt);

    MessageBoxDescription* boxDescription() const { return description_.get(); }
    Object* target() const { return target_.get(); }
    const std::vector<Ref<MessageBoxButton>>& buttons() const { return buttons_; }
    const std::vector<Ref<MessageBoxButton>>& buttons2() const { return buttons2_; }
    std::vector<Ref<MessageBoxButton>> allButtons() const;
    FramedSprite* bg() const { return bg_.get(); }
    CCMenu* menu() const { return menu_.get(); }
    CCLayerColor* blackLayer() const { return blackLayer_.get(); }
    CCMenuItem* closeItem() const { return closeItem_.get(); }
    bool ignoreClicks() const { return ignoreClicks_; }
    // The text section's rect in the background's space (top-left origin), for screens and tests.
    CGRect textRect() const { return textRect_; }

  private:
    Ref<MessageBoxDescription> description_;
    WeakRef<Object> target_;
    std::vector<Ref<MessageBoxButton>> buttons_;
    std::vector<Ref<MessageBoxButton>> buttons2_;
    Ref<FramedSprite> bg_;
    Ref<CCMenu> menu_;
    Ref<CCMenuItem> closeItem_;
    bool ignoreClicks_ = true;
    MessageBoxButton* clickedButton_ = nullptr; // one of the box's buttons
    Ref<CCLayerColor> blackLayer_;
    CGRect textRect_;
};

} // namespace pello
