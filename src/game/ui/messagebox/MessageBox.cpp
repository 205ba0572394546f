/*
 * Lays out a pop-up around its own origin and drives it from entry to removal through animation
 * callbacks. initWithDescription measures text and buttons, asks the background for a size, places
 * everything inside what it obtained and starts the entry animation. Its end lets clicks through;
 * the first accepted click goes to callbackOptionMade, which records the choice and starts the
 * exit animation. When that ends, scaleDownFinished reports to the target and schedules clean,
 * which detaches the box. ignoreClicks_ is the gate that keeps these stages in order.
 */
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/FrameSprites.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/MessageBoxAnimationUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/UISound.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/ccSelector.h"

#include <algorithm>
#include <cmath>

namespace pello {

Ref<MessageBox> MessageBox::messageBoxWithDescription(MessageBoxDescription* description, Object* target) {
    auto box = makeAutoreleased<MessageBox>();
    if (!box->initWithDescription(description, target)) return nullptr;
    return box;
}

MessageBox::~MessageBox() = default;

// An empty name means there is nothing to perform. A null target, or one that does not implement
// MessageBoxTarget, is skipped without a log line.
void MessageBox::safePerformSelector(const std::string& name, Object* target) {
    if (name.empty()) return;
    auto* receiver = dynamic_cast<MessageBoxTarget*>(target);
    if (!receiver) return;
    // The target stays alive for the call, whatever the call does to its holders.
    Ref<Object> keep(target);
    receiver->performMessageBoxOperation(name);
}

// Measures one row: widths add up and the tallest button sets the height, so 100 x 40 and 80 x 50
// give 180 x 50. An empty row measures zero.
CGSize MessageBox::getMaxSizeForButtonDescriptions(
    const std::vector<Ref<MessageBoxButtonDescription>>& descriptions) {
    CGSize size = CGSizeZero;
    for (const auto& description : descriptions) {
        size.width += description->size().width;
        size.height = std::max(size.height, description->height());
    }
    return size;
}

bool MessageBox::initWithDescription(MessageBoxDescription* description, Object* target) {
    if (!description) return false;
    Ref<FramedSprite> background =
        FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(description->framedSprite());
    // Checked before any member is set or the start operation runs, so a refused box has no effect
    // on its target.
    if (!background) {
        logLine("MessageBox: box '%s' refused: its background '%s' cannot be made",
                description->name().c_str(), description->framedSprite().c_str());
        return false;
    }
    target_ = target;
    description_ = description;
    // The target hears of the box before its parts exist: the background, menu and buttons are
    // still unset during this call.
    safePerformSelector(description->startSelector(), target_.get());

    menu_ = CCMenu::menuWithNothing();
    menu_->setPosition(CGPointZero);
    menu_->setAnchorPoint(CGPointZero);
    addChild(menu_, 10);
    if (description->absorbAllInput()) {
        Ref<AbsorbMenuItem> absorb = AbsorbMenuItem::node();
        absorb->setDrawArea(false);
        menu_->addChild(absorb, 1000);
    }

    CGSize window = Utils::winSize();
    // Starts fully transparent and is faded in at the end. Its order of -11 puts it just behind
    // the background at -10, while the menu at 10 lies in front of both.
    blackLayer_ = CCLayerColor::layerWithColor(ccc4(0, 0, 0, 0), window.width, window.height);
    blackLayer_->setIsRelativeAnchorPoint(true);
    blackLayer_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    addChild(blackLayer_, -11);

    bg_ = background;
    addChild(bg_, -10);
    bg_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    bg_->setPosition(CGPointZero);

    // Layout (lengths already scaled). No box from the file has a title.
    const float L = description->topLeftBorder().x, T = description->topLeftBorder().y;
    const float R = description->bottomRightBorder().x, B = description->bottomRightBorder().y;
    const float Th = 0;
    MessageBoxTextDescription* text = description->text();
    const float X = text ? text->height() : 0, Xw = text ? text->size().width : 0;
    CGSize row1 = getMaxSizeForButtonDescriptions(description->buttonDescriptions());
    float BW = row1.width, BH = row1.height;
    if (description->hasSecondRow()) {
        CGSize row2 = getMaxSizeForButtonDescriptions(description->buttonDescriptions2());
        BW = std::max(row1.width, row2.width);
        // The two row heights are summed here and later split evenly: rows of 40 and 60 make 100,
        // and each row is laid out 50 high.
        BH = row1.height + row2.height;
    }
    const float top = std::trunc(T) - Th / 2;
    // The content height between the borders: text, a gap of 30 scaled units, then the button
    // rows.
    const float C = Th + X + 30 * deviceScale + BH;
    // The background may settle on another size than the one asked for, so everything below is
    // computed from the obtained size.
    CGSize obtained = bg_->requestSize(CGSizeMake(L + std::max(BW, Xw) + R, top + C + B), 2);
    const float W = obtained.width, H = obtained.height;
    const float Wh = std::trunc(W) / 2, Hh = std::trunc(H) / 2;
    const float IW = W - L - R, IH = H - top - B;
    // The text area takes whatever height the buttons leave. With borders of 20, a text of 60,
    // buttons of 50 and a scale of 1, 180 is requested; if 200 is obtained, IH is 160 and TH is
    // 110.
    const float TH = IH - (C > 0 ? Th * H / C : 0) - BH;

    if (description->useCloseButton()) {
        Ref<CCSprite> normal = spriteWithFrameNameIfAny("GenericFrameSpriteCancel.png");
        Ref<ExternalSpriteButtonMenuItem> item = ExternalSpriteButtonMenuItem::externalSpriteButtonMI(
            normal, this, CC_SELECTOR(this, MessageBox::closeButtonPressed));
        item->setClickSound("menu_back");
        Ref<CCSprite> highlighted = spriteWithFrameNameIfAny("GenericFrameSpriteCancelHL.png");
        if (highlighted) item->setHlSprite(highlighted);
        item->setDrawArea(false);
        if (normal) {
            CGSize s = normal->contentSize();
            // The item's top right corner lies outside the box's corner and its touch area is 50
            // larger than the sprite: a 50 x 50 sprite gives an offset of 33 and an area of 100 x
            // 100. The branch without a sprite is the same formula for a size of zero.
            item->setPosition(CGPointMake(W / 2 + (s.width + 100) * 0.22f, H / 2 + (s.height + 100) * 0.22f),
                              CGSizeMake(s.width + 50, s.height + 50), CGPointMake(1, 1));
        } else {
            item->setPosition(CGPointMake(W / 2 + 22, H / 2 + 22), CGSizeMake(50, 50), CGPointMake(1, 1));
        }
        menu_->addChild(item);
        // The sprites belong to the background rather than to the menu item, so they scale with it
        // during the animations.
        if (normal) bg_->addChild(normal);
        if (highlighted) bg_->addChild(highlighted);
        item->positionSpritesAtMiddle();
        item->updateSpriteVisibility();
        closeItem_ = item.get();
    }

    // The origin is the top left corner, measured from the box's centre with y pointing up. For H
    // 200, B 20, BH 50 and TH 110 the top is at 80, and the text ends at -30, where the button
    // rows begin.
    textRect_ = CGRectMake(L - Wh, B + BH - Hh + TH, IW, TH);
    if (text) text->renderTo(textRect_, bg_);

    const CGPoint nodeOffset = CGPointMake(Wh - L, Hh - B);
    const CGSize realSize = CGSizeMake(IW, IH);
    const bool twoRows = description->hasSecondRow();
    // The offset is the row's top edge above the bottom border, so the first row starts at BH and
    // a second one at BH / 2, directly beneath it.
    buttons_ =
        createButtons(description->buttonDescriptions(), BH, twoRows ? BH / 2 : BH, BW, nodeOffset, realSize);
    if (twoRows)
        buttons2_ =
            createButtons(description->buttonDescriptions2(), BH / 2, BH / 2, BW, nodeOffset, realSize);

    // Clicks stay blocked until scaleUpFinished, which the entry animation calls at its end.
    ignoreClicks_ = true;
    bg_->setScale(0);
    UISound::play("popupIn");
    Utils::addMessageBoxInAnimation(
        bg_, CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, MessageBox::scaleUpFinished)), false);
    blackLayer_->setOpacity(0);
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.24f, 220));
    return true;
}

