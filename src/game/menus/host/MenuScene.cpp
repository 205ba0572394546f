/*
 * Builds and moves a window-sized menu layer: title, sprite batch, covers, pod, animated figure
 * and top label, laid out from the window size and deviceScale. init has to come first, because it
 * finds the batch node and podOffsetX_ that the later setup calls read. A slide in ends in
 * doTransitionEnded, which runs the subclass hooks; a slide out ends by telling the host scene
 * that this menu has gone. The suit reaches the figure through playerTexture_, which createPlayer
 * fills from the savegame if it is still empty and suitChange replaces when a suit notification
 * arrives.
 */
#include "game/menus/host/MenuScene.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

#include <cmath>

namespace pello {

namespace {
// Rest position of the menu guy before scaling; createPlayer multiplies both by deviceScale and
// then adds podOffsetX_ to x.
constexpr float kMenuGuyX = 215, kMenuGuyY = 238;
} // namespace

MenuScene::~MenuScene() {
    // The block registered in init captured a bare this, so a notification arriving later would
    // call into a destroyed object if the observer stayed.
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (menuGuy_) {
        menuGuy_->stop();
        // Cleared before the node leaves the tree, so a node that something else still holds keeps
        // no pointer back to this layer.
        menuGuy_->setDelegate(nullptr);
        menuGuy_->setVisible(false);
        menuGuy_->removeFromParentAndCleanup(true);
        menuGuy_ = nullptr;
    }
    if (topLabel_) {
        topLabel_->removeFromParentAndCleanup(true);
        topLabel_ = nullptr;
    }
    // The Ref releases the pod after this body has run, and another holder may keep it longer, so
    // its pointer to this layer is cut here.
    if (menuPod_) menuPod_->setDelegate(nullptr);
}

// Returns true even when the sheet is missing: menuBatchNode_ then stays null and addToBatch puts
// sprites on the layer itself. The title is made from titleStr_ right at the start, so a subclass
// has to fill that before calling this.
bool MenuScene::init() {
    setupTitle();
    CGSize win = Utils::winSize();
    CCTexture2D* sheet = resourceTexture("MainMenu");
    Ref<CCSpriteBatchNode> batch = sheet ? CCSpriteBatchNode::batchNodeWithTexture(sheet) : nullptr;
    if (batch) {
        menuBatchNode_ = batch.get();
        addChild(menuBatchNode_, 1);
    }
    menuGuy_ = nullptr;
    // Past a ratio of 1.5 the pod, the menu guy and the label on the pod's plate shift right by a
    // twentieth of the width: 56.8 for a width of 1136. At exactly 1.5 the offset is still 0.
    podOffsetX_ = Utils::winDimensionRatio() > 1.5f ? 0.05f * win.width : 0;
    NotificationCenter::defaultCenter()->addObserver(this, "suitChangeNotification",
                                                     [this](const Notification& n) {
                                                         int suitId = 0;
                                                         // A notification without user info counts as suit 0.
                                                         if (n.userInfo)
                                                             suitId = n.userInfo->intForKey("suitId");
                                                         suitChange(suitId);
                                                     });
    return true;
}

void MenuScene::setupTitle() {
    CGSize win = Utils::winSize();
    Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(
        titleStr_, Manager::sharedManager()->getRealFontName("cooperblackstd.ttf"), 44 * deviceScale);
    // Without a label the menu goes on untitled; init does not fail for it.
    if (!title) return;
    title->setPosition(CGPointMake(0.5f * win.width, 0.8f * win.height));
    addChild(title.get());
}

void MenuScene::onEnter() {
    CCLayer::onEnter();
    // There is no figure before createPlayer has run. onExit mirrors this order and stops the
    // animation before the base class leaves.
    if (menuGuy_) menuGuy_->play();
}

void MenuScene::onExit() {
    if (menuGuy_) menuGuy_->stop();
    CCLayer::onExit();
}

void MenuScene::doTransitionEnded() {
    // The order lets the second hook use what the first has made: MainMenu creates its menu guy in
    // playAnimations and may start the birth animation on it in transitionEnded.
    playAnimations();
    transitionEnded();
}

// Puts the layer one whole window away from the origin and slides it there after the delay. In a
// window 1024 wide, code 1 starts at x = -1024 and code 2 at x = 1024.
void MenuScene::showWithOrientation(int orientation, float delay) {
    CGSize win = Utils::winSize();
    switch (orientation) {
    case 1:
        initialPos_ = CGPointMake(-win.width, 0);
        break;
    case 2:
        initialPos_ = CGPointMake(win.width, 0);
        break;
    case 3:
        initialPos_ = CGPointMake(0, win.height);
        break;
    case 4:
        initialPos_ = CGPointMake(0, -win.height);
        break;
    default:
        break; // the last start stays
    }
    setPosition(initialPos_);
    finalPos_ = CGPointZero;
    // The hooks are the last step of the sequence, so they run with the layer at rest, about delay
    // plus kSlideDuration seconds after this call.
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(delay).get(),
                                   CCMoveTo::actionWithDuration(kSlideDuration, finalPos_).get(),
                                   CCCallBlock::actionWithBlock([this] { doTransitionEnded(); }).get()})
                  .get());
}

