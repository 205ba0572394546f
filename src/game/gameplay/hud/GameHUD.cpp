/*
 * Builds the display laid over a run and passes the player's pause and restart on to that run. The
 * constructor makes the nodes, but the frame sprites wait in a list until binding puts them in the
 * batch node; unbinding takes them out again, so one HUD can serve several runs. Hazard warnings
 * move between a list of current ones and a small stock kept for reuse. Missing art or a missing
 * font leaves a null pointer, which the later steps check for.
 */
#include "game/gameplay/hud/GameHUD.h"

#include "foundation/Log.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/hud/HazardWarning.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/SkillProtocols.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/UISound.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/nodes/DelegateToLayerMenu.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/ccSelector.h"
#include "orrery/text/CCLabelBMFont.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr const char* kFrame = "HudFrame.png";
constexpr const char* kCoinIcon = "HudStatsCoin.png";
constexpr const char* kSkillFrame = "HudFramePowers.png";
constexpr const char* kPauseButton = "HudPauseButton";
constexpr const char* kUnit = "M";
constexpr const char* kMeasureText = "100.000";
constexpr float kSkillIconScale = 0.35f;
constexpr float kUnitScale = 0.9f;
// The HUD's numbers in the brand orange.
constexpr ccColor3B kTextColour{243, 109, 0};
constexpr unsigned kSpriteCapacity = 8;
// The pause button sits on the frame.
constexpr int kButtonSpriteZ = 1;
} // namespace

Ref<GameHUD> GameHUD::node() {
    return makeAutoreleased<GameHUD>();
}

std::string GameHUD::fontFile() {
    std::string name = std::string(kFontBase) + "_22";
    CustomBundle* bundle = ResourceManager::sharedResourceManager()->customBundle();
    // Without a shared bundle, a temporary one made for the device suffix works out the name, so
    // the font still gets a name for this device.
    std::string processed = bundle ? bundle->processResourceName(name)
                                   : CustomBundle(CustomBundle::deviceSuffix()).processResourceName(name);
    return processed + ".fnt";
}

Ref<CCSprite> GameHUD::spriteOfFrame(const std::string& frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (frame) return CCSprite::spriteWithSpriteFrame(frame);
    logLine(LogLevel::Warning, "GameHUD: no sprite frame \"%s\"; the HUD goes without it", frameName.c_str());
    return nullptr;
}

// The pointer returned is borrowed: the HUD holds the label as its child. It is null when the font
// is missing, so callers test it before use.
CCLabelBMFont* GameHUD::addLabel(const std::string& text, CGPoint anchor, CGPoint position) {
    Ref<CCLabelBMFont> label = CCLabelBMFont::labelWithString(kMeasureText, fontFile());
    if (!label) {
        logLine(LogLevel::Warning, "GameHUD: the font %s is missing; the HUD shows no numbers",
                fontFile().c_str());
        return nullptr;
    }
    label->setString(text);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(kTextColour);
    addChild(label.get(), kLabelZ);
    return label.get();
}

