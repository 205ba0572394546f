#pragma once
// A label item showing a TrueType label, in the class-wide default font or one of its own.
#include "orrery/menus/CCMenuItemLabel.h"

class CCMenuItemFont : public CCMenuItemLabel {
  public:
    // Defaults for new items: 32 and "Marker Felt" at first.
    static void setFontSize(uint32_t size);
    static uint32_t fontSize();
    static void setFontName(const std::string& name);
    static const std::string& fontName();
    // Tests only: the default size and name a new process starts with.
    static void resetDefaultsForTesting();

    static Ref<CCMenuItemFont> itemFromString(const std::string& text);
    static Ref<CCMenuItemFont> itemFromString(const std::string& text, Object* target,
                                              const SEL_MenuHandler& selector);
    static Ref<CCMenuItemFont> itemFromString(const std::string& text,
                                              std::function<void(Object* sender)> block);

    CCMenuItemFont() = default;
    // An empty text stops the program.
    void initFromString(const std::string& text, Object* target, const SEL_MenuHandler& selector);
    void initFromString(const std::string& text, std::function<void(Object* sender)> block);

    // The item's own font; changing it makes a new label (in the label's default colour).
    void setItemFontSize(uint32_t size);
    uint32_t itemFontSize() const { return fontSize_; }
    void setItemFontName(const std::string& name);
    const std::string& itemFontName() const { return fontName_; }

  private:
    void recreateLabel();

    uint32_t fontSize_ = 0;
    std::string fontName_;
};
