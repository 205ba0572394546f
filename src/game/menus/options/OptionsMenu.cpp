/*
 * Builds the options screen: a column of controls on the right, a framed credits panel on the
 * left, and the handlers behind the buttons. Construction goes from menu to background to credits,
 * because each step measures itself against nodes the earlier ones left in the fields. The menu
 * takes no touches until transitionEnded, which also fades in the title and flickers in the panel.
 * Handlers that leave the screen or open a box switch touches off again, and leaving_ keeps a
 * closing box from switching them back on during a departure. The credits are destroyed on exit
 * and rebuilt on the next entry.
 */
#include "game/menus/options/OptionsMenu.h"

#include "cvutils/board/WebpageViewer.h"
#include "foundation/Log.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuControls.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/menus/CCMenuItemFont.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr float kFlickerStep = 0.05f;

// Chains five fades of 0.05 s as in, out, in, out, in, 0.25 s together. The number of steps must
// stay odd, or the node would end up invisible.
Ref<CCFiniteTimeAction> flickerIn() {
    Ref<CCFiniteTimeAction> sequence = CCFadeIn::actionWithDuration(kFlickerStep);
    for (int i = 1; i < 5; ++i) {
        Ref<CCFiniteTimeAction> step =
            i % 2 ? Ref<CCFiniteTimeAction>(CCFadeOut::actionWithDuration(kFlickerStep).get())
                  : Ref<CCFiniteTimeAction>(CCFadeIn::actionWithDuration(kFlickerStep).get());
        sequence = Ref<CCFiniteTimeAction>(CCSequence::actionOne(sequence.get(), step.get()).get());
    }
    return sequence;
}
} // namespace

Ref<OptionsMenu> OptionsMenu::node() {
    Ref<OptionsMenu> menu = makeAutoreleased<OptionsMenu>();
    menu->init();
    return menu;
}

bool OptionsMenu::init() {
    if (!MenuScene::init()) return false;
    // Fetched now so that the button shows the page at once.
    CorporateInfo::startWithAppName("Pellodrome", NewsFeedManager::sharedNewsFeedManager());
    // The order matters: createScrollableContent needs the back button from setupMenu and the
    // content frame and title plate from createBackground. Without the frame it makes no credits
    // at all.
    setupMenu();
    createBackground(Utils::winSize());
    createScrollableContent();
    return true;
}

// The cover is kept as well as added, since setupMenu and createBackground place their nodes by
// its position and height. At z 9 it lies over the credits and their frame pieces at 7 and 8, but
// under the title plate at 11.
void OptionsMenu::addTopCover(CCSprite* cover) {
    topCover_ = cover;
    addChild(cover, 9);
}

void OptionsMenu::addBottomCover(CCSprite* cover) {
    bottomCover_ = cover;
    addChild(cover, 9);
}

