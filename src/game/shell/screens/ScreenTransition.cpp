/*
 * Carries a switch through a chain of steps on one reused scene, which stands as the running scene
 * while the screens change beneath its cover. invoke starts the cover's fade-in;
 * firstStageComplete lets the old screen go; doLoad and doCall load and build; transitionOut
 * starts the fade-out, and secondStageComplete gives the director the new scene. The ends of the
 * two cover fades are found by tick, which calls callback_ when the cover has no action left. The
 * steps between are scheduled selectors that take themselves off the schedule by name. oldScene_
 * and targetScene_ decide which screen is drawn and given frame time.
 */
#include "game/shell/screens/ScreenTransition.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/HeapRelease.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/WendmoorsMenu.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/support/ccSelector.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/system/StartupTrace.h"

namespace pello {

namespace {
// A node without the opacity protocol is left as it is, and so is a null one, since the cast then
// gives null.
void setOpacityOf(CCNode* node, GLubyte opacity) {
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(opacity);
}
} // namespace

Ref<ScreenTransition> ScreenTransition::create() {
    return makeRef<ScreenTransition>();
}

// May answer null, so both callers bring a CCLayerColor to stand in for the holder.
Ref<CCNode> ScreenTransition::makeOpacityHolder() {
    return GameServices::shared().delegateToChildrenNode.make().object;
}

ScreenTransition::ScreenTransition() {
    CGSize size = Utils::winSize();
    Ref<CCLayerColor> cover = CCLayerColor::layerWithColor(ccc4(0, 0, 0, 0), size.width, size.height);
    colorLayer_ = makeOpacityHolder();
    if (colorLayer_) {
        colorLayer_->addChild(cover.get());
    } else {
        // Without the toolkit's holder the cover fades itself: the same picture.
        logLine(LogLevel::Warning,
                "ScreenTransition: no DelegateToChildrenNode in this build; the cover fades by itself");
        colorLayer_ = cover.get();
    }
    addChild(colorLayer_.get(), 0);
}

bool ScreenTransition::invoke(Invocation* call, const std::string& resourceState, const std::string* text) {
    CCDirector* director = CCDirector::sharedDirector();
    // Both tests are needed: from replaceScene until the director makes this the running scene,
    // state_ is no longer idle, yet a newer request may still take the first one's place.
    if (state_ != kStateIdle && director->runningScene() == this) {
        logLine(LogLevel::Warning, "ScreenTransition: a switch is under way; the request for %s is refused",
                call ? call->name().c_str() : "nothing");
        return false;
    }
    if (!delegateNode_) {
        Ref<CCNode> holder = makeOpacityHolder();
        if (!holder) holder = CCLayerColor::layerWithColor(ccc4(0, 0, 0, 0), 0, 0).get();
        CGSize size = Utils::winSize();
        // The holder sits at the window's centre, so its label is placed relative to the centre: y
        // = -180 * deviceScale is below it.
        holder->setPosition(CGPointMake(size.width / 2, size.height / 2));
        addChild(holder.get(), 0);
        setOpacityOf(holder.get(), 0);
        delegateNode_ = holder.get();
    }
    invocation_ = call;
    resourceState_ = resourceState;
    // draw and tick prefer targetScene_, so one left from before would hide the old screen during
    // the fade-in.
    targetScene_ = nullptr;
    oldScene_ = nullptr;
    // A switch asked for again before the first one began replaces it, fade included.
    colorLayer_->stopAllActions();

    // Taken before replaceScene, because this reference keeps the old screen alive to be drawn
    // once the director has dropped it.
    oldScene_ = director->runningScene();
    visitOldScene_ = true;
    director->replaceScene(this);

    schedule(CC_SELECTOR(this, ScreenTransition::tick));
    state_ = kStateFadingIn;

    auto* label = dynamic_cast<CCLabelTTF*>(delegateNode_->getChildByTag(kTextTag));
    if (text) {
        if (!label) {
            Ref<CCLabelTTF> made = CCLabelTTF::labelWithString(*text, "cooperblackstd.ttf", 50 * deviceScale);
            made->setPosition(CGPointMake(0, -180 * deviceScale));
            delegateNode_->addChild(made.get(), 1000, kTextTag);
            label = made.get();
        } else {
            label->setString(*text);
        }
        // The text starts unseen and comes in with the holder's fade in firstStageComplete, so a
        // switch with nothing to load does not show it.
        label->setOpacity(0);
        label->setVisible(true);
    } else if (label) {
        label->setVisible(false);
    }

    // The fade is running before callback_ is set: tick takes a cover without actions as a
    // finished fade.
    colorLayer_->runAction(CCFadeIn::actionWithDuration(kCoverFadeDuration));
    callback_ = &ScreenTransition::firstStageComplete;
    NotificationCenter::defaultCenter()->post("submitGameCenter");
    return true;
}

// While the new screen is loaded and built neither scene is set, and nothing is drawn beneath the
// black cover.
void ScreenTransition::draw() {
    if (targetScene_) {
        targetScene_->visit();
        // Marked in the visit that draws, not in the frame's recording visit.
        if (StartupTrace::enabled() && !CCFrameDamage::recording() && Manager::sharedManager()->menuMaster())
            StartupTrace::mark("menu-first-frame");
    } else if (visitOldScene_ && oldScene_) {
        oldScene_->visit();
    }
}

void ScreenTransition::tick(float dt) {
    if (!callback_) return;
    if (colorLayer_->numberOfRunningActions() == 0) {
        auto callback = callback_;
        (this->*callback)();
    }
    // A callback that has just run leaves both scenes null; callTick's cast then fails and no time
    // is passed on.
    callTick(targetScene_ ? targetScene_.get() : oldScene_.get(), dt);
}

void ScreenTransition::callTick(CCScene* scene, float dt) {
    if (scene == this) return;
    if (auto* ticking = dynamic_cast<TickingScene*>(scene)) ticking->tick(dt);
}

// Steps are scheduled by method but stopped by name, so renaming one of these methods means
// changing its string here and where the step stops itself.
void ScreenTransition::forceStop() {
    unschedule("tick:");
    unschedule("transitionOut:");
    unschedule("doLoad:");
    unschedule("doCall:");
}

void ScreenTransition::abandon() {
    forceStop();
    stopAllActions();
    invocation_ = nullptr;
    callback_ = nullptr;
    oldScene_ = nullptr;
    targetScene_ = nullptr;
    visitOldScene_ = false;
}

void ScreenTransition::firstStageComplete() {
    // With no callback, tick does nothing until transitionOut sets the next one.
    callback_ = nullptr;
    state_ = kStateBuilding;
    Manager::sharedManager()->menuManager()->releasePreviousMenu();
    oldScene_ = nullptr;
    visitOldScene_ = false;
    Resource* resource = resourceState_.empty()
                             ? nullptr
                             : ResourceManager::sharedResourceManager()->getResource(resourceState_);
    auto* group = dynamic_cast<ResourceGroup*>(resource);
    // Only a group that still has something to load is worth the text's fade; otherwise loading is
    // scheduled at once.
    if (group && !group->isLoaded() && group->estimateResourceCount() > 0) {
        setOpacityOf(delegateNode_, 0);
        delegateNode_->runAction(CCSequence::actionOne(
            CCFadeIn::actionWithDuration(kTextFadeDuration),
            CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, ScreenTransition::barFadeInComplete))));
    } else {
        barFadeInComplete();
    }
}

