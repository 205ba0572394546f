// Many sprites of one small texture drawn through one batch node, each moving at its own speed
// and bouncing off the window's edges: one draw call per frame whatever their number.
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"

#include <cmath>
#include <vector>

namespace {
// A 32 x 32 disc with a soft edge, white, premultiplied.
CCTexture2D* discTexture() {
    const std::string key = "demo-disc";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = cache->textureForKey(key)) return cached;
    Image image;
    image.width = image.height = 32;
    image.alpha = ImageAlpha::Last;
    image.pixels.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
            const float coverage = std::fmin(1.0f, std::fmax(0.0f, 15.5f - d));
            uint8_t* p = &image.pixels[std::size_t(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(coverage * 255);
        }
    return cache->addCGImage(image, key);
}

// Moves every sprite of its batch each frame. Positions are deterministic (a fixed linear
// congruential sequence), so frames repeat from run to run.
class MovingSprites : public CCSpriteBatchNode {
  public:
    void populate(unsigned count, CGSize area) {
        area_ = area;
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        velocities_.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture());
            sprite->setPosition(CGPointMake(next() * area.width, next() * area.height));
            sprite->setColor(
                ccc3(uint8_t(80 + next() * 175), uint8_t(80 + next() * 175), uint8_t(80 + next() * 175)));
            addChild(sprite);
            const float angle = next() * 6.2831853f, speed = 40 + next() * 160;
            velocities_.push_back(CGPointMake(std::cos(angle) * speed, std::sin(angle) * speed));
        }
    }

    void onEnter() override {
        CCSpriteBatchNode::onEnter();
        scheduleUpdate();
    }

    void update(float dt) override {
        ccArray* sprites = descendants()->data;
        for (uint32_t i = 0; i < sprites->count; ++i) {
            auto* sprite = static_cast<CCSprite*>(sprites->objects[i]);
            CGPoint& v = velocities_[i];
            CGPoint p = sprite->position();
            p.x += v.x * dt;
            p.y += v.y * dt;
            if (p.x < 0 || p.x > area_.width) v.x = -v.x;
            if (p.y < 0 || p.y > area_.height) v.y = -v.y;
            sprite->setPosition(p);
        }
    }

  private:
    std::vector<CGPoint> velocities_;
    CGSize area_;
};
} // namespace

// `count` sprites moving in one batch node (the benchmark asks for more than the demo's 1,000).
Ref<CCScene> makeBatchedSpritesSceneWithCount(unsigned count) {
    Ref<CCScene> scene = CCScene::node();
    auto batch = makeRef<MovingSprites>();
    batch->initWithTexture(discTexture(), count);
    batch->populate(count, CCDirector::sharedDirector()->winSize());
    scene->addChild(batch);
    return scene;
}

Ref<CCScene> makeBatchedSpritesScene() {
    return makeBatchedSpritesSceneWithCount(1000);
}
