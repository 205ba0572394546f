// Text in the engine's three ways: TrueType labels (one texture each, a free-sized one and one
// wrapped in a box), a bitmap-font label of several lines with kerning whose last line counts up
// (reusing its glyph sprites), and the same font in another colour.
#include "DemoAssets.h"

#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace {
class LabelsLayer : public CCLayer {
  public:
    // Each label is added only if it could be made, so one that fails leaves the rest of the scene
    // in place.
    LabelsLayer() {
        CGSize size = CCDirector::sharedDirector()->winSize();
        addChild(CCLayerGradient::layerWithColor(ccc4(30, 40, 90, 255), ccc4(10, 10, 20, 255)));

        if (auto title = CCLabelTTF::labelWithString("Labels", DemoAssets::kTrueTypeFont, 48)) {
            title->setPosition(CGPointMake(size.width / 2, size.height - 60));
            addChild(title);
        }
        if (auto boxed = CCLabelTTF::labelWithString(
                "A TrueType label wraps its text inside a box: this one is 420 points wide and its "
                "text is aligned to the left.",
                CGSizeMake(420, 140), TextAlignment::Left, DemoAssets::kTrueTypeFont, 22)) {
            // Anchored at its top left corner, so the position fixes where the text begins and
            // further lines grow downwards. The box spans 60 to 480 across, which leaves a gap of
            // 60 before the counter label at 540.
            boxed->setAnchorPoint(CGPointMake(0, 1));
            boxed->setPosition(CGPointMake(60, size.height - 130));
            boxed->setColor(ccc3(255, 230, 150));
            addChild(boxed);
        }

        const std::string font = DemoAssets::path(DemoAssets::kBitmapFont);
        // Made empty and filled by showCount, so the text is put together in one place for the
        // first showing and for every tick.
        counterLabel_ = CCLabelBMFont::labelWithString("", font);
        if (counterLabel_) {
            counterLabel_->setAnchorPoint(CGPointMake(0, 1));
            counterLabel_->setPosition(CGPointMake(540, size.height - 130));
            addChild(counterLabel_);
            showCount();
        }
        if (auto tinted =
                CCLabelBMFont::labelWithString("Tinted: AVATAR Ty To\nWAVE \u2019quotes\u2019", font)) {
            tinted->setColor(ccc3(120, 255, 160));
            tinted->setPosition(CGPointMake(size.width / 2, 180));
            addChild(tinted);
        }
    }

    void onEnter() override {
        CCLayer::onEnter();
        // Four ticks a second: after ten seconds the last line reads about "count 40".
        schedule(CC_SCHEDULE_SELECTOR(this, LabelsLayer::tick), 0.25f);
    }

    void tick(float) {
        ++count_;
        showCount();
    }

  private:
    // Sets the whole text again although only the number differs. Going from "count 9" to "count
    // 10" makes the text one character longer.
    void showCount() {
        if (counterLabel_)
            counterLabel_->setString("Bitmap font,\nseveral lines,\nkerned: AV Te Yo\ncount " +
                                     std::to_string(count_));
    }

    // Stays null when the label could not be made. tick still runs then, which is why showCount
    // checks it.
    Ref<CCLabelBMFont> counterLabel_;
    int count_ = 0;
};
} // namespace

Ref<CCScene> makeLabelsScene() {
    auto scene = CCScene::node();
    scene->addChild(makeRef<LabelsLayer>());
    return scene;
}
