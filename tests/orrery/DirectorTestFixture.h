#pragma once
// A display-link director on a real headless GL surface, with the run loop's clock and the
// director's wall clock both driven by hand.
#include "foundation/events/RunLoop.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCFrameDamage.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class DirectorTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 480;

    static GLSurface* surface() {
        static std::unique_ptr<GLSurface> shared = [] {
            std::string error;
            auto s = GLSurface::createHeadless(kWidth, kHeight, &error);
            if (!s) ADD_FAILURE() << error;
            return s;
        }();
        return shared.get();
    }

    void SetUp() override {
        ASSERT_TRUE(surface());
        Device::setCurrent(Device::defaultProfile());
        RunLoop::main()->setClock(&runLoopClock);
        ASSERT_TRUE(CCDirector::setDirectorType(kCCDirectorTypeDisplayLink));
        director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        director->setWallClock([this](CCTimeVal& now) {
            if (clockFails) return false;
            long long micros = std::llround(wallSeconds * 1e6);
            now.tv_sec = int32_t(micros / 1000000);
            now.tv_usec = int32_t(micros % 1000000);
            return true;
        });
        view = EAGLView::create(surface(), CGRectMake(0, 0, kWidth, kHeight));
        ASSERT_TRUE(view);
        director->setOpenGLView(view);
        // These tests follow a frame's steps through one visit a frame; the tests of partial
        // frames turn them on.
        CCFrameDamage::shared().setEnabled(false);
    }

    void TearDown() override {
        if (CCDirector::hasSharedDirector()) {
            director->end();
            CCDirector::purgeSharedDirector();
        }
        view = nullptr;
        RunLoop::main()->clearFrameCallback();
        RunLoop::main()->setClock(nullptr);
        Device::setCurrent(Device::defaultProfile());
    }

    // Advances both clocks by `seconds` in steps of a 240th and turns the run loop each step.
    void runFor(double seconds) {
        const double step = 1.0 / 240;
        for (double t = 0; t < seconds - 1e-9; t += step) {
            runLoopClock.advance(step);
            wallSeconds += step;
            RunLoop::main()->runOnce();
        }
    }

    ManualClock runLoopClock;
    double wallSeconds = 1000;
    bool clockFails = false;
    CCDirectorIOS* director = nullptr;
    Ref<EAGLView> view;
};

// A director test whose scenes fill the animation, sprite-frame and texture caches: they are
// emptied after each test, so that no test sees another's frames.
class DirectorCachesTest : public DirectorTest {
  protected:
    void TearDown() override {
        DirectorTest::TearDown();
        CCAnimationCache::purgeSharedAnimationCache();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
    }
};