// Shares the inner width among the buttons in proportion to their described widths: 100 and 50 in
// a width of 300 become 200 and 100, placed from the left border without gaps. Widths that sum to
// zero give zero-width rects instead of a division by zero.
std::vector<Ref<MessageBoxButton>>
MessageBox::createButtons(const std::vector<Ref<MessageBoxButtonDescription>>& descriptions, float yOffset,
                          float height, float, CGPoint nodeOffset, CGSize realSize) {
    std::vector<Ref<MessageBoxButton>> made;
    float sum = 0;
    for (const auto& description : descriptions)
        sum += description->size().width;
    float x = -nodeOffset.x;
    const float y = yOffset - nodeOffset.y;
    for (const auto& description : descriptions) {
        float width = sum > 0 ? description->size().width * realSize.width / sum : 0;
        made.push_back(
            MessageBoxButton::messageBoxButtonWithDesc(description, this, CGRectMake(x, y, width, height)));
        x += width;
    }
    return made;
}

std::vector<Ref<MessageBoxButton>> MessageBox::allButtons() const {
    std::vector<Ref<MessageBoxButton>> all = buttons_;
    all.insert(all.end(), buttons2_.begin(), buttons2_.end());
    return all;
}

// Only the first click after the entry animation counts, since the gate is shut again at once and
// not reopened. A null button stands for the close button. The raw pointer stays valid because the
// box's button lists hold the button.
void MessageBox::callbackOptionMade(MessageBoxButton* button) {
    if (ignoreClicks_) return;
    ignoreClicks_ = true;
    clickedButton_ = button;
    Ref<CCFiniteTimeAction> popupOut =
        CCSequence::actions({CCDelayTime::actionWithDuration(0.1f).get(),
                             CCCallBlock::actionWithBlock([] { UISound::play("popupOut"); }).get()});
    runAction(popupOut);
    Utils::addMessageBoxOutAnimation(
        bg_, CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, MessageBox::scaleDownFinished)), false);
    blackLayer_->runAction(CCFadeTo::actionWithDuration(0.3f, 0));
}