// Moves on in the direction of the slide in with the same code: code 1 enters from the left and
// leaves to the right. A menu going out and one coming in under one code therefore travel the same
// way. The slide starts wherever the layer stands, as no position is set first.
void MenuScene::hideWithOrientation(int orientation, float delay) {
    CGSize win = Utils::winSize();
    switch (orientation) {
    case 1:
        finalPos_ = CGPointMake(win.width, 0);
        break;
    case 2:
        finalPos_ = CGPointMake(-win.width, 0);
        break;
    case 3:
        finalPos_ = CGPointMake(0, -win.height);
        break;
    case 4:
        finalPos_ = CGPointMake(0, win.height);
        break;
    default:
        break; // the last end stays
    }
    // The sound comes after the delay, so it starts with the movement and not with the call. The
    // host hears of the end only once the layer has reached finalPos_.
    runAction(CCSequence::actions(
                  {CCDelayTime::actionWithDuration(delay).get(),
                   CCCallBlock::actionWithBlock([this] { playTransitionSound(); }).get(),
                   CCMoveTo::actionWithDuration(kSlideDuration, finalPos_).get(),
                   CCCallBlock::actionWithBlock([this] { notifyHideCompleteToMenuMaster(); }).get()})
                  .get());
}

void MenuScene::playTransitionSound() {
    MenuSound::play("menuTransition", 0.5f);
}

void MenuScene::notifyHideCompleteToMenuMaster() {
    // When the menu master is null or of another class the cast gives null and nobody is told.
    if (auto* host = dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster()))
        host->hideComplete(this);
}

CCTexture2D* MenuScene::resourceTexture(const std::string& name) {
    Resource* resource = ResourceManager::sharedResourceManager()->getResource(name);
    // A null resource and one of another kind both fail this cast, so both are logged and give
    // null, which callers must allow for.
    auto* image = dynamic_cast<ImageResource*>(resource);
    if (!image) {
        logLine(LogLevel::Warning, "%s",
                std::string("MenuScene: no image resource \"" + name + "\"").c_str());
        return nullptr;
    }
    if (!image->isLoaded()) image->load();
    return image->texture();
}

CCTexture2D* MenuScene::menuSuitTexture(int suitId) {
    std::string name = Utils::menuSuitTextureNameFromSuitId(suitId);
    // An empty name gives null quietly, without the warning resourceTexture would log.
    if (name.empty()) return nullptr;
    return resourceTexture(name);
}

