#pragma once
// A headless 1024 x 768 window with a director, a running scene and the shared touch dispatcher,
// for tests of touch-driven nodes. Touches are given in view points (origin at the top left), as
// the platform reports them.
#include "foundation/objects/AutoreleasePool.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LayerTestStage {
  public:
    LayerTestStage() {
        std::string error;
        surface_ = GLSurface::createHeadless(1024, 768, &error);
        if (!surface_) {
            error_ = error;
            return;
        }
        EAGLView::setMainSurface(surface_.get());
        AutoreleasePool event;
        // 32-bit colour, so that drawn colours read back exactly.
        view_ = EAGLView::create(surface_.get(), CGRectMake(0, 0, 1024, 768), kEAGLColorFormatRGBA8);
        director()->setOpenGLView(view_);
        scene_ = CCScene::node();
        scene_->onEnter();
    }
    ~LayerTestStage() {
        if (scene_) {
            scene_->onExit();
            scene_->cleanup();
            scene_ = nullptr;
        }
        CCDirector::purgeSharedDirector();
        CCTouchDispatcher::purgeSharedDispatcher();
        CCActionManager::purgeSharedManager();
        CCScheduler::purgeSharedScheduler();
        view_ = nullptr;
        EAGLView::setMainSurface(nullptr);
        surface_.reset();
    }

    bool ready() const { return surface_ != nullptr; }
    const std::string& error() const { return error_; }
    static CCDirector* director() { return CCDirector::sharedDirector(); }
    CCScene* scene() const { return scene_.get(); }
    EAGLView* view() const { return view_.get(); }
    CCTouchDispatcher* dispatcher() const { return CCTouchDispatcher::sharedDispatcher(); }

    // One finger, in view points.
    Ref<UITouch> touch(float x, float y) { return makeRef<UITouch>(view_.get(), CGPointMake(x, y), 0.0); }
    // A touch at a point of the scene (GL coordinates, origin at the bottom left).
    Ref<UITouch> touchAtScene(CGPoint p) { return touch(p.x, 768 - p.y); }
    void moveTo(UITouch* t, CGPoint scenePoint) {
        t->update(UITouchPhase::Moved, CGPointMake(scenePoint.x, 768 - scenePoint.y), 0.0);
    }

    // Touch phases, each one event.
    void began(UITouch* t) { deliver(kCCTouchBegan, t); }
    void moved(UITouch* t) { deliver(kCCTouchMoved, t); }
    void ended(UITouch* t) { deliver(kCCTouchEnded, t); }
    void cancelled(UITouch* t) { deliver(kCCTouchCancelled, t); }

    // Frames of the scheduler (and with it the action manager).
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            AutoreleasePool event;
            CCScheduler::sharedScheduler()->tick(dt);
        }
    }

    // Draws the scene once over black, in the state the director draws in; the frame stays in
    // the view's framebuffer for readPixel.
    void drawFrame() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawOver(scene_.get());
    }
    // Draws `node` over the frame as it stands, in the state the director draws in (what the
    // director draws after the scene, such as the overlay of the platform's stand-ins).
    void drawOver(CCNode* node) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_TEXTURE_2D);
        node->visit();
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    // A pixel of the last frame, from the bottom left.
    ccColor4B pixel(int x, int y) {
        uint8_t rgba[4];
        Screenshot::readPixel(x, y, rgba);
        return ccc4(rgba[0], rgba[1], rgba[2], rgba[3]);
    }

  private:
    void deliver(int phase, UITouch* t) {
        AutoreleasePool event;
        TouchSet set{t};
        switch (phase) {
        case kCCTouchBegan:
            view_->touchesBegan(set, nullptr);
            break;
        case kCCTouchMoved:
            view_->touchesMoved(set, nullptr);
            break;
        case kCCTouchEnded:
            view_->touchesEnded(set, nullptr);
            break;
        default:
            view_->touchesCancelled(set, nullptr);
            break;
        }
    }

    std::unique_ptr<GLSurface> surface_;
    Ref<EAGLView> view_;
    Ref<CCScene> scene_;
    std::string error_;
};

#define SKIP_WITHOUT_STAGE(stage)                                                                            \
    if (!(stage).ready()) GTEST_SKIP() << "no headless GL context: " << (stage).error()
