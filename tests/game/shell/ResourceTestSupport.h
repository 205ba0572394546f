/*
 * Sets up and clears the state a resource test runs in, and supplies small makers for declarations
 * and bundle files. A test can pick a device, write the files it needs, and hand declarations
 * built by image, group or plain to declare, which creates and processes them for lookup by name.
 * The current device, the registry and the sprite, texture and configuration caches are shared
 * across the process, so TearDown resets them for the next test. Tests that make textures call
 * withGL first.
 */
#pragma once
// Resource tests: a fresh home and bundle (ShellTest), a chosen device, an empty resource
// registry, and on request an off-screen GL context for the kinds that make textures.
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"
#include "platform/system/Device.h"
#include "platform/window/GLContext.h"

#include <memory>

using namespace pello;

class ResourceTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useDevice("tablet");
    }
    // Resources and caches are emptied while the GL context, if there is one, is still current,
    // because OpenGL textures can only be deleted through a current context. The base class's part
    // comes last, mirroring SetUp.
    void TearDown() override {
        ResourceManager::sharedResourceManager()->removeAllResources();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCConfiguration::purgeSharedConfiguration();
        if (context_) {
            // The context is detached, then released, and only then is the surface it was created
            // on destroyed.
            GLContext::setCurrentContext(nullptr);
            context_ = nullptr;
            surface_.reset();
        }
        Device::setCurrent(Device::defaultProfile());
        ShellTest::TearDown();
    }

    // A device by --device name, or a made-up one; the registry starts empty for it.
    void useDevice(const std::string& name) { useDevice(*Device::profileNamed(name)); }
    // The device changes before the registry is emptied, so whatever is declared next is made for
    // the new device. Calling this in the middle of a test drops everything declared so far.
    void useDevice(const DeviceProfile& profile) {
        Device::setCurrent(profile);
        ResourceManager::sharedResourceManager()->removeAllResources();
    }
    static DeviceProfile simulator(const std::string& model, float scale = 1.0f) {
        return {"simulator", "i386", model, {320, 480}, scale, "6.0"};
    }

    // A failed assertion here marks the test as failed but returns only from this method; the
    // calling test body goes on.
    void withGL() {
        std::string error;
        surface_ = GLSurface::createHeadless(64, 64, &error);
        ASSERT_TRUE(surface_) << error;
        context_ = GLContext::create(surface_.get());
        ASSERT_TRUE(context_);
        ASSERT_TRUE(GLContext::setCurrentContext(context_));
    }

    ResourceManager* manager() { return ResourceManager::sharedResourceManager(); }
    Resource* resource(const std::string& name) { return manager()->getResource(name); }

    // Each entry's key is the name that resource() looks up later.
    void declare(std::initializer_list<Dictionary::Entry> declarations) {
        manager()->createResourcesFromDictionary(Dictionary::create(declarations));
        manager()->processResources();
    }
    // Without a real name the key is left out of the declaration altogether, not stored as an
    // empty string.
    static Value image(const std::string& realName = "") {
        Ref<Dictionary> d = Dictionary::create({{"type", "ImageResource"}});
        if (!realName.empty()) d->set("realName", realName);
        return Value(d);
    }
    static Value group(std::initializer_list<Value> members) {
        return Value(Dictionary::create({{"type", "ResourceGroup"}, {"resources", Array::create(members)}}));
    }
    static Value plain() { return Value(Dictionary::create({{"type", "HybridResource"}})); }

    // A PNG of w x h in the bundle.
    void writePng(const std::string& name, uint32_t w = 4, uint32_t h = 4) {
        // Four bytes a pixel, all of value 200: the default 4 x 4 image takes 64 bytes. Widening
        // `w` first keeps the product from wrapping at 32 bits.
        std::vector<uint8_t> pixels(std::size_t(w) * h * 4, 200);
        std::optional<Data> png = ImageDecoder::encodePng(pixels.data(), w, h, true);
        ASSERT_TRUE(png);
        ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath(name), *png));
    }
    // The single byte makes the file exist without being a readable image, which is enough where
    // only its presence counts.
    void touchBundle(const std::string& name) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath(name), std::string("x")));
    }
    // A frame list of format 0 naming one frame of the whole w x h image.
    void writeFrameList(const std::string& name, const std::string& frame, int w = 4, int h = 4) {
        // Zero offsets and an original size equal to the frame's size describe a frame with
        // nothing trimmed off.
        Ref<Dictionary> rect = Dictionary::create({{"x", 0},
                                                   {"y", 0},
                                                   {"width", w},
                                                   {"height", h},
                                                   {"offsetX", 0},
                                                   {"offsetY", 0},
                                                   {"originalWidth", w},
                                                   {"originalHeight", h}});
        Ref<Dictionary> list = Dictionary::create({{"frames", Dictionary::create({{frame, rect}})},
                                                   {"metadata", Dictionary::create({{"format", 0}})}});
        writePlain(bundlePath(name), Value(list));
    }

    // Declared before the context because members are destroyed in reverse order: the surface
    // outlives the context even if TearDown did not release them.
    std::unique_ptr<GLSurface> surface_;
    Ref<GLContext> context_;
};