GameHUD::GameHUD() {
    CGSize win = Utils::winSize();
    const float W = win.width, H = win.height, d = deviceScale;

    menu_ = DelegateToLayerMenu::menuWithNothing();
    menu_->setAnchorPoint(CGPointZero);
    menu_->setPosition(CGPointZero);
    // The menu stays hidden, and its button disabled, until bindToLevel.
    menu_->setVisible(false);
    addChild(menu_.get(), kMenuZ);

    Ref<CCSprite> frame = spriteOfFrame(kFrame);
    if (frame) {
        // The batch takes the frame's texture, so the sprites added to it later are expected to
        // come from the same sheet.
        batchNode_ = CCSpriteBatchNode::batchNodeWithTexture(frame->texture(), kSpriteCapacity);
        addChild(batchNode_.get(), 0);
        frame->setAnchorPoint(CGPointMake(1, 1));
        frame->setPosition(CGPointMake(W, H));
        sprites_.push_back(frame);
        pauseFrame_ = frame.get();
    }
    // Without the frame the size is zero, and the layout below still works, measured from the
    // screen corner alone.
    CGSize F = pauseFrame_ ? pauseFrame_->contentSize() : CGSizeZero;

    // Anchored at its bottom right, so the number grows to the left as it gets longer. With W 480,
    // a frame 100 wide and d 1, its right edge stays at 480 - 40 - 27 = 413.
    coinsLabelBM_ =
        addLabel("0", CGPointMake(1, 0), CGPointMake(W - 0.4f * F.width - 27 * d, H - 0.5f * F.height));
    if (Ref<CCSprite> coin = spriteOfFrame(kCoinIcon)) {
        coin->setAnchorPoint(CGPointMake(1, 0));
        coin->setPosition(CGPointMake(W - 0.4f * F.width, H - 0.5f * F.height - 2 * d));
        sprites_.push_back(coin);
    }
    // Added at zero first, because its y depends on its own height. With H 320, a frame 60 high, d
    // 1 and a label 20 high, y is 320 - 30 - 5 - 20 + 2 = 267.
    distanceLabelBM_ = addLabel("0", CGPointMake(1, 0), CGPointZero);
    if (distanceLabelBM_) {
        float y = H - 0.5f * F.height - std::floor(5 * d) - distanceLabelBM_->contentSize().height + 2 * d;
        distanceLabelBM_->setPosition(CGPointMake(W - 0.4f * F.width - 27 * d, y));
        unitLabel_ = addLabel(kUnit, CGPointMake(1, 0), CGPointMake(W - 0.39f * F.width, y + 2 * d));
        if (unitLabel_) unitLabel_->setScale(kUnitScale);
    }

    // The point and size describe the button's area, which is set apart from its picture:
    // setSprite pins the picture to the top-right corner.
    pauseButton_ = createButton(kPauseButtonTag, CGPointMake(W - 200 * d, H), F);
    createSkillDisplayer();
}

GameHUD::~GameHUD() {
    warnings_.clear();
    spareWarnings_.clear();
}

// The menu holds the button, so the returned pointer is borrowed. The picture is the pause
// button's whatever tag is passed, so a second kind of button would need its own base name here.
ExternalSpriteButtonMenuItem* GameHUD::createButton(int tag, CGPoint point, CGSize size) {
    Ref<ExternalSpriteButtonMenuItem> button = ExternalSpriteButtonMenuItem::externalSpriteButtonMI(
        nullptr, this,
        ObjectSelector(this, "buttonClicked:", [this](Object* sender) { buttonClicked(sender); }));
    button->setTag(tag);
    setSprite(kPauseButton, CGPointMake(Utils::winSize().width, Utils::winSize().height), CGPointMake(1, 1),
              button.get());
    button->setTopLeft(point, size);
    button->setDrawArea(false);
    button->setIsEnabled(false);
    menu_->addChild(button.get(), 0, tag);
    return button.get();
}

void GameHUD::setSprite(const std::string& baseName, CGPoint point, CGPoint anchor,
                        ExternalSpriteButtonMenuItem* button) {
    Ref<CCSprite> normal = spriteOfFrame(baseName + ".png");
    // The button then has no picture from here; bindToLevel checks for a null sprite before adding
    // it to the batch.
    if (!normal) return;
    normal->setAnchorPoint(anchor);
    normal->setPosition(point);
    button->initWithSprite(
        normal.get(), this,
        ObjectSelector(this, "buttonClicked:", [this](Object* sender) { buttonClicked(sender); }), {});
    std::string highlight = baseName + "HL.png";
    // The highlight is optional, so the cache is asked directly: going through spriteOfFrame would
    // log a warning when there is none.
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(highlight)) {
        Ref<CCSprite> lit = CCSprite::spriteWithSpriteFrameName(highlight);
        lit->setAnchorPoint(anchor);
        lit->setPosition(point);
        button->setHlSprite(lit.get());
    }
}

// Run after the pause frame is made, since its width decides where the skill frame goes: right
// edge against the pause frame's left edge. Without an active skill or an icon name nothing is
// shown, and both sprites must exist before either is kept, so there is never an empty frame or a
// bare icon.
void GameHUD::createSkillDisplayer() {
    SkillInterface* skill = SkillsManagerInterface::activeSkill();
    std::string icon = skill ? skill->getIconFilename() : std::string();
    if (icon.empty()) return;
    Ref<CCSprite> frame = spriteOfFrame(kSkillFrame);
    Ref<CCSprite> picture = spriteOfFrame(icon);
    if (!frame || !picture) return;
    CGSize win = Utils::winSize();
    float frameWidth = pauseFrame_ ? pauseFrame_->contentSize().width : 0.0f;
    frame->setAnchorPoint(CGPointMake(1, 1));
    frame->setPosition(CGPointMake(win.width - frameWidth, win.height));
    sprites_.push_back(frame);
    skillFrame_ = frame.get();
    picture->setScale(kSkillIconScale);
    picture->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    CGSize size = frame->contentSize();
    // The frame hangs from its top-right corner, so its middle is half a size to the left and
    // down. A frame of 80 by 60 at (380, 320) puts the icon at (340, 290).
    picture->setPosition(
        CGPointMake(frame->position().x - 0.5f * size.width, frame->position().y - 0.5f * size.height));
    addChild(picture.get(), 0);
    skillIcon_ = picture.get();
}

