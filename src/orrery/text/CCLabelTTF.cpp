/*
 * Renders a whole text into one texture and shows it as a sprite. The factories and the
 * initWithString overloads store the font and box settings, then call setString, which makes a
 * fresh texture from those fields and fits the sprite's rectangle to it. The settings therefore
 * have to be in place before setString runs.
 */
#include "orrery/text/CCLabelTTF.h"

#include "foundation/Assert.h"
#include "foundation/Text.h"
#include "orrery/textures/CCTexture2D.h"

Ref<CCLabelTTF> CCLabelTTF::node() {
    PELLO_ASSERT(false, kCCLabelTTFSource, "CCLabelTTF: Init not supported. Use initWithString");
    return nullptr;
}

Ref<CCLabelTTF> CCLabelTTF::labelWithString(const std::string& text, CGSize dimensions,
                                            TextAlignment alignment, LineBreakMode lineBreakMode,
                                            const std::string& fontName, float fontSize) {
    auto label = makeAutoreleased<CCLabelTTF>();
    if (!label->initWithString(text, dimensions, alignment, lineBreakMode, fontName, fontSize))
        return nullptr;
    return label;
}

Ref<CCLabelTTF> CCLabelTTF::labelWithString(const std::string& text, CGSize dimensions,
                                            TextAlignment alignment, const std::string& fontName,
                                            float fontSize) {
    // The line break mode with the value 0 is the same default that the lineBreakMode_ field
    // starts with.
    return labelWithString(text, dimensions, alignment, static_cast<LineBreakMode>(0), fontName, fontSize);
}

Ref<CCLabelTTF> CCLabelTTF::labelWithString(const std::string& text, const std::string& fontName,
                                            float fontSize) {
    auto label = makeAutoreleased<CCLabelTTF>();
    if (!label->initWithString(text, fontName, fontSize)) return nullptr;
    return label;
}

// Overrides the sprite's plain init, which would give a label without text or font.
bool CCLabelTTF::init() {
    PELLO_ASSERT(false, kCCLabelTTFSource, "CCLabelTTF: Init not supported. Use initWithString");
    return false;
}

bool CCLabelTTF::initWithString(const std::string& text, CGSize dimensions, TextAlignment alignment,
                                LineBreakMode lineBreakMode, const std::string& fontName, float fontSize) {
    // Qualified on purpose: the unqualified call would reach this class's own init, which asserts.
    if (!CCSprite::init()) return false;
    dimensions_ = dimensions;
    alignment_ = alignment;
    fontName_ = fontName;
    fontSize_ = fontSize;
    lineBreakMode_ = lineBreakMode;
    setString(text);
    return true;
}

bool CCLabelTTF::initWithString(const std::string& text, CGSize dimensions, TextAlignment alignment,
                                const std::string& fontName, float fontSize) {
    return initWithString(text, dimensions, alignment, static_cast<LineBreakMode>(0), fontName, fontSize);
}

bool CCLabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    if (!CCSprite::init()) return false;
    // A zero box makes setString choose the rendering that measures the text, which takes neither
    // alignment nor line break mode; those two fields keep their values.
    dimensions_ = CGSizeZero;
    fontName_ = fontName;
    fontSize_ = fontSize;
    setString(text);
    return true;
}

void CCLabelTTF::setString(const std::string& text) {
    string_ = text;
    auto texture = makeRef<CCTexture2D>();
    // The text is measured only when both sides are zero. A box of 100 x 0 still goes to the
    // overload with a fixed box.
    bool made =
        dimensions_.width == 0 && dimensions_.height == 0
            ? texture->initWithString(text, fontName_, fontSize_)
            : texture->initWithString(text, dimensions_, alignment_, lineBreakMode_, fontName_, fontSize_);
    // On failure the sprite gets no texture and an empty rectangle, so the previous text does not
    // stay on show.
    if (!made) texture = nullptr;
    setTexture(texture);
    CGRect rect = CGRectZero;
    // The content size leaves out the padding: a text of 100 x 20 sits in a texture of 128 x 32,
    // and only the 100 x 20 part is shown.
    if (texture) rect.size = texture->contentSize();
    setTextureRect(rect);
}

std::string CCLabelTTF::description() const {
    return Text::format("<%s = %08X | Label = %s, FontName = %s, FontSize = %.1f>", "CCLabelTTF",
                        static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)), string_.c_str(),
                        fontName_.c_str(), fontSize_);
}
