/*
 * Turns up to three image file names into a sprite item. The short factories fill in an empty
 * disabled name or an absent callback and pass the rest on to one of two full factories, one for a
 * target and selector and one for a closure. Those create a bare item and run initFromNormalImage,
 * which makes the sprites and leaves their display to CCMenuItemSprite.
 */
#include "orrery/menus/CCMenuItemImage.h"

#include "orrery/sprites/CCSprite.h"

namespace {
// An empty name gives null without trying to load a file. The base class accepts a null image and
// keeps the normal one on show in its place.
Ref<CCSprite> spriteOrNone(const std::string& file) {
    return file.empty() ? nullptr : CCSprite::spriteWithFile(file);
}
} // namespace

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected) {
    // For "a.png" and "b.png" this ends in sprites for those two, a null disabled image and an
    // empty invocation.
    return itemFromNormalImage(normal, selected, std::string(), nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected, Object* target,
                                                          const SEL_MenuHandler& selector) {
    return itemFromNormalImage(normal, selected, std::string(), target, selector);
}

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected,
                                                          const std::string& disabled) {
    return itemFromNormalImage(normal, selected, disabled, nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected,
                                                          const std::string& disabled, Object* target,
                                                          const SEL_MenuHandler& selector) {
    auto item = makeAutoreleased<CCMenuItemImage>();
    // The init has no result to test, so the item is returned whatever came of the sprites; a
    // non-null item does not prove that its images were loaded.
    item->initFromNormalImage(normal, selected, disabled, target, selector);
    return item;
}

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected,
                                                          std::function<void(Object*)> block) {
    // The closure is moved at each step down to the item, so what it captured is not copied on the
    // way.
    return itemFromNormalImage(normal, selected, std::string(), std::move(block));
}

Ref<CCMenuItemImage> CCMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                          const std::string& selected,
                                                          const std::string& disabled,
                                                          std::function<void(Object*)> block) {
    auto item = makeAutoreleased<CCMenuItemImage>();
    item->initFromNormalImage(normal, selected, disabled, std::move(block));
    return item;
}

void CCMenuItemImage::initFromNormalImage(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, Object* target,
                                          const SEL_MenuHandler& selector) {
    // The sprites are temporaries that live until this call returns. By then the base class has
    // stored them in its own references, so they outlast the statement.
    initFromNormalSprite(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled), target,
                         selector);
}

void CCMenuItemImage::initFromNormalImage(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, std::function<void(Object*)> block) {
    initFromNormalSprite(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled),
                         std::move(block));
}
