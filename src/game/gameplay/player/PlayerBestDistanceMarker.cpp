// The runner (continued): the marker that shows the player's best distance ahead in the course.
#include "foundation/Log.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/player/CoinCustomQueryCallback.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"

#include <cmath>

namespace pello {

namespace {
// Puts a box, a robot, a line and a text label in the run's front layer at the x of the saved best
// distance. The step method compares that x with the runner on each call: it creates the group
// when the spot comes near, refreshes it while it exists and removes it once the runner is well
// past. bestDistanceMarker_ stands for the whole group, since it is set only after both other
// sprites were found; the label alone may be null.
constexpr const char* kOwner = "Player";

// The sprite of a frame of a loaded sheet; none (logged) when no sheet has that frame.
Ref<CCSprite> spriteOfFrame(const char* name) {
    // The null result lets createBestDistanceMarker give up on the whole group before anything has
    // been added to the layer.
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        logLine(LogLevel::Warning, "%s: no sprite frame \"%s\"; left out", kOwner, name);
        return nullptr;
    }
    return CCSprite::spriteWithSpriteFrameName(name);
}
constexpr float kMarkerTopMargin = 50.0f;
constexpr float kCreateAheadPixels = 2000.0f;
constexpr float kRemoveBehindPixels = 1000.0f;
constexpr float kLabelSize = 28.0f;

// Takes the member by reference so that the sprite leaves its parent and the runner's own hold on
// it is dropped together; an empty reference is accepted.
void removeSprite(Ref<CCSprite>& sprite) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}
} // namespace

// With deviceScale 1 and a best of 100 units, bx is 4300: the marker is created once the left
// bound passes 2300 and destroyed once the runner's x passes 5300. A best distance of zero creates
// nothing, and neither does a run before the tutorial has been shown.
void Player::bestDistanceMarkerStep() {
    Savegame* savegame = Savegame::sharedSavegame();
    float best = float(savegame->bestDistance());
    float bx = std::trunc(best * unitPixels());
    float left = PhysicsObject::getLeftBound();
    if (!bestDistanceMarker_ && !bestMarkerUnavailable_ && bx != 0 && bx > left &&
        bx - kCreateAheadPixels * deviceScale < left && savegame->showedTutorial()) {
        createBestDistanceMarker();
    } else if (bestDistanceMarker_ && bx != 0) {
        if (best * unitPixels() + kRemoveBehindPixels * deviceScale < position().x)
            destroyBestDistanceMarker();
        else
            updateBestDistanceMarker();
    } else if (bestDistanceMarker_) {
        updateBestDistanceMarker();
    }
}

// Without a front layer it returns and leaves bestMarkerUnavailable_ alone, so the next step tries
// again. A missing frame sets that flag, which stops the step from retrying and logging on every
// call.
void Player::createBestDistanceMarker() {
    RunWorld* layer = run();
    ChildLayer* front = layer ? layer->frontLayer() : nullptr;
    if (!front) return;
    float best = float(Savegame::sharedSavegame()->bestDistance());
    CGSize window = Utils::winSize();
    Ref<CCSprite> marker = spriteOfFrame("BestBox.png");
    Ref<CCSprite> character = spriteOfFrame("BestBoxRobot.png");
    Ref<CCSprite> line = spriteOfFrame("BestLine.png");
    if (!marker || !character || !line) {
        bestMarkerUnavailable_ = true; // the sheet is missing (logged): no marker in this run
        return;
    }
    marker->setPosition(CGPointMake(best * unitPixels(), window.height - kMarkerTopMargin * deviceScale));
    marker->setVisible(true);
    marker->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    CGPoint at = marker->position();
    CGSize markerSize = marker->contentSize();
    character->setAnchorPoint(CGPointMake(0, 0.5f));
    character->setPosition(
        CGPointMake(at.x + 0.55f * markerSize.width, at.y - 0.3f * character->contentSize().height));
    line->setAnchorPoint(CGPointMake(0.5f, 1));
    line->setPosition(CGPointMake(at.x, at.y - 0.4f * markerSize.height));
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        LocalizationManager::sharedLocalizationManager()->textForKey("inGame_best"), "BlairITC-Bold.otf",
        kLabelSize * deviceScale);
    front->addChild(marker.get(), kBestMarkerZ);
    front->addChild(character.get(), kBestMarkerZ);
    front->addChild(line.get(), kBestMarkerZ);
    if (label) {
        label->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        label->setPosition(CGPointMake(line->position().x, at.y));
        front->addChild(label.get(), kBestMarkerZ);
    }
    // The members are set last, so the step never sees a half-built group.
    bestDistanceMarker_ = marker;
    bestDistanceCharacter_ = character;
    bestDistanceLine_ = line;
    bestLabel_ = label;
}

void Player::updateBestDistanceMarker() {
    if (!bestDistanceMarker_) return;
    RunWorld* layer = run();
    float zoom = layer ? layer->zoomFactor() : 1.0f;
    float zoomY = layer ? layer->zoomFactorY() : 1.0f;
    // The inverse of the zoom keeps the drawn size steady: at zoom 0.5 the scale is 2. A zoom of
    // zero falls back to 1 to avoid the division.
    float scale = zoom != 0.0f ? 1.0f / zoom : 1.0f;
    CGSize window = Utils::winSize();
    bestDistanceMarker_->setScale(scale);
    bestDistanceCharacter_->setScale(scale);
    bestDistanceLine_->setScale(scale);
    if (bestLabel_) bestLabel_->setScale(scale);
    // Dividing by the vertical zoom holds the marker at the same distance from the top of the
    // window: for a height of 640, deviceScale 1 and zoomY 0.5, y is 590 / 0.5 = 1180. The x stays
    // as it was set at creation.
    float y = (window.height - kMarkerTopMargin * deviceScale) / (zoomY != 0.0f ? zoomY : 1.0f);
    bestDistanceMarker_->setPosition(CGPointMake(bestDistanceMarker_->position().x, y));
    bestDistanceCharacter_->setPosition(CGPointMake(bestDistanceCharacter_->position().x,
                                                    y - 0.3f * bestDistanceCharacter_->contentSize().height));
    bestDistanceLine_->setPosition(
        CGPointMake(bestDistanceLine_->position().x, y - 0.4f * bestDistanceMarker_->contentSize().height));
    if (bestLabel_) bestLabel_->setPosition(CGPointMake(bestDistanceLine_->position().x, y));
}

void Player::destroyBestDistanceMarker() {
    if (!bestDistanceMarker_) return;
    removeSprite(bestDistanceMarker_);
    removeSprite(bestDistanceCharacter_);
    removeSprite(bestDistanceLine_);
    if (bestLabel_) bestLabel_->removeFromParentAndCleanup(true);
    bestLabel_ = nullptr;
}

} // namespace pello