// Call it only while menuGuy_ is null, as MainMenu does: a second call would replace the pointer
// while the earlier node stayed a child. A missing animation leaves menuGuy_ null, so users of the
// pointer test it, and a later call can try again.
void MenuScene::createPlayer() {
    Ref<VSZAnimationNode> guy =
        VSZAnimationNode::vszAnimationNodeWithAnimationName(Utils::sharedResourcePath("birth.vsz"));
    if (!guy) {
        logLine(LogLevel::Warning, "MenuScene: the animation \"birth.vsz\" is missing; no menu guy");

        return;
    }
    menuGuy_ = guy.get();
    addChild(menuGuy_, 0);
    // A suitChange that came before the figure existed has already set the texture, and that one
    // is kept; otherwise the saved suit decides.
    if (!playerTexture_) playerTexture_ = menuSuitTexture(Savegame::sharedSavegame()->suitId());
    menuGuy_->setTexture(playerTexture_);
    menuGuy_->setDelegate(this);
    // With deviceScale 2 and no pod offset this is (430, 476).
    menuGuyPosition_ = CGPointMake(kMenuGuyX * deviceScale + podOffsetX_, kMenuGuyY * deviceScale);
    menuGuy_->setPosition(menuGuyPosition_);
    menuGuy_->play();
}

void MenuScene::playOnMenuGuy(const std::string& animationName) {
    if (!menuGuy_) return;
    VSZAnimationData* data = VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(
        Utils::sharedResourcePath(animationName));
    // Returns before touching the node, so a missing file leaves the current animation as it is.
    if (!data) {
        logLine(LogLevel::Warning, "%s",
                std::string("MenuScene: the animation \"" + animationName + "\" is missing").c_str());
        return;
    }
    menuGuy_->playNewAnimationData(data);
}

// Callers need no null check, but the empty sprite may have no size, which is why setupMenuWithPod
// and MainMenu::createLogo test a width before dividing by it.
Ref<CCSprite> MenuScene::frameSprite(const std::string& frameName) {
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName)) {
        logLine(LogLevel::Warning, "%s",
                std::string("MenuScene: the frame \"" + frameName + "\" is missing").c_str());
        Ref<CCSprite> empty = CCSprite::sprite();
        return empty;
    }
    return CCSprite::spriteWithSpriteFrameName(frameName);
}

void MenuScene::setupMenuWithPod(bool pod, bool arms, bool hologram, bool flipX) {
    CGSize win = Utils::winSize();
    // Mind the order of the flags: this method takes arms before hologram and setupPodWithHologram
    // the reverse, and a swap of two bools would compile.
    if (pod) setupPodWithHologram(hologram, arms);
    // The frame names run against the places: the art called Bottom hangs from the window's top
    // edge, and the art called Top stands on its bottom edge.
    Ref<CCSprite> top = frameSprite("MainMenuCoverBottom.png");
    top->setAnchorPoint(CGPointMake(0, 1));
    top->setPosition(CGPointMake(0, win.height));
    top->setFlipX(flipX);
    Ref<CCSprite> bottom = frameSprite("MainMenuCoverTop.png");
    bottom->setAnchorPoint(CGPointZero);
    bottom->setPosition(CGPointZero);
    bottom->setFlipX(flipX);
    if (BackgroundResource::isTallScreen() && top->contentSize().width > 0) {
        // Whole repeats of the art where they reach the right edge; stretched where they do not.
        float factor = std::floor(win.width / top->contentSize().width);
        // The floor stays only when the art divides the window exactly: art 568 wide in a window
        // of 1136 gives 2. Art 500 wide also floors to 2 but covers just 1000, so the factor
        // becomes 2.272. Art wider than the window floors to 0 and is shrunk to fit.
        if (factor * top->contentSize().width < win.width) factor = win.width / top->contentSize().width;
        top->setScaleX(factor);
        bottom->setScaleX(factor);
    } else if (top->contentSize().width > 0 && top->contentSize().width < win.width) {
        // The sheet's pages cap the art's width a little under the widest window: the covers
        // still reach both edges.
        top->setScaleX(win.width / top->contentSize().width);
        // The bottom cover takes the factor found from the top cover's width, so it reaches the
        // right edge only if both have the same width.
        bottom->setScaleX(win.width / top->contentSize().width);
    }
    // The covers go in through virtual methods, so a subclass can decide where they are drawn.
    addTopCover(top.get());
    addBottomCover(bottom.get());
}

// Inside the batch z orders the sprites among themselves, from -1 for the pod's back to 9 for the
// covers. The fallback drops z and uses 1, the batch's own z in the layer.
void MenuScene::addToBatch(CCSprite* sprite, int z) {
    // A sprite of another texture (a frame the sheet lacks) cannot join the batch: it is drawn
    // on its own above the batch's layer instead.
    if (menuBatchNode_ && sprite->texture() && sprite->texture() == menuBatchNode_->texture())
        menuBatchNode_->addChild(sprite, z);
    else
        addChild(sprite, 1);
}

