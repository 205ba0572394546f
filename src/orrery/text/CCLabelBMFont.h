#pragma once
// A label drawn as one sprite per character, cut from the page image of a ".fnt" bitmap font and
// drawn by one batch node. The glyph of the character at index i has the tag i; glyph sprites
// are never removed, only hidden, so later strings reuse them.
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/text/CCBMFontConfiguration.h"
#include "orrery/text/CCLabelProtocol.h"

#include <string>
#include <vector>

class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol {
  public:
    // Released when the current event ends unless held; nothing (logged) when the font file or
    // its page image cannot be used.
    static Ref<CCLabelBMFont> labelWithString(const std::string& text, const std::string& fntFile);
    static Ref<CCLabelBMFont> bitmapFontAtlasWithString(const std::string& text, const std::string& fntFile) {
        return labelWithString(text, fntFile);
    }

    CCLabelBMFont() = default;
    bool initWithString(const std::string& text, const std::string& fntFile);

    // Copies the text, hides every glyph, then lays out the text. Characters the font has no
    // glyph for are left out (each logged once per font).
    void setString(const std::string& text) override;
    void setCString(const char* text) { setString(text ? text : ""); }
    std::string string() const override { return string_; }
    void createFontChars();
    int32_t kerningAmountForFirst(uint16_t first, uint16_t second) const;

    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool doesOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void setAnchorPoint(CGPoint anchor) override;

    CCBMFontConfiguration* configuration() const { return configuration_.get(); }

    // Empties the shared cache of parsed fonts.
    static void purgeCachedData();

  private:
    std::string string_;
    Ref<CCBMFontConfiguration> configuration_;
    GLubyte opacity_ = 255;
    ccColor3B color_ = ccWHITE;
    bool opacityModifyRGB_ = false;
    std::string fntFile_;
    // The characters of the text, decoded once per string and kept to avoid an allocation per
    // change of a counter.
    std::vector<char32_t> characters_;
};
