/*
 * Declares a sprite item that is described by file names instead of nodes; pressing, disabling and
 * colouring come unchanged from CCMenuItemSprite.
 */
#pragma once
// A sprite item whose images are sprites made from image files.
#include "orrery/menus/CCMenuItemSprite.h"

#include <string>

class CCMenuItemImage : public CCMenuItemSprite {
  public:
    // An empty selected or disabled name means no such image.
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected);
    // A null target or an empty selector gives an item that shows its pressed image but runs
    // nothing.
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                    Object* target, const SEL_MenuHandler& selector);
    // With an empty disabled name the item goes on showing its normal image while disabled.
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled);
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled, Object* target,
                                                    const SEL_MenuHandler& selector);
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                    std::function<void(Object* sender)> block);
    static Ref<CCMenuItemImage> itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled,
                                                    std::function<void(Object* sender)> block);

    // Leaves the item without images, size or callback until initFromNormalImage has run.
    CCMenuItemImage() = default;
    // Run again on the same item, this replaces the callback and the images, and an empty name
    // then removes the image held before.
    void initFromNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Object* target, const SEL_MenuHandler& selector);
    void initFromNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, std::function<void(Object* sender)> block);
};
