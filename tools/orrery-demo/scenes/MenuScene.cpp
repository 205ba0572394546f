// A menu of a sprite item, a label item and a toggle over a standard layer. The menu takes the
// touches that land on its items; the layer reports every touch the menu left over. Activations
// and the layer's touches are printed (and shown at the bottom), so a driven window can be checked.
#include "DemoAssets.h"

#include "orrery/director/CCDirector.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemLabel.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/menus/CCMenuItemToggle.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/window/TouchSet.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
// A white 120 x 60 button face with a darker rim, tinted per state.
Ref<CCSprite> buttonFace(ccColor3B tint) {
    const uint32_t width = 128, height = 64;
    std::vector<uint8_t> pixels(width * height * 4, 0);
    for (uint32_t y = 0; y < 60; ++y)
        for (uint32_t x = 0; x < 120; ++x) {
            bool rim = x < 4 || y < 4 || x >= 116 || y >= 56;
            uint8_t* p = &pixels[(y * width + x) * 4];
            p[0] = p[1] = p[2] = rim ? 160 : 255;
            p[3] = 255;
        }
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, width, height, CGSizeMake(120, 60));
    auto sprite = CCSprite::spriteWithTexture(texture);
    sprite->setColor(tint);
    return sprite;
}

// Item text scaled with the window, so that the three items fit side by side on a phone too.
float itemFontSize() {
    return 32 * CCDirector::sharedDirector()->winSize().width / 1024;
}

Ref<CCMenuItemLabel> textItem(const std::string& text, std::function<void(Object*)> block) {
    auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, itemFontSize());
    return block ? CCMenuItemLabel::itemWithLabel(label, std::move(block))
                 : CCMenuItemLabel::itemWithLabel(label);
}

// A sprite item that also reports being pressed and let go, so that a press that slides off
// shows.
class ReportingSpriteItem : public CCMenuItemSprite {
  public:
    ReportingSpriteItem(std::function<void(const std::string&)> report, std::function<void(Object*)> block)
        : CCMenuItemSprite(buttonFace(ccc3(90, 170, 255)), buttonFace(ccc3(255, 200, 60)),
                           buttonFace(ccc3(110, 110, 110)), std::move(block)),
          report_(std::move(report)) {}
    void selected() override {
        CCMenuItemSprite::selected();
        report_("sprite item pressed");
    }
    void unselected() override {
        CCMenuItemSprite::unselected();
        report_("sprite item let go");
    }

  private:
    std::function<void(const std::string&)> report_;
};

class MenuDemoLayer : public CCLayer {
  public:
    MenuDemoLayer() {
        setIsTouchEnabled(true);
        CGSize size = CCDirector::sharedDirector()->winSize();
        const float k = size.width / 1024;
        addChild(CCLayerColor::layerWithColor(ccc4(40, 45, 60, 255)));

        if (auto title = CCLabelTTF::labelWithString("Menu: press an item, or slide off it to cancel",
                                                     DemoAssets::kTrueTypeFont, 28 * k)) {
            title->setPosition(CGPointMake(size.width / 2, size.height - 60 * k));
            addChild(title);
        }
        status_ = CCLabelTTF::labelWithString("Touches outside the menu go to the layer",
                                              DemoAssets::kTrueTypeFont, 22 * k);
        if (status_) {
            status_->setPosition(CGPointMake(size.width / 2, 80 * k));
            addChild(status_);
        }

        auto spriteItem = makeRef<ReportingSpriteItem>([this](const std::string& text) { report(text); },
                                                       [this](Object*) { report("activated sprite item"); });
        // Items on the middle row at a quarter, half and three quarters of the width.
        spriteItem->setPosition(CGPointMake(-size.width / 4, 0));

        auto labelItem = textItem("Label item", [this](Object*) { report("activated label item"); });

        auto toggle = CCMenuItemToggle::itemWithBlock(
            [this](Object* sender) {
                auto* item = static_cast<CCMenuItemToggle*>(sender);
                report(item->selectedIndex() == 0 ? "toggle now sound on" : "toggle now sound off");
            },
            {textItem("Sound: on", nullptr), textItem("Sound: off", nullptr)});
        toggle->setPosition(CGPointMake(size.width / 4, 0));

        menu_ = CCMenu::menuWithItems({spriteItem, labelItem, toggle});
        addChild(menu_, 1);

        if (auto hint = CCLabelBMFont::labelWithString("sprite         label         toggle",
                                                       DemoAssets::path(DemoAssets::kBitmapFont))) {
            hint->setScale(k);
            hint->setPosition(CGPointMake(size.width / 2, size.height / 2 - 90 * k));
            addChild(hint);
        }
    }

    // The standard layer receives only what the menu did not swallow.
    void ccTouchesBegan(const TouchSet& touches, UIEvent*) override {
        for (const auto& touch : touches) {
            CGPoint p = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
            report("layer saw a touch begin at (" + std::to_string(int(p.x)) + ", " +
                   std::to_string(int(p.y)) + ")");
        }
    }

  private:
    void report(const std::string& text) {
        std::printf("orrery-demo: %s\n", text.c_str());
        std::fflush(stdout);
        if (status_) status_->setString(text);
    }

    Ref<CCMenu> menu_;
    Ref<CCLabelTTF> status_;
};
} // namespace

Ref<CCScene> makeMenuScene() {
    auto scene = CCScene::node();
    scene->addChild(makeRef<MenuDemoLayer>());
    return scene;
}