// The parent checks let this run again without an unbind between: a sprite already in a batch is
// skipped, where adding it twice would break the node tree.
void GameHUD::bindToLevel(RunWorld* run) {
    run_ = run;
    // The cast gives null when the stage is not a layer, and the menu is then given no layer, as
    // in unbind.
    menu_->setLayer(run ? dynamic_cast<CCLayer*>(run->stage()) : nullptr);
    menu_->setVisible(true);
    if (batchNode_ && pauseButton_) {
        CCSprite* normal = pauseButton_->normalSprite();
        CCSprite* lit = pauseButton_->hlSprite();
        if (normal && !normal->parent()) batchNode_->addChild(normal, kButtonSpriteZ);
        if (lit && lit != normal && !lit->parent()) batchNode_->addChild(lit, kButtonSpriteZ);
    }
    if (pauseButton_) {
        pauseButton_->setIsEnabled(true);
        pauseButton_->setDrawArea(false);
        pauseButton_->updateSpriteVisibility();
    }
    if (batchNode_)
        for (const Ref<CCSprite>& sprite : sprites_)
            if (!sprite->parent()) batchNode_->addChild(sprite.get());
    warnings_.clear();
}

// The batch lets go of its sprites, but sprites_ still holds the frame sprites for the next
// bindToLevel. The labels and the skill icon are children of the HUD itself, so they stay where
// they are.
void GameHUD::unbind() {
    removeAllWarnings();
    menu_->setLayer(nullptr);
    menu_->setVisible(false);
    if (batchNode_) batchNode_->removeAllChildrenWithCleanup(true);
    stopAllActions();
    unscheduleAllSelectors();
    run_ = nullptr;
}

std::string GameHUD::coinsText() const {
    return coinsLabelBM_ ? coinsLabelBM_->string() : std::string();
}

std::string GameHUD::distanceText() const {
    return distanceLabelBM_ ? distanceLabelBM_->string() : std::string();
}

void GameHUD::setCoins(int coins) {
    if (coinsLabelBM_) coinsLabelBM_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(coins));
}

void GameHUD::updateCoins() {
    RunWorld* run = run_.get();
    RunnerInterface* runner = run ? run->runner() : nullptr;
    if (runner) setCoins(runner->numCoins());
}

void GameHUD::setDistance(float distance) {
    if (!distanceLabelBM_) return;
    // Shown without its sign; a distance past the whole numbers' range shows the largest one.
    double whole = std::min(std::fabs(double(distance)), 2147483647.0);
    // std::min returns its first argument when the comparison involves NaN, so a NaN gets past the
    // cap and is caught here, before a cast to int that would be undefined. A distance of -12.7
    // shows as 12.
    if (std::isnan(whole)) whole = 0;
    distanceLabelBM_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(int(whole)));
}

// Prefers a spare warning to a new one. Either way it is then held twice, by warnings_ and as a
// child of the HUD.
void GameHUD::warnAboutHazard(PhysicsObject* marker) {
    if (!marker) return;
    Ref<HazardWarning> warning;
    // One off the screen that nothing else holds any more (its fade's action manager entry goes
    // at the end of the frame it ended in) starts again as a new one would.
    for (auto it = spareWarnings_.begin(); it != spareWarnings_.end(); ++it)
        if (!(*it)->parent() && (*it)->retainCount() == 1) {
            warning = std::move(*it);
            // Erasing invalidates the iterator, so the loop must end right after it.
            spareWarnings_.erase(it);
            break;
        }
    if (warning)
        warning->initWithHazard(marker);
    else
        warning = HazardWarning::warningWithHazard(marker);
    warnings_.push_back(warning);
    addChild(warning.get(), 0);
}

namespace {
// More than ever show at once.
constexpr std::size_t kMostSpareWarnings = 4;
} // namespace