void OptionsMenu::setupMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    setupMenuWithPod(false, false, false, true);
    // The engine's default size of text items: it stays in force for every text item made later.
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(70 * ds)));

    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    // With position and anchor at zero, menu coordinates equal this screen's, so the disable
    // marks, which are children of the screen, can copy the button positions unchanged.
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // Touches stay off while the screen moves in; transitionEnded switches them on.
    menu->setIsTouchEnabled(false);
    // The field is a plain pointer. The local reference keeps the menu alive until it is added as
    // a child at the end of this method.
    menu_ = menu.get();

    Ref<WendmoorsGenericButton> back =
        WendmoorsGenericButton::genericButtonWithIconSprite(frameSprite("GenericBack.png").get());
    back->setupPosition(CGPointMake(144 * ds, 57 * ds), CGPointMake(0.5f, 0.5f), this, menu_,
                        CGSizeMake(250 * ds, 100 * ds), 12);
    back->setClickInvocation(MenuControls::invocation(this, "backPressed", &OptionsMenu::backPressed).get());
    backButton_ = back.get();

    Ref<WendmoorsGenericButton> tutorial =
        WendmoorsGenericButton::genericButtonWithText(text("optionsMenu_tutorial"), int(std::trunc(40 * ds)));
    tutorial->setupPosition(CGPointMake(win.width + 60 * ds, win.height / 2 - 200 * ds), CGPointMake(1, 0),
                            this, menu_, CGSizeMake(0.36f * win.width, 78 * ds), 12);
    tutorial->setClickInvocation(
        MenuControls::invocation(this, "playTutorial", &OptionsMenu::playTutorial).get());
    tutorialButton_ = tutorial.get();

    // Without a top cover the window's upper edge is used. At height 640 and deviceScale 1 that
    // puts the sound button at y 531.2 and the music button 110 lower, at 421.2.
    float coverBottom = topCover_ ? topCover_->position().y - topCover_->contentSize().height : win.height;
    float Y = coverBottom - 0.17f * win.height;
    Ref<HexagonGenericButton> sound =
        HexagonGenericButton::genericButtonWithIconSprite(frameSprite("OptionsMenuSounds.png").get());
    sound->setupPosition(CGPointMake(win.width - 167 * ds, Y), CGPointMake(0.5f, 0.5f), this, menu_,
                         CGSizeMake(200 * ds, 85 * ds), 12);
    sound->setClickInvocation(MenuControls::invocation(this, "fxOnOff:", &OptionsMenu::fxOnOff).get());
    soundButton_ = sound.get();
    Ref<HexagonGenericButton> music =
        HexagonGenericButton::genericButtonWithIconSprite(frameSprite("OptionsMenuMusic.png").get());
    music->setupPosition(CGPointMake(win.width - 167 * ds, Y - 110 * ds), CGPointMake(0.5f, 0.5f), this,
                         menu_, CGSizeMake(200 * ds, 85 * ds), 12);
    music->setClickInvocation(MenuControls::invocation(this, "musicOnOff:", &OptionsMenu::musicOnOff).get());
    musicButton_ = music.get();

    MenuControls::BottomTab tab = MenuControls::addBottomTab(
        this, menu_, "corporate_info", MenuControls::action(this, &OptionsMenu::showInfo), 11, 13);
    infoButton_ = tab.item;

    SoundUtils* sounds = SoundUtils::sharedSoundUtils();
    // The marks at z 13 lie over the menu at 12. Their visibility is also the on/off state that
    // fxOnOff and musicOnOff flip, so it has to start out matching SoundUtils.
    Ref<CCSprite> fxMark = frameSprite("OptionsMenuDisable.png");
    fxMark->setPosition(sound->position());
    fxMark->setVisible(!sounds->soundEnabled());
    addChild(fxMark.get(), 13);
    fxDisable_ = fxMark.get();
    Ref<CCSprite> musicMark = frameSprite("OptionsMenuDisable.png");
    musicMark->setPosition(music->position());
    musicMark->setVisible(!sounds->musicEnabled());
    addChild(musicMark.get(), 13);
    musicDisable_ = musicMark.get();

    addChild(menu_, 12);
}

