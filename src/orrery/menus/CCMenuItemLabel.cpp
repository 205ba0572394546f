/*
 * Makes a menu item out of a label child and animates it through a press. The label's size becomes
 * the item's content size and so its hit area. Pressing and releasing start scale actions under
 * one shared tag, so that the newer takes the place of the older, and activation ends them and
 * restores the scale before the callback runs. Colour and opacity are passed on to the label if it
 * supports them.
 */
#include "orrery/menus/CCMenuItemLabel.h"

#include "orrery/actions/CCActionMotion.h"

Ref<CCMenuItemLabel> CCMenuItemLabel::itemWithLabel(CCNode* label) {
    return makeAutoreleased<CCMenuItemLabel>(label, nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemLabel> CCMenuItemLabel::itemWithLabel(CCNode* label, Object* target,
                                                    const SEL_MenuHandler& selector) {
    return makeAutoreleased<CCMenuItemLabel>(label, target, selector);
}

Ref<CCMenuItemLabel> CCMenuItemLabel::itemWithLabel(CCNode* label, std::function<void(Object*)> block) {
    return makeAutoreleased<CCMenuItemLabel>(label, std::move(block));
}

CCMenuItemLabel::CCMenuItemLabel(CCNode* label, Object* target, const SEL_MenuHandler& selector) {
    initWithLabel(label, target, selector);
}

CCMenuItemLabel::CCMenuItemLabel(CCNode* label, std::function<void(Object*)> block) {
    initWithLabel(label, std::move(block));
}

void CCMenuItemLabel::initWithLabel(CCNode* label, Object* target, const SEL_MenuHandler& selector) {
    initWithTarget(target, selector);
    takeLabel(label);
}

void CCMenuItemLabel::initWithLabel(CCNode* label, std::function<void(Object*)> block) {
    initWithBlock(std::move(block));
    takeLabel(label);
}

void CCMenuItemLabel::takeLabel(CCNode* label) {
    originalScale_ = 1.0f;
    colorBackup_ = ccWHITE;
    disabledColor_ = ccc3(126, 126, 126);
    setLabel(label);
}

void CCMenuItemLabel::setLabel(CCNode* label) {
    // Removing and adding the same label again would stop its running actions, because the removal
    // below cleans up.
    if (label == label_.get()) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (label) {
        addChild(label);
        // With its bottom left corner as anchor, a label at the item's origin exactly covers the
        // content rectangle. A null label skips this and leaves the old size in place.
        label->setAnchorPoint(CGPointMake(0, 0));
        setContentSize(label->contentSize());
    }
}

void CCMenuItemLabel::setString(const std::string& text) {
    if (auto* textLabel = dynamic_cast<CCLabelProtocol*>(label_.get())) textLabel->setString(text);
    // The new text may be wider or narrower, and touches would otherwise be tested against the old
    // size.
    if (label_) setContentSize(label_->contentSize());
}

void CCMenuItemLabel::selected() {
    if (!isEnabled()) return;
    CCMenuItem::selected();
    // While the release zoom still runs, the scale before the first press stays the original.
    if (CCAction* zoom = getActionByTag(kCCZoomActionTag))
        stopAction(zoom);
    else
        originalScale_ = scale();
    // A first press at scale 1.0 zooms to 1.2. Pressed again at 1.1 during the release, the item
    // still aims for 1.2, not for 1.32.
    auto zoomIn = CCScaleTo::actionWithDuration(0.1f, originalScale_ * 1.2f);
    zoomIn->setTag(kCCZoomActionTag);
    runAction(zoomIn);
}

void CCMenuItemLabel::unselected() {
    if (!isEnabled()) return;
    CCMenuItem::unselected();
    // Two scale actions running at once would both set the scale, so the zoom in has to stop
    // first.
    stopActionByTag(kCCZoomActionTag);
    auto zoomOut = CCScaleTo::actionWithDuration(0.1f, originalScale_);
    zoomOut->setTag(kCCZoomActionTag);
    runAction(zoomOut);
}

void CCMenuItemLabel::activate() {
    if (!isEnabled()) return;
    // Ends whatever actions run on the item, not just the zoom, so that none changes the scale
    // after it is restored.
    stopAllActions();
    setScale(originalScale_);
    CCMenuItem::activate();
}

void CCMenuItemLabel::setIsEnabled(bool enabled) {
    // Without this test, disabling twice would save the disabled colour as the backup, and
    // enabling could not bring the label's own colour back.
    if (isEnabled() != enabled) {
        if (CCRGBAProtocol* labelRGBA = labelColor()) {
            if (enabled) {
                labelRGBA->setColor(colorBackup_);
            } else {
                colorBackup_ = labelRGBA->color();
                labelRGBA->setColor(disabledColor_);
            }
        }
    }
    // Comes last because the comparison above needs the old state.
    CCMenuItem::setIsEnabled(enabled);
}

ccColor3B CCMenuItemLabel::color() const {
    CCRGBAProtocol* labelRGBA = labelColor();
    return labelRGBA ? labelRGBA->color() : ccWHITE;
}

void CCMenuItemLabel::setColor(ccColor3B color) {
    if (CCRGBAProtocol* labelRGBA = labelColor()) labelRGBA->setColor(color);
}

GLubyte CCMenuItemLabel::opacity() const {
    CCRGBAProtocol* labelRGBA = labelColor();
    return labelRGBA ? labelRGBA->opacity() : 255;
}

void CCMenuItemLabel::setOpacity(GLubyte opacity) {
    if (CCRGBAProtocol* labelRGBA = labelColor()) labelRGBA->setOpacity(opacity);
}