void MenuScene::addTopCover(CCSprite* cover) {
    addToBatch(cover, 9);
}

void MenuScene::addBottomCover(CCSprite* cover) {
    addToBatch(cover, 9);
}

// Stacks the pod by z: -1 for the back of the lower shell, 1 for the hologram, 2 for shells and
// arms, 3 for the lights and 4 for the sprite on the dome. Each x starts from x0, so the pod moves
// as a whole with podOffsetX_.
void MenuScene::setupPodWithHologram(bool hologram, bool arms) {
    const float ds = deviceScale;
    const float x0 = podOffsetX_;
    // Parts near the dome get their height through backgroundYToLocal, while the lower ones scale
    // it up from the window's bottom. The distance between the two groups is therefore measured
    // below as span.
    auto Y = [](float v) { return Utils::backgroundYToLocal(v, 0); };
    auto add = [this](const std::string& frame, CGPoint anchor, CGPoint position, int z) {
        Ref<CCSprite> sprite = frameSprite(frame);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        addToBatch(sprite.get(), z);
        return sprite;
    };
    Ref<CCSprite> top = add("MainMenuPodTop.png", CGPointMake(0, 1), CGPointMake(x0, Y(706)), 2);
    Ref<CCSprite> bottom =
        add("MainMenuPodBottom.png", CGPointMake(0, 0), CGPointMake(x0 + 35 * ds, 116 * ds), 2);
    CGPoint bp = bottom->position();
    CGSize bs = bottom->contentSize();
    // Centred on the lower shell but 4 units to the left, and starting 5 units under its top edge
    // so that the two overlap. With ds 1 and a shell 90 high, y is 116 + 90 - 5 = 201.
    add("MainMenuPodBottomBack.png", CGPointMake(0.5f, 0),
        CGPointMake(bp.x + bs.width / 2 - 4 * ds, bp.y + bs.height - 5 * ds), -1);
    // From the top edge of the dome to the lower edge of the bottom shell, as their anchors lie
    // there.
    float span = std::floor(top->position().y - bottom->position().y);
    if (hologram) {
        Ref<CCSprite> holo =
            add("MainMenuPodHologram.png", CGPointMake(0, 1), CGPointMake(x0 + 99 * ds, Y(688)), 1);
        if (holo->contentSize().height > 0) {
            // Stretches the art to the span: 50 high with a span of 500 gives a factor of 10. The
            // width always comes out at 230 units.
            holo->setScaleY(span / holo->contentSize().height);
            holo->setScaleX(230 * ds / holo->contentSize().width);
        }
        for (float x : {90.0f, 318.0f}) {
            Ref<CCSprite> side =
                add("MainMenuPodHologramSide.png", CGPointMake(0, 1), CGPointMake(x0 + x * ds, Y(726)), 1);
            if (side->contentSize().height > 0) side->setScaleY(span / side->contentSize().height);
        }
    }
    if (arms) {
        // One piece of art serves both arms. The right one hangs from its left corner at 270, the
        // mirrored one from its right corner at 160, so both reach outward.
        add("MainMenuPodArm1.png", CGPointMake(0, 1), CGPointMake(x0 + 270 * ds, 312 * ds), 2);
        Ref<CCSprite> left =
            add("MainMenuPodArm1.png", CGPointMake(1, 1), CGPointMake(x0 + 160 * ds, 312 * ds), 2);
        left->setFlipX(true);
    }
    if (hologram) {
        for (CGPoint at : {CGPointMake(x0 + 213 * ds, Y(635)), CGPointMake(x0 + 213 * ds, 235 * ds)}) {
            add("MainMenuPodHologramLight.png", CGPointMake(0.5f, 0.5f), at, 3);
            add("MainMenuLightSprite.png", CGPointMake(0.5f, 0.5f), at, 3);
        }
    }
    add("MainMenuPodTopSprite.png", CGPointMake(0.5f, 0.5f), CGPointMake(x0 + 217 * ds, Y(658)), 4);
}

