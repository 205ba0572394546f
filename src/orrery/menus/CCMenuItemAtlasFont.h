/*
 * Declares a label item that is made in two steps, a bare construction and then initFromString,
 * which can report that no label was made.
 */
#pragma once
// A label item showing a character-map label.
#include "orrery/menus/CCMenuItemLabel.h"

class CCMenuItemAtlasFont : public CCMenuItemLabel {
  public:
    // Gives an item without callback, or null when the label cannot be made; the other two
    // factories return null in the same case.
    static Ref<CCMenuItemAtlasFont> itemFromString(const std::string& text, const std::string& charMapFile,
                                                   uint32_t itemWidth, uint32_t itemHeight,
                                                   uint8_t startCharMap);
    static Ref<CCMenuItemAtlasFont> itemFromString(const std::string& text, const std::string& charMapFile,
                                                   uint32_t itemWidth, uint32_t itemHeight,
                                                   uint8_t startCharMap, Object* target,
                                                   const SEL_MenuHandler& selector);
    // An empty closure is accepted and leaves the item without callback.
    static Ref<CCMenuItemAtlasFont> itemFromString(const std::string& text, const std::string& charMapFile,
                                                   uint32_t itemWidth, uint32_t itemHeight,
                                                   uint8_t startCharMap,
                                                   std::function<void(Object* sender)> block);

    // Leaves the item with neither label nor callback, so initFromString has to follow before it
    // is put to use.
    CCMenuItemAtlasFont() = default;
    // An empty text stops the program.
    bool initFromString(const std::string& text, const std::string& charMapFile, uint32_t itemWidth,
                        uint32_t itemHeight, uint8_t startCharMap, Object* target,
                        const SEL_MenuHandler& selector);
    // False means that no label was made; the callback has been set by then all the same.
    bool initFromString(const std::string& text, const std::string& charMapFile, uint32_t itemWidth,
                        uint32_t itemHeight, uint8_t startCharMap, std::function<void(Object* sender)> block);
};
