#pragma once
// The game's standard button: a three-slice background in three versions (normal, highlighted,
// disabled), a content node on top, optional shines at both ends, and an invisible menu item that
// lives in a menu of the screen and takes the touches. A click fires the button's invocation.
// Kinds differ in their artwork prefix; constructors answer a button of the kind they are called
// on (HexagonGenericButton::genericButtonWithText makes a hexagon button).
#include "foundation/objects/Callable.h"
#include "game/ui/buttons/CallbackButtonMenuItem.h"
#include "game/ui/frames/HorizontalStrechFrame.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelProtocol.h"

#include <string>

class CCMenu;

// The class constructors of a button kind: each answers a new button of that kind, released when
// the current event ends unless held.
#define PELLO_GENERIC_BUTTON_CONSTRUCTORS(Kind)                                                              \
    static Ref<Kind> genericButtonWithText(const std::string& text, const std::string& fontName,             \
                                           int fontSize, ccColor3B color) {                                  \
        auto button = makeAutoreleased<Kind>();                                                              \
        button->initWithIconText(text, fontName, fontSize, color);                                           \
        return button;                                                                                       \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithText(const std::string& text) {                                        \
        return genericButtonWithText(text, kDefaultFont, defaultFontSize(), defaultFontColor());             \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithText(const std::string& text, ccColor3B color) {                       \
        return genericButtonWithText(text, kDefaultFont, defaultFontSize(), color);                          \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithText(const std::string& text, int fontSize) {                          \
        return genericButtonWithText(text, kDefaultFont, fontSize, defaultFontColor());                      \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithText(const std::string& text, const std::string& fontName) {           \
        return genericButtonWithText(text, fontName, defaultFontSize(), defaultFontColor());                 \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithText(const std::string& text, const std::string& fontName,             \
                                           int fontSize) {                                                   \
        return genericButtonWithText(text, fontName, fontSize, defaultFontColor());                          \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithTopContent(CCNode* content) {                                          \
        auto button = makeAutoreleased<Kind>();                                                              \
        button->initWithTopContent(content);                                                                 \
        return button;                                                                                       \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithIconFrameName(const std::string& frameName) {                          \
        auto button = makeAutoreleased<Kind>();                                                              \
        button->initWithIconFrameName(frameName);                                                            \
        return button;                                                                                       \
    }                                                                                                        \
    static Ref<Kind> genericButtonWithIconSprite(CCSprite* sprite) {                                         \
        auto button = makeAutoreleased<Kind>();                                                              \
        button->initWithIconSprite(sprite);                                                                  \
        return button;                                                                                       \
    }

namespace pello {

class WendmoorsGenericButton : public CCNode, public CCLabelProtocol, public CCRGBAProtocol {
  public:
    static constexpr const char* kDefaultFont = "prometheanbe.ttf";
    static ccColor3B defaultFontColor() { return ccc3(243, 109, 0); }
    // 42 x deviceScale cut to a whole number.
    static int defaultFontSize();

    PELLO_GENERIC_BUTTON_CONSTRUCTORS(WendmoorsGenericButton)

    WendmoorsGenericButton() = default;
    ~WendmoorsGenericButton() override;

    virtual std::string buttonPrefix() const { return "GenericButton"; }
    virtual void initWithIconText(const std::string& text, const std::string& fontName, int fontSize,
                                  ccColor3B color);
    void initWithTopContent(CCNode* content);
    void initWithIconFrameName(const std::string& frameName);
    void initWithIconSprite(CCSprite* sprite);
    void commonInit();

    // The room the background needs around the content: (60, 20) x deviceScale.
    static CGSize extraSizeForBorder();
    static CGSize calculateSizeForContentSize(CGSize size);

    void setupPosition(CGPoint position, CGPoint anchorPoint, CCNode* parent, CCMenu* menu, CGSize size,
                       int z = 0);
    void setupPosition(CGPoint position, CGPoint anchorPoint, CCNode* parent, CCMenu* menu, int z = 0);

    void clickMe(Object* item);
    void selectMe(Object* item);
    virtual void setIsEnabled(bool enabled);
    void enable() { setIsEnabled(true); }
    void disable() { setIsEnabled(false); }
    bool isEnabled() const;
    void forceStateRefresh();
    bool forceHL() const { return forceHL_; }
    void setForceHL(bool force);

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    void setFrameColor(ccColor3B color);
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setTopContentFlipX(bool flip);
    void setTopContentFlipY(bool flip);
    void setRotation(float degrees) override;
    void setString(const std::string& text) override;
    std::string string() const override;
    // Keeps the label between x `left` and `right` of the button (a button that reaches past the
    // screen's edge), now and after every change of its text: centred on the button while it fits
    // there, else centred on the room and, when still too wide, made smaller.
    void setLabelRoom(float left, float right);
    void sizeAutomatically() {}
    bool requestSize(CGSize) { return true; }

    bool isPointInside(CGPoint point) const;
    float getItemLeftWorldBound() const;
    float getItemRightWorldBound() const;
    float getItemBottomWorldBound() const;
    float getItemTopWorldBound() const;

    CallbackButtonMenuItem* menuItem() const { return menuItem_.get(); }
    Invocation* clickInvocation() const { return invocation_.get(); }
    void setClickInvocation(Invocation* invocation) { invocation_ = invocation; }
    CCNode* topContent() const { return topContent_; }
    HorizontalStrechFrame* normalFrame() const { return normalFrame_.get(); }
    HorizontalStrechFrame* hlFrame() const { return hlFrame_.get(); }
    HorizontalStrechFrame* disableFrame() const { return disableFrame_.get(); }
    CCSprite* leftShine() const { return leftShine_.get(); }
    CCSprite* rightShine() const { return rightShine_.get(); }

  protected:
    void setTopContent(CCNode* content);
    void fitLabelToRoom();
    // Whether the bundle has the image of that name for this device.
    static bool shineImageExists(const std::string& name);

    Ref<CallbackButtonMenuItem> menuItem_;
    CCNode* topContent_ = nullptr;                 // a child
    float labelRoomLeft_ = 0, labelRoomRight_ = 0; // none while right <= left
    float labelScale_ = 1;                         // the label's own scale when the room was set
    Ref<HorizontalStrechFrame> normalFrame_;
    Ref<HorizontalStrechFrame> hlFrame_;
    Ref<HorizontalStrechFrame> disableFrame_;
    Ref<Invocation> invocation_;
    bool forceHL_ = false;
    bool allowSmallHeight_ = false;
    bool allowSmallWidth_ = false;
    Ref<CCSprite> leftShine_;
    Ref<CCSprite> rightShine_;
};

} // namespace pello
