// A render texture drawn once, partly translucent, read back as an image and saved as PNG, JPEG
// and raw RGBA into the documents folder; the image and the three files are shown beside it, each
// over a checked backdrop, so that a translucent part that came back darker or lighter shows.
#include "ExtrasDemoSupport.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"

#include <algorithm>
#include <cstdio>

namespace {
void caption(CCNode* parent, const std::string& text, CGPoint at) {
    if (auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, 18)) {
        label->setPosition(at);
        parent->addChild(label.get());
    }
}

// Grey and white squares under a picture of `size` centred at `at`.
void checkedBackdrop(CCNode* parent, CGSize size, CGPoint at) {
    const float cell = 20;
    for (int i = 0; float(i) * cell < size.width; ++i) {
        for (int j = 0; float(j) * cell < size.height; ++j) {
            const GLubyte grey = (i + j) % 2 ? 255 : 150;
            Ref<CCLayerColor> square = CCLayerColor::layerWithColor(
                {grey, grey, grey, 255}, std::min(cell, size.width - float(i) * cell),
                std::min(cell, size.height - float(j) * cell));
            square->setPosition(
                {at.x - size.width / 2 + float(i) * cell, at.y - size.height / 2 + float(j) * cell});
            parent->addChild(square.get(), -1);
        }
    }
}

// The labelled panel, its middle third left at alpha 160 and its right third at 64.
Ref<CCRenderTexture> translucentPicture(CGSize size) {
    Ref<CCRenderTexture> panel = ExtrasDemo::pictureTexture(size, 2, "render texture", 28);
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(int(size.width), int(size.height));
    if (!panel || !target || !target->beginWithClear(0, 0, 0, 0)) return target;
    CCSprite* picture = panel->sprite();
    picture->setPosition({size.width / 2, size.height / 2});
    picture->visit();
    const GLubyte alphas[] = {160, 64};
    for (int k = 0; k < 2; ++k) {
        // Scales colour and alpha together: the pixels stay premultiplied.
        Ref<CCLayerColor> fade =
            CCLayerColor::layerWithColor({0, 0, 0, alphas[k]}, size.width / 3, size.height);
        fade->setBlendFunc({GL_ZERO, GL_SRC_ALPHA});
        fade->setPosition({size.width / 3 * float(k + 1), 0});
        fade->visit();
    }
    target->end();
    return target;
}
} // namespace

Ref<CCScene> makeRenderTextureScene() {
    Ref<CCScene> scene = CCScene::node();
    // Laid out on a tablet's window and scaled down to smaller ones, so that the pictures keep
    // their pixels and never overlap.
    const CGSize screen = CCDirector::sharedDirector()->winSize();
    const CGSize win = {1024, 768};
    const float fit = std::min(1.0f, std::min(screen.width / win.width, screen.height / win.height));
    Ref<CCNode> board = CCNode::node();
    board->setScale(fit);
    board->setPosition({(screen.width - win.width * fit) / 2, (screen.height - win.height * fit) / 2});
    scene->addChild(board.get());
    const CGSize size = {300, 200};
    Ref<CCRenderTexture> target = translucentPicture(size);
    if (!target) return scene;
    const CGPoint live = {win.width / 6, win.height * 0.7f};
    target->setPosition(live);
    board->addChild(target.get());
    checkedBackdrop(board.get(), size, live);
    caption(board.get(), "the render texture", {live.x, live.y - 120});

    // The image as the program gets it, premultiplied.
    const CGPoint imageAt = {win.width / 2, win.height * 0.7f};
    Ref<CCSprite> image;
    if (std::optional<Image> read = target->getUIImageFromBuffer())
        image = CCSprite::spriteWithCGImage(*read, "render-texture-image");
    if (image) {
        std::printf("orrery-demo: the image read back\n");
        image->setPosition(imageAt);
        board->addChild(image.get());
    }
    checkedBackdrop(board.get(), size, imageAt);
    caption(board.get(), image ? "the image read back" : "the image missing", {imageAt.x, imageAt.y - 120});

    struct Saved {
        const char* name;
        int format;
        CGPoint at;
    };
    const Saved saved[] = {
        {"render-texture.png", kCCImageFormatPNG, {win.width * 5 / 6, win.height * 0.7f}},
        {"render-texture.jpg", kCCImageFormatJPG, {win.width / 3, win.height * 0.27f}},
        {"render-texture.rgba", kCCImageFormatRawData, {win.width * 2 / 3, win.height * 0.27f}}};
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
                                      uint32_t(size.height), size)) {
                shown = CCSprite::spriteWithTexture(texture.get());
                // Raw data is as read: premultiplied.
                shown->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
            }
        } else if (ok) {
            if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path))
                shown = CCSprite::spriteWithTexture(texture);
        }
        if (shown) {
            std::printf("orrery-demo: %s read back\n", s.name);
            shown->setPosition(s.at);
            board->addChild(shown.get());
        }
        checkedBackdrop(board.get(), size, s.at);
        caption(board.get(), std::string(s.name) + (shown ? " read back" : " missing"),
                {s.at.x, s.at.y - 120});
    }
    return scene;
}
