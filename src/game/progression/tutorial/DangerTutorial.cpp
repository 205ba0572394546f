/*
 * Places a red arrow and a fading text label beside a hazard, with a dark strip behind the text
 * when its frame is available. Initialisation picks the arrow's position from the kind of entity,
 * then derives the text position from the arrow and the strip position from the text. After that
 * the per-frame update moves all three vertically, but only for an electrified tile. The entity is
 * followed through a weak reference, which a destruction notification clears, and from then on the
 * warning stays where it is.
 */
#include "game/progression/tutorial/DangerTutorial.h"

#include "foundation/Log.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/lifts/ElectrifiedTile.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

namespace {
// The strip is added one below the text, so the drawing order from back to front is strip 99999,
// text 100000, arrow 100001.
constexpr int kArrowZ = 100001;
constexpr int kTextZ = 100000;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTileArrowOffset = 40;
constexpr float kTextAboveArrow = 60;
} // namespace

Ref<DangerTutorial> DangerTutorial::tutorialWithEntityToFollow(CCNode* entity) {
    Ref<DangerTutorial> tutorial = makeRef<DangerTutorial>();
    tutorial->initWithEntityToFollow(entity);
    return tutorial;
}

DangerTutorial::~DangerTutorial() {
    // The observers registered during initialisation capture this node and must not outlive it.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void DangerTutorial::initWithEntityToFollow(CCNode* entity) {
    float ds = deviceScale;
    entityToFollow_ = entity;
    // A node that is neither a cluster nor a tile is marked at its own position, and a null entity
    // at the origin. For a cluster at (500, 300) with a device scale of 1 the shift is 0.35 * 251
    // = 87.85, which puts the arrow at (412.15, 387.85).
    CGPoint at = entity ? entity->position() : CGPointZero;
    // Above and to the left of a cluster.
    if (dynamic_cast<HazardMother*>(entity))
        at = CGPointMake(at.x - 0.35f * 251 * ds, at.y + 0.35f * 251 * ds);
    else if (auto* tile = dynamic_cast<ElectrifiedTile*>(entity))
        at = CGPointMake(tile->leftBound(), tile->yPosition() - kTileArrowOffset * ds);

    arrow_ = VSZAnimationNode::node();
    auto* image = dynamic_cast<ImageResource*>(
        ResourceManager::sharedResourceManager()->getResource("tutorialArrowsRed"));
    if (image) arrow_->setTexture(image->texture());
    VSZAnimationData* animation =
        VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName("tutorialArrows.vsz");
    if (!image || !animation)
        logLine(LogLevel::Warning,
                "DangerTutorial: the red arrow's %s is missing; the warning shows its text only",
                image ? "animation" : "picture");
    arrow_->setPosition(at);
    if (animation) arrow_->playNewAnimationData(animation);
    // The arrow needs both its texture and its animation to be shown. The node is still added
    // without them, so later code can read its position.
    arrow_->setVisible(image && animation);
    arrow_->setRotation(-135);
    addChild(arrow_, kArrowZ);

    text_ = CCLabelTTF::labelWithString(
        LocalizationManager::sharedLocalizationManager()->textForKey("inGame_danger"),
        CGSizeMake(600 * ds, 70 * ds), TextAlignment::Center, LineBreakMode::WordWrap, "BlairITC-Bold.otf",
        45 * ds);
    // The anchor is the middle of the right edge, so the position below sets where the text box
    // ends and the box extends to the left from there.
    text_->setAnchorPoint(CGPointMake(1, 0.5f));
    text_->setPosition(CGPointMake(at.x + 35 * ds, at.y + 47 * ds));
    text_->setOpacity(0);
    addChild(text_, kTextZ);
    text_->runAction(CCFadeIn::actionWithDuration(kFadeSeconds));

    // A bundle without the frame shows the text without its background.
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("darkFrame.png"))
        textBackground_ = CCSprite::spriteWithSpriteFrameName("darkFrame.png");
    if (textBackground_) {
        CGSize frame = textBackground_->contentSize();
        CGSize label = text_->contentSize();
        // Stretches the frame to the size of the label: a label 600 wide over a frame 300 wide
        // gets a scale of 2. The checks avoid a division by zero for an empty frame.
        if (frame.width > 0) textBackground_->setScaleX(label.width / frame.width);
        if (frame.height > 0) textBackground_->setScaleY(label.height / frame.height);
        // The same anchor and position as the text keep the strip aligned with it at any scale.
        textBackground_->setAnchorPoint(CGPointMake(1, 0.5f));
        textBackground_->setPosition(text_->position());
        textBackground_->setOpacity(0);
        addChild(textBackground_, kTextZ - 1);
        textBackground_->runAction(CCFadeIn::actionWithDuration(kFadeSeconds));
    }

    NotificationCenter* center = NotificationCenter::defaultCenter();
    // Passing the entity as the sender limits both observers to its own destruction, so losing
    // another hazard does not detach this warning.
    for (const char* name : {events::ET_DESTROYED, events::HAZARD_DESTROYED})
        center->addObserver(
            this, name, [this](const Notification&) { entityRemoved(); }, entity);
    scheduleUpdate();
}

// A tile's warning rides with its lift while the arrow is in view; a cluster's stays put.
void DangerTutorial::update(float) {
    // The cast gives null for a cluster and also once the reference has been cleared, so both
    // cases leave at the check below.
    auto* tile = dynamic_cast<ElectrifiedTile*>(entityToFollow_.get());
    RunWorld* run = RunWorld::current();
    if (!tile || !run || !arrow_ || !(arrow_->position().x > run->getLeftBound())) return;
    float ds = deviceScale;
    float arrowY = tile->yPosition() + kTileArrowOffset * ds;
    // Only the height changes. The x set at initialisation is kept, and the text and strip below
    // take one common height so that they stay together.
    arrow_->setPosition(CGPointMake(arrow_->position().x, arrowY));
    if (text_) text_->setPosition(CGPointMake(text_->position().x, arrowY + kTextAboveArrow * ds));
    if (textBackground_)
        textBackground_->setPosition(
            CGPointMake(textBackground_->position().x, arrowY + kTextAboveArrow * ds));
}

} // namespace pello
