/*
 * Checks how a bitmap-font label wraps its text and aligns the lines. The fixture writes a small
 * font whose advances are known, so that the expected breaks and shifts can be worked out by hand.
 * One test reads the wrapped string back; the other compares glyph positions with those of a plain
 * label holding the same lines.
 */
#include "../UITestSupport.h"

#include "game/ui/labels/CCLabelBMFontMultiline.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelBMFont.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace pello;

// A font of three glyphs: "A" 20 px wide at offset 1 (advance 22), "B" 18 px at offset 2 (advance
// 21) and a space (advance 8).
class MultilineLabelTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        std::filesystem::copy_file(std::string(PELLO_SOURCE_DIR) + "/tests/orrery/fixtures/kerning.png",
                                   root_ / "bundle" / "lines.png");
        font_ = (root_ / "bundle" / "lines.fnt").string();
        // The font names its image without a folder, so the copy above sits beside it. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // label loads it.
        std::ofstream(font_)
            << "info face=\"Lines\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
               "aa=1 padding=0,0,0,0 spacing=1,1\n"
               "common lineHeight=32 base=26 scaleW=128 scaleH=64 pages=1 packed=0\n"
               "page id=0 file=\"lines.png\"\n"
               "chars count=3\n"
               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=0\n"
               "char id=65 x=0 y=0 width=20 height=24 xoffset=1 yoffset=4 xadvance=22 page=0 chnl=0\n"
               "char id=66 x=20 y=0 width=18 height=24 xoffset=2 yoffset=4 xadvance=21 page=0 chnl=0\n";
    }
    // Glyph sprites are tagged with their index in the string. A missing one gives a far-off value
    // instead of a null dereference.
    static float glyphX(CCLabelBMFont* label, int index) {
        auto* glyph = static_cast<CCSprite*>(label->getChildByTag(index));
        return glyph ? glyph->position().x : -1e9f;
    }
    std::string font_;
};

// "AB" ends at 22 + 2 + 18 = 42 px. A second word would start at 22 + 21 + 8 = 51 and its "A"
// would end at 72, past 60, so it wraps. All three words end at 144, well within 500.
TEST_F(MultilineLabelTest, WordsThatPassTheWidthMoveToTheNextLineWholeAndNewlinesStay) {
    Ref<CCLabelBMFontMultiline> label =
        CCLabelBMFontMultiline::labelWithString("AB AB AB", font_, CGSizeMake(60, 100), 1);
    EXPECT_EQ(label->string(), "AB\nAB\nAB");
    label->setString("AB\nA");
    EXPECT_EQ(label->string(), "AB\nA") << "a short text keeps its own lines";
    label->setDimension(CGSizeMake(500, 100));
    label->setString("AB AB AB");
    EXPECT_EQ(label->string(), "AB AB AB") << "narrower than the width: one line";
}

TEST_F(MultilineLabelTest, LinesShiftToTheRightEdgeOrToTheMiddleOnWholePixels) {
    // Wrapped as "A\nAB": a first line whose right edge is 21 px (half: 10 on whole pixels).
    Ref<CCLabelBMFont> plain = CCLabelBMFont::labelWithString("A\nAB", font_);
    ASSERT_TRUE(plain);
    const float width = plain->contentSize().width;
    struct Case {
        int alignment;
        float firstLineShift, secondLineShift;
    } cases[] = {{CCLabelBMFontMultiline::kLeft, 0, 0},
                 {CCLabelBMFontMultiline::kRight, width - 21, width - 42},
                 {CCLabelBMFontMultiline::kCenter, width / 2 - 10, width / 2 - 21}};
    for (const Case& c : cases) {
        Ref<CCLabelBMFontMultiline> label =
            CCLabelBMFontMultiline::labelWithString("A AB", font_, CGSizeMake(30, 100), c.alignment);
        ASSERT_EQ(label->string(), "A\nAB");
        CCLabelBMFont* inner = label->label();
        EXPECT_FLOAT_EQ(glyphX(inner, 0) - glyphX(plain.get(), 0), c.firstLineShift) << c.alignment;
        // In "A\nAB" the newline takes index 1, so the second line is glyphs 2 and 3. Both must
        // shift alike, by its right edge of 42 or half of that, 21.
        EXPECT_FLOAT_EQ(glyphX(inner, 2) - glyphX(plain.get(), 2), c.secondLineShift) << c.alignment;
        EXPECT_FLOAT_EQ(glyphX(inner, 3) - glyphX(plain.get(), 3), c.secondLineShift) << c.alignment;
        EXPECT_EQ(label->contentSize().width, inner->contentSize().width);
    }
}

} // namespace
