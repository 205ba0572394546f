/*
 * Builds label items whose text is drawn by a CCLabelAtlas. The factories create a bare item and
 * then run initFromString, which makes the label from the text, map file, character size and first
 * character and hands it to the base class together with the callback. A label that cannot be made
 * turns into a false result there and into a null item here, so callers have to test what they
 * get.
 */
#include "orrery/menus/CCMenuItemAtlasFont.h"

#include "foundation/Assert.h"
#include "orrery/text/CCLabelAtlas.h"

Ref<CCMenuItemAtlasFont> CCMenuItemAtlasFont::itemFromString(const std::string& text,
                                                             const std::string& charMapFile,
                                                             uint32_t itemWidth, uint32_t itemHeight,
                                                             uint8_t startCharMap) {
    // The null target leaves the item without callback: it still zooms when pressed, but
    // activation runs nothing.
    return itemFromString(text, charMapFile, itemWidth, itemHeight, startCharMap, nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemAtlasFont> CCMenuItemAtlasFont::itemFromString(const std::string& text,
                                                             const std::string& charMapFile,
                                                             uint32_t itemWidth, uint32_t itemHeight,
                                                             uint8_t startCharMap, Object* target,
                                                             const SEL_MenuHandler& selector) {
    auto item = makeAutoreleased<CCMenuItemAtlasFont>();
    // A failed item needs no clean-up of its own, since it is autoreleased and goes when the
    // current event ends.
    if (!item->initFromString(text, charMapFile, itemWidth, itemHeight, startCharMap, target, selector))
        return nullptr;
    return item;
}

Ref<CCMenuItemAtlasFont> CCMenuItemAtlasFont::itemFromString(const std::string& text,
                                                             const std::string& charMapFile,
                                                             uint32_t itemWidth, uint32_t itemHeight,
                                                             uint8_t startCharMap,
                                                             std::function<void(Object*)> block) {
    auto item = makeAutoreleased<CCMenuItemAtlasFont>();
    if (!item->initFromString(text, charMapFile, itemWidth, itemHeight, startCharMap, std::move(block)))
        return nullptr;
    return item;
}

bool CCMenuItemAtlasFont::initFromString(const std::string& text, const std::string& charMapFile,
                                         uint32_t itemWidth, uint32_t itemHeight, uint8_t startCharMap,
                                         Object* target, const SEL_MenuHandler& selector) {
    PELLO_ASSERT(!text.empty(), kCCMenuItemSource, "value length must be greater than 0");
    auto label = CCLabelAtlas::labelWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    // Runs even when the label is null: the callback and the enabled state are set, while
    // setLabel() finds nothing to change on a new item and adds no child. The local reference
    // keeps a new label alive until the base class holds it.
    initWithLabel(label, target, selector);
    return label != nullptr;
}

bool CCMenuItemAtlasFont::initFromString(const std::string& text, const std::string& charMapFile,
                                         uint32_t itemWidth, uint32_t itemHeight, uint8_t startCharMap,
                                         std::function<void(Object*)> block) {
    PELLO_ASSERT(!text.empty(), kCCMenuItemSource, "value length must be greater than 0");
    auto label = CCLabelAtlas::labelWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    // The closure is moved into the item before the result is known, so after a failure it is gone
    // along with the item.
    initWithLabel(label, std::move(block));
    return label != nullptr;
}