void OptionsMenu::createBackground(CGSize window) {
    const float ds = deviceScale;
    const float W = window.width, H = window.height;
    // These two sprites are never added; they only supply the picture sizes that the layout below
    // is computed from.
    Ref<CCSprite> probeB = frameSprite("OptionsMenuCreditsFrame2.png");
    Ref<CCSprite> probeS = frameSprite("OptionsMenuCreditsFrameSide.png");
    const float wB = probeB->contentSize().width, hB = probeB->contentSize().height;
    const float wS = probeS->contentSize().width, hS = probeS->contentSize().height;

    Ref<CCSprite> top = frameSprite("PauseMenuTopFrame.png");
    top->setPosition(CGPointMake(W / 2, H - top->contentSize().height / 2 - 20 * ds));
    addChild(top.get(), 11);
    titlePlate_ = top.get();
    Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(
        text("optionsMenu_title"), Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 30 * ds);
    if (title) {
        title->setPosition(CGPointMake(W / 2, top->position().y + 4 * ds));
        // Starts invisible, because transitionEnded fades it in once the screen has arrived.
        title->setOpacity(0);
        addChild(title.get(), 11);
        titleLabel_ = title.get();
    }

    // Missing covers count as having no height at the window's edges. With H 640 and hB 40 the
    // upper piece then sits at 600 and the lower at 40.
    float topCoverY = topCover_ ? topCover_->position().y : H;
    float topCoverH = topCover_ ? topCover_->contentSize().height : 0;
    float bottomCoverY = bottomCover_ ? bottomCover_->position().y : 0;
    float bottomCoverH = bottomCover_ ? bottomCover_->contentSize().height : 0;
    Ref<CCSprite> upper = frameSprite("OptionsMenuCreditsFrame2.png");
    upper->setFlipY(true);
    upper->setPosition(CGPointMake(wB / 2 + wS / 2, topCoverY - topCoverH / 2 - hB));
    addChild(upper.get(), 8);
    Ref<CCSprite> lower = frameSprite("OptionsMenuCreditsFrame2.png");
    lower->setPosition(CGPointMake(wB / 2 + wS / 2, bottomCoverY + bottomCoverH / 2 + hB));
    addChild(lower.get(), 8);
    Ref<CCSprite> side = frameSprite("OptionsMenuCreditsFrameSide.png");
    side->setPosition(CGPointMake(wS / 2, H / 2));
    addChild(side.get(), 11);

    // The distance between the centres of the two frame pieces, 560 in that example. The content
    // frame and both glows are stretched to this height.
    const float span = upper->position().y - lower->position().y;
    Ref<CCSprite> frame = frameSprite("OptionsMenuCreditsFrame.png");
    frame->setPosition(CGPointMake(wB / 2 + wS / 2, H / 2));
    frame->setOpacity(0);
    // The size checks here and below avoid a division by zero when a picture has no extent.
    if (frame->contentSize().width > 0) frame->setScaleX((wB - 44 * ds) / frame->contentSize().width);
    if (frame->contentSize().height > 0) frame->setScaleY(span / frame->contentSize().height);
    addChild(frame.get(), 7);
    contentFrame_ = frame.get();
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        Ref<CCSprite> glow = frameSprite("OptionsMenuCreditsFrameLightVertical.png");
        // 22 ds inside either end of the frame piece is exactly the edge of the content frame,
        // whose width was cut by 44 ds, so each glow is centred on one of its sides.
        float x = upper->position().x + (sideIndex == 0 ? -wB / 2 + 22 * ds : wB / 2 - 22 * ds);
        glow->setPosition(CGPointMake(x, H / 2));
        glow->setOpacity(0);
        if (glow->contentSize().height > 0) glow->setScaleY(span / glow->contentSize().height);
        addChild(glow.get(), 7);
        (sideIndex == 0 ? contentGlowLeft_ : contentGlowRight_) = glow.get();
    }

    Ref<CCSprite> bar = frameSprite("OptionsMenuCreditsFrameSide.png");
    // Turned by 90 degrees, the side piece lies flat: its height hS now runs along x and its width
    // wS along y, which is how the light pieces below use them.
    bar->setRotation(90);
    bar->setPosition(CGPointMake(W - 167 * ds, upper->position().y + 10 * ds));
    addChild(bar.get(), 11);
    Ref<CCSprite> light = frameSprite("OptionsMenuButtonLightFrame.png");
    light->setPosition(CGPointMake(bar->position().x, bar->position().y - light->contentSize().height / 2));
    // The strip is 38 ds shorter than the bar at both ends, and lightSide is placed on its left
    // end by the same 38 ds. Change the two numbers together.
    if (light->contentSize().width > 0) light->setScaleX((hS - 76 * ds) / light->contentSize().width);
    addChild(light.get(), 10);
    Ref<CCSprite> lightSide = frameSprite("OptionsMenuButtonLightFrameSide.png");
    lightSide->setPosition(CGPointMake(bar->position().x - hS / 2 + 38 * ds, light->position().y));
    addChild(lightSide.get(), 10);
    Ref<CCSprite> lightTop = frameSprite("OptionsMenuButtonLightFrameTop.png");
    lightTop->setAnchorPoint(CGPointMake(0, 0.5f));
    lightTop->setPosition(CGPointMake(bar->position().x - hS / 2, bar->position().y - wS / 2));
    addChild(lightTop.get(), 11);
}

