/*
 * Wraps a text by measuring the glyphs of an engine label, then builds a second label from the
 * wrapped text and shifts its lines to align them. The constructor and the setters for text, width
 * and alignment all end in updateLabel, which rebuilds everything from the unwrapped text in
 * initialString_. Glyphs are fetched by tag, the tag being the character's index, so the UTF-8
 * splitting here has to agree with the label's own numbering.
 */
#include "game/ui/labels/CCLabelBMFontMultiline.h"

#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/sprites/CCSprite.h"

#include <cmath>
#include <vector>

namespace pello {

namespace {
// The text's code points as UTF-8 pieces, one per glyph index of the label.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A byte
        // that fits no pattern becomes a piece of its own, so the loop always advances.
        std::size_t length = lead < 0x80         ? 1
                             : (lead >> 5) == 6  ? 2
                             : (lead >> 4) == 14 ? 3
                             : (lead >> 3) == 30 ? 4
                                                 : 1;
        // A sequence cut off by the end of the text gives a shorter piece.
        length = std::min(length, text.size() - i);
        pieces.push_back(text.substr(i, length));
        i += length;
    }
    return pieces;
}

// Only spaces and tabs go. A trailing line break stays, and the wrapping test relies on that.
std::string trimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

std::string trimmed(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? "" : trimmedRight(text.substr(start));
}

// Takes the glyph's position as its centre.
float rightEdge(CCSprite* glyph) {
    return glyph->position().x + glyph->contentSize().width / 2;
}
} // namespace

Ref<CCLabelBMFontMultiline> CCLabelBMFontMultiline::labelWithString(const std::string& text,
                                                                    const std::string& fntFile,
                                                                    CGSize dimensions, int alignment) {
    return makeAutoreleased<CCLabelBMFontMultiline>(text, fntFile, dimensions, alignment);
}

CCLabelBMFontMultiline::CCLabelBMFontMultiline(const std::string& text, const std::string& fntFile,
                                               CGSize dimensions, int alignment)
    : fntFile_(fntFile), initialString_(text), dimension_(dimensions), alignment_(alignment) {
    // A provisional size: updateLabel replaces it with the wrapped label's size once that label
    // exists.
    setContentSize(dimensions);
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    updateLabel();
}

void CCLabelBMFontMultiline::setString(const std::string& text) {
    initialString_ = text;
    updateLabel();
}

void CCLabelBMFontMultiline::setDimension(CGSize dimension) {
    dimension_ = dimension;
    updateLabel();
}

void CCLabelBMFontMultiline::setAlignment(int alignment) {
    alignment_ = alignment;
    updateLabel();
}

