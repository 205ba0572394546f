/*
 * Builds text labels in two ways: one label sized to its wrapped text within a limit, or a node
 * holding one label per line, stacked around its origin. The first lays the text out itself before
 * creating the label; the second splits at newlines and takes the heights from the finished
 * labels.
 */
#include "game/shell/utils/LabelUtils.h"

#include "foundation/Log.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/media/TextRenderer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace pello {

Ref<CCLabelTTF> Utils::labelTTFWithString(const std::string* text, CGSize size, int lineBreakMode,
                                          int horizontalAlignment, const std::string& fontName,
                                          float fontSize) {
    // Stays empty when there is no text or the font is not found; the label is still created.
    CGSize measured = {0, 0};
    auto breakMode = static_cast<LineBreakMode>(lineBreakMode);
    if (text) {
        if (std::shared_ptr<Font> font = TextRenderer::findFont(fontName, fontSize)) {
            std::vector<std::string> lines = TextRenderer::layoutLines(*font, *text, size.width, breakMode);
            float width = 0;
            for (const std::string& line : lines)
                width = std::max(width, TextRenderer::measure(*font, line).width);
            float lineHeight = TextRenderer::measure(*font, "A").height;
            // The height is that of "A" times the number of lines, and the given size caps both
            // sides: three lines of 20 in a box 50 high measure 50.
            measured = {std::min(width, size.width), std::min(lineHeight * lines.size(), size.height)};
        } else {
            logLine("Font %s cannot be found; the label is measured as empty", fontName.c_str());
        }
    }
    return CCLabelTTF::labelWithString(text ? *text : "", measured,
                                       static_cast<TextAlignment>(horizontalAlignment), breakMode, fontName,
                                       fontSize);
}

Ref<CCNode> Utils::makeSimpleString(const std::string& text, const std::string& fontName, float size) {
    Ref<CCNode> node = CCNode::node();
    std::vector<CCLabelTTF*> labels;
    // An empty line has no label to measure. It takes the height of the last label before it, or
    // the font size when none came earlier.
    float lineHeight = size, total = 0, width = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts get no label but still add to the total, so a trailing newline makes the
        // block taller, and an empty text gives a node one font size high.
        if (!part.empty()) {
            Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(part, fontName, size);
            node->addChild(label);
            labels.push_back(label);
            lineHeight = label->contentSize().height;
            width = std::max(width, label->contentSize().width);
        }
        total += lineHeight;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Stacking starts at the top edge and goes down: two labels 20 high make a total of 40 and sit
    // at y 10 and -10.
    float c = total / 2;
    for (CCLabelTTF* label : labels) {
        label->setPosition({0, c - label->contentSize().height / 2});
        c -= label->contentSize().height;
    }
    node->setContentSize({width, total});
    return node;
}

} // namespace pello