// Fits the credits into the content frame and then narrows the space from below and above. Runs
// from init, and again from onEnter after an exit has removed the credits.
void OptionsMenu::createScrollableContent() {
    if (!contentFrame_) return;
    CGSize c = contentFrame_->contentSize();
    // contentSize ignores scaling, so the stretched size on screen has to be multiplied out.
    float w = c.width * contentFrame_->scaleX(), h = c.height * contentFrame_->scaleY();
    float bottom = contentFrame_->position().y - h / 2, top = bottom + h;
    // The credits roll between the title plate and the back button only: passing under them, the
    // lines and the logos were hidden or showed through the button.
    const float gap = 6 * deviceScale;
    // The button reports its top edge in world coordinates, which must be converted before
    // comparing it with the frame. Taking the larger value means the panel can shrink here but
    // never grow.
    if (backButton_)
        bottom =
            std::max(bottom, convertToNodeSpace(CGPointMake(0, backButton_->getItemTopWorldBound())).y + gap);
    if (titlePlate_)
        top = std::min(top, titlePlate_->position().y - titlePlate_->contentSize().height / 2 - gap);
    // With a frame 560 high, the narrowed space is kept only if at least 280 remains.
    if (top - bottom < h / 2) {
        // A window too low for both: the frame's own height, as it was.
        bottom = contentFrame_->position().y - h / 2;
        top = bottom + h;
    }
    // The size passed here also becomes the clip, so the narrowed height is what really cuts the
    // lines off.
    Ref<CreditsScreen> credits = CreditsScreen::screenWithSize(CGSizeMake(w, top - bottom));
    if (!credits) return;
    credits->setAnchorPoint(CGPointZero);
    credits->setPosition(CGPointMake(contentFrame_->position().x - w / 2, bottom));
    addChild(credits.get(), 7);
    creditsScreen_ = credits.get();
}

void OptionsMenu::onEnter() {
    MenuScene::onEnter();
    // A node that was never made, such as the title without its label, is null here; the cast then
    // yields null and it is skipped.
    for (CCNode* node : {static_cast<CCNode*>(titleLabel_), static_cast<CCNode*>(contentFrame_),
                         static_cast<CCNode*>(contentGlowLeft_), static_cast<CCNode*>(contentGlowRight_)})
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(0);
    // The first entry finds the credits made by init; later ones rebuild them because onExit
    // removed them.
    if (!creditsScreen_) {
        createScrollableContent();
        if (creditsScreen_) creditsScreen_->setVisible(false);
    }
    leaving_ = false;
}

void OptionsMenu::onExit() {
    if (creditsScreen_) {
        creditsScreen_->removeFromParentAndCleanup(true);
        // Clearing the pointer prevents later use of a removed node and tells onEnter to build a
        // new one.
        creditsScreen_ = nullptr;
    }
    MenuScene::onExit();
}

void OptionsMenu::flicker(CCNode* node) {
    if (!node) return;
    // A flicker still running would otherwise fight with the new one over the same opacity.
    node->stopAllActions();
    node->runAction(flickerIn().get());
}

// Starts the entrance once the screen stands still. The frame and glows flicker from 0 to 0.25 s,
// while the credits wait 0.2 s and then flicker until 0.45 s. Buttons already work during this
// time.
void OptionsMenu::transitionEnded() {
    MenuSound::play("flickerIn");
    if (creditsScreen_) creditsScreen_->setVisible(false);
    if (titleLabel_) {
        titleLabel_->stopAllActions();
        titleLabel_->runAction(CCFadeIn::actionWithDuration(0.3f).get());
    }
    flicker(contentFrame_);
    flicker(contentGlowLeft_);
    flicker(contentGlowRight_);
    if (creditsScreen_) {
        creditsScreen_->stopAllActions();
        // Set before the block makes the credits visible; otherwise they could show at full
        // strength ahead of their flicker.
        creditsScreen_->setOpacity(0);
        // The credits own the action and the action owns the block, so a strong reference would
        // form a cycle for as long as the action lives.
        WeakRef<Object> weak(creditsScreen_);
        creditsScreen_->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(),
                                                       CCCallBlock::actionWithBlock([weak] {
                                                           if (auto* credits =
                                                                   dynamic_cast<CreditsScreen*>(weak.get()))
                                                               credits->setVisible(true);
                                                       }).get(),
                                                       flickerIn().get()})
                                      .get());
    }
    leaving_ = false;
    setMenuTouches(true);
}