void ScreenTransition::barFadeInComplete() {
    schedule(CC_SELECTOR(this, ScreenTransition::doLoad));
}

void ScreenTransition::doLoad(float) {
    if (!resourceState_.empty()) {
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        // changeResource is called again each frame until it answers true. A state that is not
        // declared is passed over, as waiting for it would never end.
        if (resources->getResource(resourceState_) && !resources->changeResource(resourceState_)) return;
    }
    unschedule("doLoad:");
    schedule(CC_SELECTOR(this, ScreenTransition::doCall));
}

void ScreenTransition::doCall(float) {
    // Stopped first, so that the screen is built once.
    unschedule("doCall:");
    resourceState_.clear();
    Ref<Invocation> call = invocation_;
    invocation_ = nullptr;
    Ref<WendmoorsMenu> layer;
    if (call) layer = Ref<WendmoorsMenu>(dynamic_cast<WendmoorsMenu*>(call->invoke().object()));
    if (!layer || !layer->parentScene()) {
        // The old screen is gone: the main menu is the safe place to land.
        logLine(LogLevel::Warning, "ScreenTransition: %s built no screen; showing the main menu",
                call ? call->name().c_str() : "nothing");
        // A main menu that has just failed to build is not tried a second time.
        if (!call || call->name() != "initMainMenu")
            layer = Manager::sharedManager()->menuManager()->initMainMenu();
    }
    if (layer && layer->parentScene()) {
        targetScene_ = layer->parentScene();
    } else {
        logLine(LogLevel::Warning, "ScreenTransition: no main menu could be built; showing an empty screen");
        targetScene_ = CCScene::node();
    }
    // The screen before went at least a frame ago and the new one is built: what the old one freed goes
    // back to the system while the cover still hides the switch, so run after run keeps the
    // resident size flat.
    HeapRelease::giveBackFreedPages();
    schedule(CC_SELECTOR(this, ScreenTransition::transitionOut));
    // The next frame counts as taking no time, so the time spent building does not reach the new
    // screen as one large step.
    CCDirector::sharedDirector()->setNextDeltaTimeZero(true);
}

void ScreenTransition::transitionOut(float) {
    state_ = kStateFadingOut;
    oldScene_ = nullptr;
    unschedule("transitionOut:");
    colorLayer_->runAction(CCFadeOut::actionWithDuration(kCoverFadeDuration));
    callback_ = &ScreenTransition::secondStageComplete;
    // The text takes 0.3 s to fade and the cover 0.4 s, so the text is gone before the scene is
    // replaced.
    if (delegateNode_->parent()) delegateNode_->runAction(CCFadeTo::actionWithDuration(kTextFadeDuration, 0));
}

void ScreenTransition::secondStageComplete() {
    state_ = kStateIdle;
    callback_ = nullptr;
    unschedule("tick:");
    // The director is given the scene before the transition lets go of its own reference.
    CCDirector::sharedDirector()->replaceScene(targetScene_.get());
    targetScene_ = nullptr;
}

} // namespace pello