void MessageBox::closeButtonPressed(Object*) {
    UISound::play("clickOut");
    callbackOptionMade(nullptr);
}

void MessageBox::scaleUpFinished() {
    ignoreClicks_ = false;
    UISound::play("popUp");
}

void MessageBox::scaleDownFinished() {
    // Scheduled before the target is checked, so the box is removed even when the early return
    // below is taken. The removal waits for the scheduler because this call comes from an action
    // on the box's own background.
    schedule(CC_SELECTOR(this, MessageBox::clean));
    Object* target = target_.get();
    if (!target) {
        logLine("MessageBox: the target of box '%s' is gone; its closing operations are skipped",
                description_->name().c_str());
        return;
    }
    // Keeps the target alive across both operations, since the first may release its last other
    // holder. The end operation comes before the one for the clicked button or the close button.
    Ref<Object> keep(target);
    safePerformSelector(description_->endSelector(), target);
    if (clickedButton_)
        safePerformSelector(clickedButton_->buttonDescription()->selector(), target_.get());
    else if (description_->useCloseButton())
        safePerformSelector(description_->closeButtonSelector(), target_.get());
}

void MessageBox::clean(float) {
    // A scheduled selector repeats, so it is taken off to run once.
    unschedule("clean:");
    // Removal may drop the last reference to the box while this method is still running.
    Ref<MessageBox> keep(this);
    if (CCNode* holder = parent()) holder->removeChild(this, true);
}

} // namespace pello
