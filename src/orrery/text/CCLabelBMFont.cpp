/*
 * Lays out UTF-8 text as batch-node sprites cut from a bitmap font's page image. The init takes
 * the parsed font from the shared cache, loads the page and checks the font's glyph rectangles
 * against it before anything is drawn. From then on setString decodes the text and hides the old
 * glyphs, and createFontChars walks a pen over the characters, reusing the sprite whose tag is the
 * character's index or adding a new one. Colour, opacity and the premultiply flag are kept in the
 * label as well as pushed to the glyphs, so that later layouts can apply them again.
 */
#include "orrery/text/CCLabelBMFont.h"

#include "foundation/Log.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <algorithm>
#include <cstdint>

namespace {

// Decodes UTF-8 text into code points; a damaged sequence becomes U+FFFD, which no font has.
void decodeUTF8(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        unsigned char lead = bytes[i];
        std::size_t extra = 0;
        char32_t code = lead;
        // The lead byte's high bits give the number of continuation bytes, and the mask keeps its
        // payload bits. E2 82 AC starts with 0x02, becomes 0x82 after the second byte and 0x20AC
        // after the third.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else if (lead >= 0x80) {
            // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence;
            // SIZE_MAX marks it.
            extra = SIZE_MAX;
        }
        // The marker is tested first, since adding SIZE_MAX to i would wrap round. The second test
        // keeps the loop from reading past the end when the text stops inside a sequence.
        bool valid = extra != SIZE_MAX && i + extra < size;
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next good lead byte.
            // Continuation bytes left behind by a broken sequence each give their own U+FFFD.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
}

} // namespace

Ref<CCLabelBMFont> CCLabelBMFont::labelWithString(const std::string& text, const std::string& fntFile) {
    auto label = makeAutoreleased<CCLabelBMFont>();
    if (!label->initWithString(text, fntFile)) return nullptr;
    return label;
}

bool CCLabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    fntFile_ = fntFile;
    configuration_ = ccLoadFntConfiguration(fntFile);
    if (!configuration_) {
        orreryLog(LogLevel::Warning, "Error creating config for LabelBMFont: %s", fntFile.c_str());
        return false;
    }
    decodeUTF8(text, characters_);
    // An empty text still asks for room for one sprite, so the batch node is not made with a
    // capacity of zero.
    uint32_t capacity = static_cast<uint32_t>(std::max<std::size_t>(characters_.size(), 1));
    if (!initWithFile(configuration_->atlasName(), capacity) || !texture()) {
        orreryLog(LogLevel::Warning, "LabelBMFont: %s: its page image \"%s\" could not be loaded",
                  fntFile.c_str(), configuration_->atlasName().c_str());
        return false;
    }
    // The image may be smaller than the page the file declares: every glyph must lie inside it.
    CGSize image = texture()->contentSizeInPixels();
    for (uint32_t code = 0; code < kCCBMFontMaxChars; ++code) {
        if (!configuration_->hasGlyph(code)) continue;
        const CGRect& r = configuration_->fontDef(code).rect;
        if (r.origin.x + r.size.width > image.width || r.origin.y + r.size.height > image.height) {
            orreryLog(LogLevel::Warning,
                      "LabelBMFont: %s: the glyph of character %u lies outside its %g x %g page image \"%s\"",
                      fntFile.c_str(), code, image.width, image.height, configuration_->atlasName().c_str());
            return false;
        }
    }
    opacity_ = 255;
    color_ = ccWHITE;
    setContentSizeInPixels(CGSizeZero);
    // Taken from the loaded page before setString, because the layout passes the flag on to each
    // glyph.
    opacityModifyRGB_ = texture()->hasPremultipliedAlpha();
    // The qualified call goes past this class's override, which would lay out the already decoded
    // characters once before setString does so again.
    CCNode::setAnchorPoint(CGPointMake(0.5f, 0.5f));
    setString(text);
    return true;
}

void CCLabelBMFont::setString(const std::string& text) {
    string_ = text;
    decodeUTF8(string_, characters_);
    // createFontChars shows again only the sprites it reuses. When a text of five characters
    // becomes one of three, the glyphs with tags 3 and 4 stay hidden.
    if (CCArray* glyphs = children())
        for (Object* glyph : *glyphs)
            static_cast<CCNode*>(glyph)->setVisible(false);
    createFontChars();
}

