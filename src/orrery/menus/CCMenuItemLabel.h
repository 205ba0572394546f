#pragma once
// An item that shows a label: it zooms to 1.2 times its scale while pressed and shows a
// disabled colour while disabled.
#include "orrery/menus/CCMenuItem.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/text/CCLabelProtocol.h"

// The tag of the zoom action of a label item.
inline constexpr int kCCZoomActionTag = static_cast<int>(0xC0C05002u);

class CCMenuItemLabel : public CCMenuItem, public CCRGBAProtocol {
  public:
    // `label` must be a node that is also a label and has a colour (CCLabelTTF, CCLabelBMFont,
    // CCLabelAtlas).
    static Ref<CCMenuItemLabel> itemWithLabel(CCNode* label);
    static Ref<CCMenuItemLabel> itemWithLabel(CCNode* label, Object* target, const SEL_MenuHandler& selector);
    static Ref<CCMenuItemLabel> itemWithLabel(CCNode* label, std::function<void(Object* sender)> block);

    CCMenuItemLabel(CCNode* label, Object* target, const SEL_MenuHandler& selector);
    CCMenuItemLabel(CCNode* label, std::function<void(Object* sender)> block);

    CCNode* label() const { return label_.get(); }
    void setLabel(CCNode* label);
    // Passes the text to the label and takes its size.
    void setString(const std::string& text);

    void selected() override;
    void unselected() override;
    void activate() override;
    void setIsEnabled(bool enabled) override;

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;
    ccColor3B disabledColor() const { return disabledColor_; }
    void setDisabledColor(ccColor3B color) { disabledColor_ = color; }
    float originalScale() const { return originalScale_; }

  protected:
    CCMenuItemLabel() = default;
    void initWithLabel(CCNode* label, Object* target, const SEL_MenuHandler& selector);
    void initWithLabel(CCNode* label, std::function<void(Object* sender)> block);
    CCRGBAProtocol* labelColor() const { return dynamic_cast<CCRGBAProtocol*>(label_.get()); }

  private:
    void takeLabel(CCNode* label);

    Ref<CCNode> label_;
    ccColor3B colorBackup_ = ccWHITE;
    ccColor3B disabledColor_ = ccc3(126, 126, 126);
    float originalScale_ = 1.0f;
};
