// A render texture drawn once, saved as PNG, JPEG and raw RGBA into the documents folder, and the
// three files read back and shown beside it.
#include "ExtrasDemoSupport.h"

#include "foundation/FileUtils.h"
#include "foundation/Paths.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"

#include <cstdio>

namespace {
void caption(CCNode* parent, const std::string& text, CGPoint at) {
    if (auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, 18)) {
        label->setPosition(at);
        parent->addChild(label.get());
    }
}
} // namespace

Ref<CCScene> makeRenderTextureScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();
    const CGSize size = {300, 200};
    Ref<CCRenderTexture> target = ExtrasDemo::pictureTexture(size, 2, "render texture", 28);
    if (!target) return scene;
    target->setPosition({win.width / 4, win.height * 0.7f});
    scene->addChild(target.get());
    caption(scene.get(), "the render texture", {win.width / 4, win.height * 0.7f - 120});

    struct Saved {
        const char* name;
        int format;
        CGPoint at;
    };
    const Saved saved[] = {
        {"render-texture.png", kCCImageFormatPNG, {win.width * 0.75f, win.height * 0.7f}},
        {"render-texture.jpg", kCCImageFormatJPG, {win.width / 4, win.height * 0.25f}},
        {"render-texture.rgba", kCCImageFormatRawData, {win.width * 0.75f, win.height * 0.25f}}};
    for (const Saved& s : saved) {
        std::string path = CCRenderTexture::savePath(s.name);
        bool ok = target->saveBuffer(s.name, s.format);
        std::printf("orrery-demo: %s %s\n", ok ? "saved" : "could not save", path.c_str());
        Ref<CCSprite> shown;
        if (ok && s.format == kCCImageFormatRawData) {
            auto bytes = FileUtils::readFile(path);
            Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
            if (bytes && bytes->size() == size_t(size.width * size.height * 4) &&
                texture->initWithData(bytes->data(), CCTextureFormat::RGBA8888, uint32_t(size.width),
                                      uint32_t(size.height), size))
                shown = CCSprite::spriteWithTexture(texture.get());
        } else if (ok) {
            if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path))
                shown = CCSprite::spriteWithTexture(texture);
        }
        if (shown) {
            std::printf("orrery-demo: %s read back\n", s.name);
            shown->setPosition(s.at);
            scene->addChild(shown.get());
        }
        caption(scene.get(), std::string(s.name) + (shown ? " read back" : " missing"),
                {s.at.x, s.at.y - 120});
    }
    return scene;
}