void OptionsMenu::setMenuTouches(bool enabled) {
    if (menu_) menu_->setIsTouchEnabled(enabled);
}

void OptionsMenu::backPressed() {
    MenuSound::play("clickOut");
    // Switched off first, so that a second press cannot start another switch while this one runs.
    setMenuTouches(false);
    leaving_ = true;
    if (MenuMasterScene* host = MenuControls::host()) host->switchToMainMenuWithOrientation(1);
}

void OptionsMenu::playTutorial() {
    MenuSound::play("clickIn");
    setMenuTouches(false);
    Savegame* save = Savegame::sharedSavegame();
    // The tutorial is played with the selected suit, so it starts only if that suit has been
    // bought; otherwise a message box explains the refusal.
    if (save->isSuitIdPurchased(save->suitId())) {
        leaving_ = true;
        // The progress flags are set before the switch. Replaying is taken from finishedTutorial,
        // so a player who never finished the tutorial does not count as replaying it.
        save->setShowedTutorial(false);
        TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
        tutorial->setIsReplaying(tutorial->finishedTutorial());
        Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL("tutorial.plist");
        return;
    }
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(nullptr);
    // The box gets this screen as its target, and its answers arrive in
    // performMessageBoxOperation. Touches stay off until then.
    Ref<MessageBox> box = MessageBoxDescriptionCache::messageBoxWithDescriptionName("canNotPlayWithCharacter",
                                                                                    this, provider.get());
    if (!box) {
        // Without its box the refusal cannot be shown; the screen stays usable.
        setMenuTouches(true);
        return;
    }
    // The box goes on the current menu if there is one, else on the parent, and on this screen
    // only as the last resort.
    CCNode* screen = Manager::sharedManager()->menuManager()->currentMenu();
    if (!screen) screen = parent() ? parent() : this;
    screen->addChild(box.get(), MessageBox::kZOrder);
}

// Reached through the box operation of the same name. It selects suit 0 and announces that before
// leaving, so the main menu is not entered with the refused suit.
void OptionsMenu::goToMainMenu() {
    setMenuTouches(false);
    // Set before the box reports that it has closed, so that report does not switch the touches
    // back on.
    leaving_ = true;
    Savegame::sharedSavegame()->setSuitId(0);
    Utils::notifySuitSelection(0);
    if (MenuMasterScene* host = MenuControls::host()) host->switchToMainMenuWithOrientation(1);
}

void OptionsMenu::showInfo() {
    CorporateInfo::show();
}

void OptionsMenu::fxOnOff() {
    // The click comes before the change: switching effects off is heard, switching them on is not.
    MenuSound::play("click");
    if (!fxDisable_) return;
    // The mark means "off": if it was hidden, it appears here and effects are then disabled.
    // Flipping it first lets the next line read the new state from it.
    fxDisable_->setVisible(!fxDisable_->visible());
    SoundUtils::sharedSoundUtils()->setSoundEnabled(!fxDisable_->visible());
}

void OptionsMenu::musicOnOff() {
    MenuSound::play("click");
    if (!musicDisable_) return;
    musicDisable_->setVisible(!musicDisable_->visible());
    SoundUtils::sharedSoundUtils()->setMusicEnabled(!musicDisable_->visible());
}

// Answers true for the names it handles and false for others, without changing anything in that
// case.
bool OptionsMenu::performMessageBoxOperation(const std::string& name) {
    if (name == "goToMainMenu") {
        goToMainMenu();
    } else if (name == "messageBoxClosed" || name == "menuBoxClosed") {
        // However the box ends, the screen it disabled takes touches again, unless a switch away
        // has started meanwhile.
        if (!leaving_) setMenuTouches(true);
    } else {
        return false;
    }
    return true;
}

} // namespace pello