int MenuScene::getNumberOfClones() const {
    return Savegame::sharedSavegame()->cloneCount();
}
int MenuScene::getPlayerLevel() const {
    return Savegame::sharedSavegame()->playerLevel();
}

std::string MenuScene::text(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}

std::string MenuScene::textWithNumber(const std::string& key, int number) {
    return TextTemplate::fill(text(key), {Utils::sharedUtils()->formattedNumberStringFromInt(number)});
}

void MenuScene::replaceTopLabel(const std::string& labelText, float size, CGPoint anchor, CGPoint position) {
    // The old label goes before the new one is made, so if none can be created topLabel_ is null
    // and does not point at a removed node.
    if (topLabel_) {
        topLabel_->removeFromParentAndCleanup(true);
        topLabel_ = nullptr;
    }
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        labelText, Manager::sharedManager()->getRealFontName("BlairITC-Bold.otf"), size);
    if (!label) return;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    topLabel_ = label.get();
    addChild(topLabel_, 9);
}

void MenuScene::placeTopLabelOnPodPlate() {
    if (!topLabel_) return;
    // On the pod dome's light plate, in ink: above the dome the label was cut by its rim on phones.
    CGSize win = Utils::winSize();
    topLabel_->setColor(ccc3(0x2B, 0x1D, 0x3A));
    // The callers anchor the label at the middle of its left side, so half its width is taken off
    // to centre it on 215: a label 100 wide starts at 165 with ds 1 and no offset. The width
    // depends on the text, so this has to follow replaceTopLabel.
    topLabel_->setPosition(CGPointMake(215 * deviceScale + podOffsetX_ - topLabel_->contentSize().width / 2,
                                       win.height - 105 * deviceScale));
}

void MenuScene::setupTopLabelAsCloneCount() {
    // Counts one above the stored number: a save with 0 clones shows 1.
    std::string t = textWithNumber("mainMenu_clone", getNumberOfClones() + 1);
    replaceTopLabel(t, 18 * deviceScale, CGPointMake(0, 0.5f), CGPointZero);
    placeTopLabelOnPodPlate();
}

void MenuScene::setupTopLabelAsPlayerLevel() {
    replaceTopLabel(textWithNumber("consumablesMenu_levelFormat", getPlayerLevel()), 18 * deviceScale,
                    CGPointMake(0, 0.5f), CGPointZero);
    placeTopLabelOnPodPlate();
}

// Shows the level after the current one in larger type, hung by its top centre. It does not go on
// the pod's plate and so does not get the ink colour either.
void MenuScene::setupTopLabelAsLevelUpLevel() {
    CGSize win = Utils::winSize();
    replaceTopLabel(textWithNumber("consumablesMenu_levelFormat", getPlayerLevel() + 1), 22 * deviceScale,
                    CGPointMake(0.5f, 1), CGPointMake(230 * deviceScale, win.height - 120 * deviceScale));
}

void MenuScene::createPodScanner() {
    Ref<VSZAnimationNode> pod =
        VSZAnimationNode::vszAnimationNodeWithAnimationName(Utils::sharedResourcePath("scanMachine.vsz"));
    if (!pod) return;
    // Holds a reference of its own besides the child list, unlike menuGuy_ and topLabel_. Nothing
    // here starts the animation.
    menuPod_ = pod;
    pod->setTexture(resourceTexture("Pod"));
    pod->setDelegate(this);
    pod->setPosition(CGPointMake(215 * deviceScale, 258 * deviceScale));
    addChild(pod.get(), 8);
}

void MenuScene::suitChange(int suitId) {
    // The old texture is read from the menu guy, so it has to leave the cache before setTexture
    // puts the new one in its place. Without a menu guy only playerTexture_ changes, and
    // createPlayer picks it up later.
    if (menuGuy_ && menuGuy_->texture())
        CCTextureCache::sharedTextureCache()->removeTexture(menuGuy_->texture());
    playerTexture_ = menuSuitTexture(suitId);
    if (menuGuy_) menuGuy_->setTexture(playerTexture_);
}

} // namespace pello
