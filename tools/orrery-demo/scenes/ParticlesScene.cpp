// The eleven preset emitters running side by side, each in its own cell with its name, drawing
// the demo's own "fire.png"; and an emitter read from a description file that carries its
// texture inside itself (base64 text of a gzip-compressed PNG).
#include "DemoAssets.h"

#include "orrery/director/CCDirector.h"
#include "orrery/extras/particles/CCParticleExamples.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {
// The presets ask the texture cache for "fire.png": the demo's own image goes in under that key.
void cacheFireTexture() {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (cache->textureForKey("fire.png")) return;
    if (std::optional<Image> image = ImageDecoder::decodeFile(DemoAssets::path("fire.png")))
        cache->addCGImage(std::move(*image), "fire.png");
    else
        std::fprintf(stderr, "orrery-demo: fire.png could not be read\n");
}

struct Preset {
    const char* name;
    std::function<Ref<CCParticleSystemQuad>()> make;
    // Where the emitter stands in its cell, as fractions of the cell.
    float cellX, cellY;
};

template <class T> Ref<CCParticleSystemQuad> make() {
    return Ref<CCParticleSystemQuad>(T::node().get());
}

void addLabel(CCNode* parent, const std::string& text, CGPoint at, float size) {
    if (auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, size)) {
        label->setPosition(at);
        label->setColor(ccc3(220, 220, 235));
        parent->addChild(label, 10);
    }
}
} // namespace

Ref<CCScene> makeParticlePresetsScene() {
    cacheFireTexture();
    const Preset presets[] = {
        {"fireworks", make<CCParticleFireworks>, 0.5f, 0.3f},
        {"fire", make<CCParticleFire>, 0.5f, 0.15f},
        {"sun", make<CCParticleSun>, 0.5f, 0.5f},
        {"galaxy", make<CCParticleGalaxy>, 0.5f, 0.5f},
        {"flower", make<CCParticleFlower>, 0.5f, 0.5f},
        {"meteor", make<CCParticleMeteor>, 0.6f, 0.4f},
        {"spiral", make<CCParticleSpiral>, 0.5f, 0.5f},
        {"explosion", make<CCParticleExplosion>, 0.5f, 0.5f},
        {"smoke", make<CCParticleSmoke>, 0.5f, 0.1f},
        {"snow", make<CCParticleSnow>, 0.5f, 0.95f},
        {"rain", make<CCParticleRain>, 0.5f, 0.95f},
    };
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(ccc4(12, 14, 28, 255)));
    const CGSize window = CCDirector::sharedDirector()->winSize();
    const float cellWidth = window.width / 4, cellHeight = window.height / 3;
    const float scale = 0.3f;
    for (int i = 0; i < 11; ++i) {
        const Preset& preset = presets[i];
        const float left = float(i % 4) * cellWidth;
        const float bottom = window.height - float(i / 4 + 1) * cellHeight;
        Ref<CCParticleSystemQuad> emitter = preset.make();
        if (!emitter) continue;
        emitter->setScale(scale);
        emitter->setPosition(CGPoint{left + preset.cellX * cellWidth, bottom + preset.cellY * cellHeight});
        // The window-wide presets fall over their own cell only.
        if (emitter->posVar().x > cellWidth)
            emitter->setPosVar(CGPoint{cellWidth / 2 / scale, emitter->posVar().y});
        scene->addChild(emitter);
        addLabel(scene.get(), preset.name, CGPoint{left + cellWidth / 2, bottom + 16}, 18);
    }
    addLabel(scene.get(), "particle presets", CGPoint{window.width - cellWidth / 2, cellHeight / 2}, 22);
    return scene;
}

Ref<CCScene> makeParticleFileScene() {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(ccc4(20, 12, 30, 255)));
    const CGSize window = CCDirector::sharedDirector()->winSize();
    auto emitter =
        CCParticleSystem::particleWithFile<CCParticleSystemQuad>(DemoAssets::path("embedded-spark.plist"));
    if (emitter) {
        emitter->setPosition(CGPoint{window.width / 2, window.height / 2});
        scene->addChild(emitter);
    }
    addLabel(scene.get(),
             emitter ? "radius-mode emitter from embedded-spark.plist (texture inside the file)"
                     : "embedded-spark.plist could not be read",
             CGPoint{window.width / 2, 30}, 18);
    return scene;
}
