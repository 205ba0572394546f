/*
 * Shows a left scene and, while a seam is on its way across the screen, a right scene beside it,
 * alternating the neutral scene with the themed ones. update finds the seam's screen x, stores it
 * as the AntiPortal span, chooses the right scene and cuts both scenes to the span at each
 * refresh. Once the span has passed the left edge, passSeam makes the right scene the left one and
 * sets the next seam. The seam's place comes from the nodes given to setRunLayers.
 */
#include "game/gameplay/parallax/ParallaxController.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/parallax/AntiPortal.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxCoverSprite.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/WindowUtils.h"

#include <limits>

namespace pello {

const char* ParallaxController::sceneFileForKey(int key) {
    switch (key) {
    case 1:
        return "Theme0Parallax.plist";
    case 2:
        return "Theme4Parallax.plist";
    case 3:
        return "Theme5Parallax.plist";
    // Serves kNeutralScene and any key without a theme of its own.
    default:
        return "GenericParallax.plist";
    }
}

Ref<ParallaxController> ParallaxController::controller() {
    Ref<ParallaxController> made = makeAutoreleased<ParallaxController>();
    made->init();
    return made;
}

bool ParallaxController::init() {
    // No scene exists yet, so reset finds only nulls and sets the counters; the left scene is
    // chosen after the loop.
    reset();
    for (int key : {1, 2, 3, kNeutralScene}) {
        Ref<Parallax> scene = Parallax::parallaxFromFile(sceneFileForKey(key));
        parallaxes_[std::size_t(key)] = scene;
        addChild(scene.get());
        scene->setVisible(false);
    }
    leftParallax_ = parallaxes_[kNeutralScene].get();
    leftParallax_->setVisible(true);
    leftParallax_->setIsRightParallax(false);
    rightParallax_ = nullptr;
    scheduleUpdate();
    Ref<ParallaxCoverSprite> cover = ParallaxCoverSprite::cover();
    if (cover) {
        cover->setVisible(false);
        // Added after the scenes, so it is drawn over them. It stays hidden until update has a
        // portal to place it on.
        addChild(cover.get());
        coverSprite_ = cover.get();
    }
    return true;
}

Parallax* ParallaxController::parallaxForKey(int key) const {
    return key >= 0 && key <= kThemedScenes ? parallaxes_[std::size_t(key)].get() : nullptr;
}

void ParallaxController::setRunLayers(CCNode* logicLayer, CCNode* worldNode) {
    logicLayer_ = logicLayer;
    worldNode_ = worldNode;
}

void ParallaxController::setSimulatedScale(float scale) {
    simulatedScale_ = scale;
    // Hidden scenes are kept up to date too, so that one is already in place when it becomes
    // visible.
    for (const Ref<Parallax>& scene : parallaxes_)
        if (scene) scene->setSimulatedScale(scale);
}

void ParallaxController::setSimulatedPosition(CGPoint position) {
    simulatedPosition_ = position;
    for (const Ref<Parallax>& scene : parallaxes_)
        if (scene) scene->setSimulatedPosition(position);
}

void ParallaxController::setZoomPoint(CGPoint point) {
    zoomPoint_ = point;
    for (const Ref<Parallax>& scene : parallaxes_)
        if (scene) scene->setZoomPoint(point);
    // Places the seam for the new pivot at once; a step of 0 takes nothing from the refresh timer.
    update(0);
}

void ParallaxController::reset() {
    for (const Ref<Parallax>& scene : parallaxes_)
        if (scene) scene->setVisible(false);
    leftParallax_ = parallaxes_[kNeutralScene].get();
    if (leftParallax_) {
        leftParallax_->setVisible(true);
        leftParallax_->setIsRightParallax(false);
    }
    if (rightParallax_) rightParallax_->setVisible(false);
    rightParallax_ = nullptr;
    nextAntiportalLeft_ = kSeamSpacing * deviceScale;
    lastNonGenericParallax_ = 0;
    // Makes the next update refresh at once.
    timeToNextUpdate_ = 0;
}

float ParallaxController::seamScreenX() const {
    CCNode* logic = logicLayer_.get();
    CCNode* world = worldNode_.get();
    if (!logic || !world) return 0;
    // Goes from the logic layer through world coordinates into the world node's space. The half
    // below makes the seam cross at half the speed of the point it marks: 1200 gives 600.
    const CGPoint inWorld =
        world->convertToNodeSpace(logic->convertToWorldSpace(CGPointMake(nextAntiportalLeft_, 0)));
    return 0.5f * inWorld.x;
}

void ParallaxController::update(float dt) {
    timeToNextUpdate_ -= dt;
    bool refresh = false;
    // The timer is set anew rather than added to, so one long frame causes one refresh and not
    // several.
    if (!(timeToNextUpdate_ > 0)) {
        timeToNextUpdate_ = kRefreshSeconds;
        refresh = true;
    }
    const float windowWidth = Utils::winSize().width;
    float f = seamScreenX();
    if (refresh && f < windowWidth && !rightParallax_) {
        int key = kNeutralScene;
        // After the neutral scene comes the next theme, after a theme the neutral scene. With
        // kThemedScenes at 3 the themes go 1, 2, 3 and then 1 again.
        if (leftParallax_ == parallaxes_[kNeutralScene].get()) {
            lastNonGenericParallax_ += 1;
            if (lastNonGenericParallax_ > kThemedScenes) lastNonGenericParallax_ = 1;
            key = lastNonGenericParallax_;
        }
        rightParallax_ = parallaxes_[std::size_t(key)].get();
        if (rightParallax_) {
            rightParallax_->setIsRightParallax(true);
            rightParallax_->setVisible(true);
        }
    }
    // The tutorial run keeps one background: its seam stays off screen.
    if (!Savegame::sharedSavegame()->showedTutorial()) f = 2 * windowWidth;
    // Halfway between 1 and the zoom, as for a layer of factor 0.5: a zoom of 0.6 gives 0.8. The
    // portal's width, the right scene's reach and the cover all use it, so they stay in
    // proportion.
    const float t = Utils::lerp(1.0f, simulatedScale_, 0.5f);
    AntiPortal::createAntiPortalFrom(f, f + kPortalWidth * deviceScale * t);
    AntiPortal* portal = AntiPortal::getActivePortal();
    if (refresh && portal) {
        if (portal->maxX() < kSwapMargin * deviceScale && rightParallax_) {
            passSeam();
            // passSeam has moved the seam on and cleared rightParallax_, so this pass places the
            // portal and the cover for the new seam. The return keeps the rest of this call from
            // working with the old one.
            update(dt);
            return;
        }
        if (leftParallax_) {
            // Scenes are updated only at refreshes, hence the refresh interval instead of dt. The
            // tiles are recycled first, so that the cut applies to where they now stand.
            leftParallax_->update(kRefreshSeconds);
            leftParallax_->cutToTheRightOfScreenX(portal->minX());
        }
        if (rightParallax_) {
            rightParallax_->update(kRefreshSeconds);
            // The right scene begins before the portal's right edge, by a reach that scales with
            // t.
            rightParallax_->cutToTheLeftOfScreenX(portal->maxX() - kRightSceneReach * deviceScale * t);
        }
    }
    if (coverSprite_ && portal) {
        // Done on every update, not only at refreshes, so the cover moves smoothly with the seam.
        coverSprite_->setPosition(CGPointMake((portal->minX() + portal->maxX()) / 2, 0));
        coverSprite_->setVisible(true);
        coverSprite_->setScale(t);
    }
}

// Needs a right scene, which update checks before the call; it is used below without a test.
void ParallaxController::passSeam() {
    if (leftParallax_) leftParallax_->setVisible(false);
    leftParallax_ = rightParallax_;
    leftParallax_->setIsRightParallax(false);
    // Its tiles were cut on the left while it was the right scene; a cut left in a tile off the
    // screen's left edge would come back into view as the tiles are recycled.
    leftParallax_->cutToTheLeftOfScreenX(-std::numeric_limits<float>::max());
    rightParallax_ = nullptr;
    nextAntiportalLeft_ += kSeamSpacing * deviceScale;
    // Names the theme after the last one shown, not the scene that has just become the left one: 1
    // gives 2, and kThemedScenes wraps to 1. The counter itself moves only when update picks a
    // theme.
    const int theme = lastNonGenericParallax_ + 1 == kThemedScenes + 1 ? 1 : lastNonGenericParallax_ + 1;
    if (themeHandler_) themeHandler_(theme);
    // For the trace of a run: the moment the background changes and the theme it hands on.
    NotificationCenter::defaultCenter()->post(events::parallaxThemeChanged, this,
                                              Dictionary::create({{eventKeys::value, Value(theme)}}));
}

} // namespace pello