// Changes only the lists and does not take the node off the screen. A warning put among the spares
// while it still has a parent is passed over by warnAboutHazard until it has none. Once the stock
// is full, the HUD's list simply lets go of it. A warning not in the list is ignored, so a second
// call does no harm.
void GameHUD::removeWarning(HazardWarning* warning) {
    auto it = std::find_if(warnings_.begin(), warnings_.end(),
                           [warning](const Ref<HazardWarning>& w) { return w.get() == warning; });
    if (it == warnings_.end()) return;
    if (spareWarnings_.size() < kMostSpareWarnings) {
        spareWarnings_.reserve(kMostSpareWarnings);
        spareWarnings_.push_back(*it);
    }
    warnings_.erase(it);
}

void GameHUD::removeAllWarnings() {
    // Each warning leaves the list as it goes; walk a copy.
    std::vector<Ref<HazardWarning>> all = warnings_;
    for (const Ref<HazardWarning>& warning : all)
        warning->removeWarning();
    // Also drops a warning that did not take itself off the list.
    warnings_.clear();
}

void GameHUD::buttonClicked(Object* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    // The tag is 0, so another button wired to this handler needs a different one, or it would
    // pause the game too.
    if (node && node->tag() == kPauseButtonTag) pauseGame(sender);
}

void GameHUD::pauseGame(Object*) {
    pauseGame();
}

// Everything that can refuse the pause is checked before the HUD or the run is changed, so a
// refusal leaves both as they were. After that the screen goes up, the button is turned off and
// the run's pause system is told.
void GameHUD::pauseGame() {
    RunWorld* run = run_.get();
    if (!run || !run->canPauseGame()) return;
    PauseSystem* pauses = run->pauseSystem();
    if (!pauses) return;
    // Without a pause screen nothing could lift the pause: the run goes on.
    Ref<CCNode> screen = GameServices::shared().pauseLayer.make().object;
    if (!screen) {
        logLine(LogLevel::Warning, "GameHUD: no %s in this build; the run is not paused", kPauseName);
        return;
    }
    // The screen may be some other kind of node, which keeps its own look. A colour layer becomes
    // black at 220 of 255, about 86 percent, so the run stays faintly visible.
    if (auto* colour = dynamic_cast<CCLayerColor*>(screen.get())) {
        colour->setColor(ccc3(0, 0, 0));
        colour->setOpacity(kPauseLayerOpacity);
    }
    addChild(screen.get(), kPauseLayerZ);
    // Stays off until enableButton runs, so a second tap cannot put another screen on top of the
    // first.
    if (pauseButton_) pauseButton_->setIsEnabled(false);
    // Weak, because the callback may outlive the HUD; it then does nothing instead of reaching a
    // dead object.
    WeakRef<GameHUD> self(this);
    pauses->pause(kPauseName, true, true, false, VoidSelector(this, "enableButton", [self] {
                      if (GameHUD* hud = self.get()) hud->enableButton();
                  }));
    UISound::play(kPauseSound);
}

void GameHUD::enableButton() {
    if (pauseButton_) pauseButton_->setIsEnabled(true);
}

// The reset sits between the two fades, so it happens while the screen is fully white and the jump
// back to the start is not seen. With the fade the call returns before the reset has happened;
// without it the reset is done on return.
void GameHUD::userResetGameWithFade(bool fade) {
    if (!fade) {
        realUserResetGame();
        return;
    }
    Ref<CCLayerColor> flash = CCLayerColor::layerWithColor(ccc4(255, 255, 255, 0));
    addChild(flash.get(), kFlashZ);
    // A plain pointer to a child node, valid only while the flash is in the tree.
    flash_ = flash.get();
    flash->runAction(
        CCSequence::actions({CCFadeIn::actionWithDuration(kFlashSeconds).get(),
                             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, GameHUD::flashReset)).get(),
                             CCFadeOut::actionWithDuration(kFlashSeconds).get(),
                             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, GameHUD::flashDone)).get()})
            .get());
}

void GameHUD::flashReset() {
    realUserResetGame();
}

void GameHUD::flashDone() {
    if (flash_) flash_->removeFromParentAndCleanup(true);
    // Cleared once the node is removed, so restartFlash does not hand out a pointer to a node that
    // may be gone.
    flash_ = nullptr;
}

void GameHUD::realUserResetGame() {
    resetGame();
}

// The active consumables are cleared before the run resets, so they are already gone when the run
// starts over. They are cleared even when no run is bound.
void GameHUD::resetGame() {
    if (ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager())
        consumables->clearActiveConsumables();
    if (RunWorld* run = run_.get()) run->resetGame();
}

} // namespace pello
