// What an alert draws of texts that may come from outside: no hostile character reaches a label,
// a megabyte or a stack of combining marks costs no more layout than a text at its bound, the
// buttons stay on the window however long the message, and fine texts are drawn as given.
#include "orrery/LayerTestStage.h"

#include "foundation/OutsideText.h"
#include "orrery/overlay/OverlayPanel.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/media/TextRenderer.h"
#include "platform/views/UIAlertView.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::vector<std::string> labelsOf(OverlayPanel* panel) {
    std::vector<std::string> texts;
    if (CCArray* children = panel->children())
        for (Object* child : *children)
            if (auto* label = dynamic_cast<CCLabelTTF*>(child)) texts.push_back(label->string());
    return texts;
}

// A label may hold the line feeds of its laid-out lines; nothing else the plain-line check refuses.
bool isClean(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return OutsideText::isPlainLine(text);
}
} // namespace

class OverlayAlertTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
    }
    LayerTestStage stage;
    AutoreleasePool pool;
    const CGSize window = CGSizeMake(1024, 768);
};

TEST_F(OverlayAlertTextsTest, HostileTextsAreCleanedAndBoundedBeforeTheyAreLaidOut) {
    const std::string megabyte(1000000, 'W');
    std::string words;
    while (words.size() < 1000000)
        words += "Lorem ipsum dolor ";
    std::string marks = "Z";
    for (int i = 0; i < 2000; ++i)
        marks += "\xCC\x81";
    static const char kHostile[] = "Free\0\a\x1B[2J\b\b coins \xE2\x80\xAEtxt.exe \xE2\x81\xA6"
                                   "a\xE2\x81\xA9\xE2\x80\x8F\xFF\xED\xA0\x80";
    const std::string hostile(kHostile, sizeof kHostile - 1);
    struct Case {
        const char* name;
        std::string title, message, cancel, go;
    };
    const Case cases[] = {
        {"hostile characters everywhere", hostile, hostile, hostile, hostile},
        {"a 1 MB title", megabyte, "Hi", "No", "Go"},
        {"a 1 MB message of words", "Hi", words, "No", "Go"},
        {"a 1 MB message of one word", "Hi", megabyte, "No", "Go"},
        {"2,000 combining marks", marks, marks, marks, marks},
        {"1 MB buttons", "Hi", "Hi", megabyte, megabyte},
    };
    // Laying out the texts at their bounds measures each character a few times.
    const std::size_t bounded = OutsideText::kTitle.maximumCharacters +
                                OutsideText::kMessage.maximumCharacters +
                                2 * OutsideText::kLabel.maximumCharacters;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<UIAlertView> alert = UIAlertView::alertWithTitle(c.title, c.message, nullptr, c.cancel, {c.go});
        LogCapture log;
        const unsigned long long before = TextRenderer::charactersMeasured();
        Ref<OverlayPanel> panel = OverlayPanel::forButtons(alert.get(), window, 1);
        EXPECT_LE(TextRenderer::charactersMeasured() - before, 12 * bounded);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "Overlay: ")) << log.text();
        const std::vector<std::string> labels = labelsOf(panel.get());
        EXPECT_GE(labels.size(), 2u);
        for (const std::string& label : labels) {
            EXPECT_TRUE(isClean(label)) << label;
            EXPECT_LE(label.size(), OutsideText::kMessage.maximumBytes + 1000);
            EXPECT_EQ(label.find("\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81"), std::string::npos);
        }
        // Both buttons stay on the window, whatever the texts above them.
        ASSERT_EQ(panel->hits().size(), 2u);
        for (const OverlayPanel::Hit& hit : panel->hits()) {
            EXPECT_GE(hit.area.origin.y, 0);
            EXPECT_LE(hit.area.origin.y + hit.area.size.height, window.height);
        }
    }
}

TEST_F(OverlayAlertTextsTest, FineTextsAreDrawnAsGivenWithoutALine) {
    const std::string title = "Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 cre\xCC\x80me";
    Ref<UIAlertView> alert = UIAlertView::alertWithTitle(title, "Try it", nullptr, "Not now", {"Get it"});
    LogCapture log;
    Ref<OverlayPanel> panel = OverlayPanel::forButtons(alert.get(), window, 1);
    EXPECT_EQ(labelsOf(panel.get()), (std::vector<std::string>{title, "Try it", "Not now", "Get it"}));
    EXPECT_FALSE(log.contains("an outside text")) << log.text();
}
