#pragma once
// A label that renders its whole text with a TrueType font into one texture and shows it as a
// sprite. The texture is made again on every setString, so it suits text that changes seldom.
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelProtocol.h"
#include "platform/media/TextRenderer.h"

#include <string>

inline constexpr const char* kCCLabelTTFSource = "libs/Orrery/CCLabelTTF";

class CCLabelTTF : public CCSprite, public CCLabelProtocol {
  public:
    // Not supported: a label is made with its text; stops the program.
    static Ref<CCLabelTTF> node();
    // Released when the current event ends unless held. A zero box is as large as the text.
    static Ref<CCLabelTTF> labelWithString(const std::string& text, CGSize dimensions,
                                           TextAlignment alignment, LineBreakMode lineBreakMode,
                                           const std::string& fontName, float fontSize);
    static Ref<CCLabelTTF> labelWithString(const std::string& text, CGSize dimensions,
                                           TextAlignment alignment, const std::string& fontName,
                                           float fontSize);
    static Ref<CCLabelTTF> labelWithString(const std::string& text, const std::string& fontName,
                                           float fontSize);

    CCLabelTTF() = default;
    bool init() override;
    bool initWithString(const std::string& text, CGSize dimensions, TextAlignment alignment,
                        LineBreakMode lineBreakMode, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, CGSize dimensions, TextAlignment alignment,
                        const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);

    // Renders a new texture; an unknown font leaves the label without one.
    void setString(const std::string& text) override;
    std::string string() const override { return string_; }

    CGSize dimensions() const { return dimensions_; }
    TextAlignment alignment() const { return alignment_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }

    std::string description() const override;
    static void dumpLabelStats() {}

  private:
    CGSize dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    std::string fontName_;
    float fontSize_ = 0;
    LineBreakMode lineBreakMode_ = static_cast<LineBreakMode>(0);
    std::string string_;
};
