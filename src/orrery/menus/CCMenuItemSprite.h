/*
 * Declares a menu item that holds its images by reference and overrides the menu state calls, the
 * points where the item can change which image shows. A callback is given either as a target with
 * a selector or as a block, and factories, constructors and initialisers mirror each other in
 * these two forms. Colour and opacity pass through the same object, so one call can tint the whole
 * item.
 */
#pragma once
// An item that shows one of three nodes: normal, selected (pressed) and disabled. Missing
// selected or disabled images are allowed; the normal image then stands in.
#include "orrery/menus/CCMenuItem.h"
#include "orrery/nodes/CCRGBAProtocol.h"

// CCRGBAProtocol is what lets a container tint the item: CCMenuItemToggle, for one, finds it in
// its sub-items with a dynamic_cast.
class CCMenuItemSprite : public CCMenuItem, public CCRGBAProtocol {
  public:
    static Ref<CCMenuItemSprite> itemFromNormalSprite(CCNode* normal, CCNode* selected);
    static Ref<CCMenuItemSprite> itemFromNormalSprite(CCNode* normal, CCNode* selected, Object* target,
                                                      const SEL_MenuHandler& selector);
    // Five arguments pick this overload. With four, the types of the third and last arguments tell
    // the target form above from the block form below.
    static Ref<CCMenuItemSprite> itemFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                      Object* target, const SEL_MenuHandler& selector);
    static Ref<CCMenuItemSprite> itemFromNormalSprite(CCNode* normal, CCNode* selected,
                                                      std::function<void(Object* sender)> block);
    static Ref<CCMenuItemSprite> itemFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                      std::function<void(Object* sender)> block);

    CCMenuItemSprite(CCNode* normal, CCNode* selected, CCNode* disabled, Object* target,
                     const SEL_MenuHandler& selector);
    CCMenuItemSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                     std::function<void(Object* sender)> block);

    // The pointer is borrowed from the item's own reference, so a caller that keeps it past a
    // setNormalImage needs a Ref of its own.
    CCNode* normalImage() const { return normalImage_.get(); }
    void setNormalImage(CCNode* image);
    CCNode* selectedImage() const { return selectedImage_.get(); }
    void setSelectedImage(CCNode* image);
    CCNode* disabledImage() const { return disabledImage_.get(); }
    void setDisabledImage(CCNode* image);

    // As a sub-item of a toggle, the item gets these calls from CCMenuItemToggle, which forwards
    // them to its current sub-item.
    void selected() override;
    void unselected() override;
    void setIsEnabled(bool enabled) override;

    // Colour and opacity go to all three images and are read from the normal one.
    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;

  protected:
    // Leaves all three image references empty until one of the initialisers below has run.
    CCMenuItemSprite() = default;
    void initFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, Object* target,
                              const SEL_MenuHandler& selector);
    void initFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                              std::function<void(Object* sender)> block);

  private:
    void takeImages(CCNode* normal, CCNode* selected, CCNode* disabled);
    // Takes the slot by reference, so that one routine can serve any of the three fields.
    void replaceImage(Ref<CCNode>& slot, CCNode* image, bool visible);

    Ref<CCNode> normalImage_;
    // May be empty, like disabledImage_, so check it before use.
    Ref<CCNode> selectedImage_;
    Ref<CCNode> disabledImage_;
};