void CCLabelBMFont::createFontChars() {
    if (characters_.empty() || !configuration_) return;
    const int64_t height = configuration_->commonHeight();

    int64_t lines = 1;
    // The last character is not looked at, so a closing line break adds no line: "a\nb" has two
    // lines, "a\n" has one.
    for (std::size_t i = 0; i + 1 < characters_.size(); ++i)
        if (characters_[i] == '\n') ++lines;

    int64_t penX = 0;
    // The first line is the topmost and y grows upwards, so the pen starts high: three lines of
    // height 20 begin at 40, 20 and 0.
    int64_t penY = height * (lines - 1);
    // Stands for "no character before this one" when the first kerning pair is looked up.
    uint16_t previous = 0xFFFF;
    int64_t widest = 0;

    for (std::size_t i = 0; i < characters_.size(); ++i) {
        char32_t c = characters_[i];
        if (c == '\n') {
            penX = 0;
            penY -= height;
            // A line break gets no sprite, but its index is still used up, so tags match positions
            // in the decoded text and not the count of visible glyphs.
            continue;
        }
        if (!configuration_->hasGlyph(c) && configuration_->noteMissingCharacter(c)) {
            // A typographic apostrophe or a euro sign in a translation must not take the whole
            // text away: the character shows as an empty glyph with no advance.
            orreryLog("LabelBMFont: %s has no glyph for character U+%04X; it is left out", fntFile_.c_str(),
                      static_cast<unsigned>(c));
        }
        int32_t kerning = kerningAmountForFirst(previous, static_cast<uint16_t>(c));
        const _BMFontDef& definition = configuration_->fontDef(c);
        const int tag = static_cast<int>(i);

        auto* glyph = static_cast<CCSprite*>(getChildByTag(tag));
        if (glyph) {
            glyph->setTextureRectInPixels(definition.rect, false, definition.rect.size);
            glyph->setVisible(true);
            glyph->setOpacity(255);
        } else {
            auto made = makeRef<CCSprite>();
            made->initWithBatchNodeRectInPixels(this, definition.rect);
            addChild(made, 0, tag);
            glyph = made.get();
        }

        // The position is the glyph's centre, hence the half sizes. With the pen at 10, an offset
        // of 2, kerning of -1 and a width of 8, x is 11 + 4 = 15. With penY 0, a line height of
        // 20, a y offset of 5 and a glyph height of 10, y is 15 - 5 = 10.
        float x = static_cast<float>(penX + definition.xOffset + kerning) + definition.rect.size.width * 0.5f;
        // Signed: a glyph whose offset exceeds the line height hangs below the line.
        float y =
            static_cast<float>(penY + (height - definition.yOffset)) - definition.rect.size.height * 0.5f;
        glyph->setPositionInPixels(CGPointMake(x, y));
        glyph->setOpacityModifyRGB(opacityModifyRGB_);
        glyph->setColor(color_);
        // A reused sprite was set back to 255 above, so only a different opacity needs to be
        // applied here.
        if (opacity_ != 255) glyph->setOpacity(opacity_);

        penX += definition.xAdvance + kerning;
        previous = static_cast<uint16_t>(c);
        // The width is the furthest pen position of any line, measured by advances and not by the
        // glyphs' edges.
        widest = std::max(widest, penX);
    }
    setContentSizeInPixels(CGSizeMake(static_cast<float>(widest), static_cast<float>(height * lines)));
}

int32_t CCLabelBMFont::kerningAmountForFirst(uint16_t first, uint16_t second) const {
    return configuration_ ? configuration_->kerningAmount(first, second) : 0;
}

// The colour is stored first, so glyphs made by a later layout get it too; hidden glyphs are also
// recoloured.
void CCLabelBMFont::setColor(ccColor3B color) {
    color_ = color;
    if (CCArray* glyphs = children())
        for (Object* glyph : *glyphs)
            static_cast<CCSprite*>(glyph)->setColor(color);
}

void CCLabelBMFont::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    if (CCArray* glyphs = children())
        for (Object* glyph : *glyphs)
            static_cast<CCSprite*>(glyph)->setOpacity(opacity);
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
    opacityModifyRGB_ = modify;
    if (CCArray* glyphs = children())
        for (Object* glyph : *glyphs)
            static_cast<CCSprite*>(glyph)->setOpacityModifyRGB(modify);
}

// A new anchor lays the text out again over the existing sprites; an equal one returns early and
// saves that work.
void CCLabelBMFont::setAnchorPoint(CGPoint anchor) {
    if (anchor == anchorPoint()) return;
    CCSpriteBatchNode::setAnchorPoint(anchor);
    createFontChars();
}

// A label made after this parses its font file anew, while existing labels go on with the
// configuration they hold.
void CCLabelBMFont::purgeCachedData() {
    ccPurgeFntConfigurationCache();
}