void CCLabelBMFontMultiline::updateLabel() {
    // The old label must leave the node before label_ is overwritten, since label_ is what
    // identifies it.
    if (label_) removeChild(label_, true);
    // This first label only serves for measuring and is never added as a child.
    label_ = CCLabelBMFont::labelWithString(initialString_, fntFile_);
    if (!label_) return;
    const std::vector<std::string> chars = characters(initialString_);
    std::string result, word;
    float lineStart = 0;
    bool startLine = true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        auto* glyph = static_cast<CCSprite*>(label_->getChildByTag(static_cast<int>(i)));
        // A line break in the text closes the word, and the next glyph found sets a new left edge.
        if (c == "\n") {
            result += trimmed(word) + "\n";
            word.clear();
            startLine = true;
            continue;
        }
        // A blank moves the finished word into result, so result ends at a place where the line
        // may be broken.
        if (c == " " || c == "\t") {
            result += word + c;
            word.clear();
            continue;
        }
        // A character without a glyph stays in the text but takes no part in measuring.
        if (!glyph) {
            word += c;
            continue;
        }
        if (startLine) {
            lineStart = glyph->position().x - glyph->contentSize().width / 2;
            startLine = false;
        }
        word += c;
        // Breaks before the current word once it passes the width: "aaa bbb" becomes "aaa", a line
        // break and "bbb". If result is blank or ends in a line break, the word is already first
        // on its line and stays whole, however wide it is. This also stops the same word from
        // breaking again at its next glyph.
        if (rightEdge(glyph) - lineStart > dimension_.width && !trimmedRight(result).empty() &&
            result.back() != '\n') {
            result = trimmedRight(result) + "\n";
            // The current word begins the next line.
            std::size_t wordStart = i + 1 - characters(word).size();
            auto* first = static_cast<CCSprite*>(label_->getChildByTag(static_cast<int>(wordStart)));
            // The measuring label is not wrapped here, so the new line's width is taken from where
            // its first word stands in the old row.
            lineStart = first ? first->position().x - first->contentSize().width / 2 : lineStart;
        }
    }
    // The last word has no blank or line break after it to move it over.
    result += word;

    label_ = CCLabelBMFont::labelWithString(result, fntFile_);
    if (!label_) return;
    addChild(label_);
    if (alignment_ != kLeft) {
        // The wrapped text is split anew because blanks dropped at a break make its indices differ
        // from those of the original.
        const std::vector<std::string> wrapped = characters(result);
        const float labelWidth = label_->contentSize().width;
        std::size_t lineBegin = 0;
        // Runs one step past the end so that the last line, which has no line break after it, is
        // aligned too.
        for (std::size_t i = 0; i <= wrapped.size(); ++i) {
            if (i < wrapped.size() && wrapped[i] != "\n") continue;
            CCSprite* last = nullptr;
            // Searches backwards for the last visible glyph, so trailing blanks don't count
            // towards the width. An empty line leaves null and is not shifted.
            for (std::size_t j = i; j-- > lineBegin;) {
                last = static_cast<CCSprite*>(label_->getChildByTag(static_cast<int>(j)));
                if (last && last->visible()) break;
                last = nullptr;
            }
            if (last) {
                // The line's width is whole pixels, and so is its half.
                const int lineWidth = static_cast<int>(rightEdge(last));
                // In a label 100 wide, a line ending at 51.7 counts as 51: aligned right it moves
                // by 100 - 51 = 49, centred by 50 - 25 = 25.
                const float shift = alignment_ == kRight ? labelWidth - static_cast<float>(lineWidth)
                                                         : labelWidth / 2 - static_cast<float>(lineWidth / 2);
                for (std::size_t j = lineBegin; j < i; ++j)
                    if (auto* glyph = static_cast<CCSprite*>(label_->getChildByTag(static_cast<int>(j))))
                        glyph->setPosition(CGPointMake(glyph->position().x + shift, glyph->position().y));
            }
            lineBegin = i + 1;
        }
    }
    // The node takes the size of the wrapped text, not the requested dimension. The requested
    // height limits nothing; only draw uses it.
    setContentSize(label_->contentSize());
    label_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    label_->setPosition(CGPointMake(contentSize().width / 2, contentSize().height / 2));
}

void CCLabelBMFontMultiline::setColor(ccColor3B color) {
    if (label_) label_->setColor(color);
}

void CCLabelBMFontMultiline::setOpacity(GLubyte opacity) {
    if (label_) label_->setOpacity(opacity);
}

// In debug mode, outlines the real content size in red and the requested dimension in white,
// centred on it. Line width and colour are then set back to 1 and white.
void CCLabelBMFontMultiline::draw() {
    if (!debug_) return;
    CGSize size = contentSize();
    glLineWidth(2);
    glColor4ub(255, 0, 0, 255);
    CGPoint box[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    ccDrawPolygonOutline(box, 4, true);
    glLineWidth(1);
    glColor4ub(255, 255, 255, 255);
    float x = (size.width - dimension_.width) / 2, y = (size.height - dimension_.height) / 2;
    CGPoint inner[4] = {{x, y},
                        {x + dimension_.width, y},
                        {x + dimension_.width, y + dimension_.height},
                        {x, y + dimension_.height}};
    ccDrawPolygonOutline(inner, 4, true);
    glColor4ub(255, 255, 255, 255);
}

} // namespace pello
