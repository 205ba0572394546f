/*
 * Assembles a button from three stretchable frames, optional shine sprites, a content node and an
 * invisible touch item. One of the init methods has to run first, since it creates the frames and
 * the item; setupPosition() then sizes everything and attaches it. The touch item goes into the
 * menu, not under the button, so position and rotation are handed to it separately. It reports
 * selection to selectMe(), which swaps frames, and clicks to clickMe(), which runs the invocation.
 * The item also holds the enabled state.
 */
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/FrameSprites.h"

#include "game/shell/Manager.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/support/ccSelector.h"
#include "orrery/text/CCLabelTTF.h"

#include <cmath>

namespace pello {

int WendmoorsGenericButton::defaultFontSize() {
    return static_cast<int>(42 * deviceScale);
}

WendmoorsGenericButton::~WendmoorsGenericButton() {
    // No stale item may stay in the screen's menu to take touches for a button that is gone.
    if (menuItem_ && menuItem_->parent()) menuItem_->removeFromParentAndCleanup(true);
}

void WendmoorsGenericButton::commonInit() {
    menuItem_ = CallbackButtonMenuItem::callbackButtonMenuItemWithTarget(
        this, CC_SELECTOR(this, WendmoorsGenericButton::clickMe),
        CC_SELECTOR(this, WendmoorsGenericButton::selectMe));
    menuItem_->setDrawArea(false);
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    // buttonPrefix() is virtual, so this cannot run from this class's own constructor, where a
    // derived override is not yet reachable. A prefix of "GenericBlueButton" leads to
    // "GenericBlueButtonHL" and "GenericBlueButtonDisabled" for the other two frames.
    std::string prefix = buttonPrefix();
    normalFrame_ = HorizontalStrechFrame::horizontalStrechFrameWithPrefix(prefix);
    hlFrame_ = HorizontalStrechFrame::horizontalStrechFrameWithPrefix(prefix + "HL");
    disableFrame_ = HorizontalStrechFrame::horizontalStrechFrameWithPrefix(prefix + "Disabled");
    disableFrame_->setVisible(false);
}

// Replaces the content and removes the former node with cleanup. Null is allowed and leaves a
// button with no content.
void WendmoorsGenericButton::setTopContent(CCNode* content) {
    if (topContent_) removeChild(topContent_, true);
    topContent_ = content;
    if (content) addChild(content, 2);
}

void WendmoorsGenericButton::initWithIconText(const std::string& text, const std::string& fontName,
                                              int fontSize, ccColor3B color) {
    commonInit();
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(text, fontName, static_cast<float>(fontSize));
    if (label) label->setColor(color);
    setTopContent(label);
    forceHL_ = false;
}

void WendmoorsGenericButton::initWithTopContent(CCNode* content) {
    commonInit();
    setTopContent(content);
    forceHL_ = false;
}

void WendmoorsGenericButton::initWithIconFrameName(const std::string& frameName) {
    commonInit();
    setTopContent(spriteWithFrameNameIfAny(frameName));
}

void WendmoorsGenericButton::initWithIconSprite(CCSprite* sprite) {
    commonInit();
    setTopContent(sprite);
}

CGSize WendmoorsGenericButton::extraSizeForBorder() {
    return CGSizeMake(60 * deviceScale, 20 * deviceScale);
}

// At a deviceScale of 1, content of 140x44 gives a button of 200x64.
CGSize WendmoorsGenericButton::calculateSizeForContentSize(CGSize size) {
    CGSize extra = extraSizeForBorder();
    return CGSizeMake(size.width + extra.width, size.height + extra.height);
}

// Tests for a .png file on disk, while the sprite itself is later requested by frame name. A shine
// appears only if both succeed.
bool WendmoorsGenericButton::shineImageExists(const std::string& name) {
    CustomBundle bundle(CustomBundle::deviceSuffix());
    return Utils::fileExistsAtPath(Utils::sharedResourcePath(bundle.processResourceName(name) + ".png"));
}

// Sizes the button around its content; without content only the border allowance remains.
void WendmoorsGenericButton::setupPosition(CGPoint position, CGPoint anchor, CCNode* parent, CCMenu* menu,
                                           int z) {
    CGSize content = topContent_ ? topContent_->contentSize() : CGSizeZero;
    setupPosition(position, anchor, parent, menu, calculateSizeForContentSize(content), z);
}

void WendmoorsGenericButton::setupPosition(CGPoint position, CGPoint anchor, CCNode* parent, CCMenu* menu,
                                           CGSize size, int z) {
    setPosition(position);
    setAnchorPoint(anchor);
    if (parent) parent->addChild(this, z);
    setContentSize(size);
    if (topContent_) topContent_->setPosition(CGPointMake(size.width / 2, size.height / 2));
    // The item receives the button's own position and anchor because it is added to the menu. The
    // menu and the parent must share a coordinate space for the touch area to cover the artwork.
    menuItem_->setPosition(position, size, anchor);
    // Frames are placed in the button's coordinates, so the anchor becomes a point inside it: a
    // 200x60 button with anchor 0.5 puts them at (100, 30).
    normalFrame_->setupPosition(CGPointMake(anchor.x * size.width, anchor.y * size.height), anchor, this,
                                size);
    hlFrame_->setupPosition(normalFrame_->position(), anchor, this, size);
    if (menu) menu->addChild(menuItem_);

    std::string prefix = buttonPrefix();
    CCSprite* leftPiece = normalFrame_->leftSprite();
    // The shines take the scale of the frame's left piece so that their artwork matches it;
    // without that piece they stay unscaled.
    float pieceScaleX = leftPiece ? leftPiece->scaleX() : 1,
          pieceScaleY = leftPiece ? leftPiece->scaleY() : 1;
    int shineZ = hlFrame_->zOrder() + 1000;
    if (shineImageExists(prefix + "Shine_Left")) {
        leftShine_ = spriteWithFrameNameIfAny(prefix + "Shine_Left.png");
        if (leftShine_) {
            leftShine_->setAnchorPoint(CGPointZero);
            leftShine_->setPosition(CGPointZero);
            leftShine_->setScaleX(pieceScaleX);
            leftShine_->setScaleY(pieceScaleY);
            addChild(leftShine_, shineZ);
        }
    }
    // The right shine is added only if the button is wide enough for both. With deviceScale and
    // shine scale 1 and a left shine 80 wide, a width of 200 passes (80 < 100) and 170 does not
    // (80 < 70 is false). Without a left shine both values are 0 and any positive width passes.
    float leftShineWidth = leftShine_ ? leftShine_->contentSize().width * leftShine_->scaleX() : 0;
    float leftShineScale = leftShine_ ? leftShine_->scaleX() : 0;
    if (shineImageExists(prefix + "Shine_Right") &&
        leftShineWidth < size.width - 100 * deviceScale * leftShineScale) {
        rightShine_ = spriteWithFrameNameIfAny(prefix + "Shine_Right.png");
        if (rightShine_) {
            rightShine_->setAnchorPoint(CGPointMake(1, 0));
            rightShine_->setPosition(CGPointMake(size.width, 0));
            rightShine_->setScaleX(pieceScaleX);
            rightShine_->setScaleY(pieceScaleY);
            addChild(rightShine_, shineZ);
        }
    }
    // The disabled frame copies its layout from the normal one, which therefore has to be set up
    // before this.
    disableFrame_->setupFromHorizontalStrechFrame(normalFrame_);
    disableFrame_->setScaleX(normalFrame_->scaleX());
    disableFrame_->setScaleY(normalFrame_->scaleY());
    // A newly laid out button starts enabled, whatever was set before. The call is virtual, so a
    // derived override runs here too, with the sizes already final.
    setIsEnabled(true);
    selectMe(menuItem_);
}

void WendmoorsGenericButton::clickMe(Object*) {
    if (invocation_) {
        // The invoked code may replace the invocation or release the button, so a local reference
        // keeps the invocation alive until it returns.
        Ref<Invocation> keep = invocation_;
        keep->invoke();
    }
}

// Runs on both selecting and unselecting and reads the item to tell which. A forced highlight
// makes it leave the frames alone.
void WendmoorsGenericButton::selectMe(Object*) {
    if (forceHL_) return;
    bool selected = menuItem_->isSelected();
    normalFrame_->setVisible(!selected);
    hlFrame_->setVisible(selected);
    disableFrame_->setVisible(false);
}

void WendmoorsGenericButton::setIsEnabled(bool enabled) {
    menuItem_->setIsEnabled(enabled);
    forceStateRefresh();
}

bool WendmoorsGenericButton::isEnabled() const {
    return menuItem_->isEnabled();
}

// Derives the frames from the enabled flag alone; neither selection nor a forced highlight is
// considered.
void WendmoorsGenericButton::forceStateRefresh() {
    bool enabled = menuItem_->isEnabled();
    normalFrame_->setVisible(enabled);
    hlFrame_->setVisible(false);
    disableFrame_->setVisible(!enabled);
}

// While forced, touches no longer swap the frames, because selectMe() returns early. Passing false
// goes back to the normal frame.
void WendmoorsGenericButton::setForceHL(bool force) {
    forceHL_ = force;
    normalFrame_->setVisible(!force);
    hlFrame_->setVisible(force);
    disableFrame_->setVisible(false);
    // Set on the item directly, since setIsEnabled() would refresh the frames and hide the
    // highlight just shown.
    menuItem_->setIsEnabled(true);
}

ccColor3B WendmoorsGenericButton::color() const {
    return normalFrame_ ? normalFrame_->color() : ccc3(0, 0, 0);
}

void WendmoorsGenericButton::setFrameColor(ccColor3B color) {
    for (HorizontalStrechFrame* frame : {normalFrame_.get(), hlFrame_.get(), disableFrame_.get()})
        if (frame) frame->setColor(color);
}

void WendmoorsGenericButton::setColor(ccColor3B color) {
    setFrameColor(color);
    // Content that has no colour interface keeps its look. The cast also yields null for null
    // content, so no separate check is needed.
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(topContent_)) rgba->setColor(color);
    for (CCSprite* shine : {leftShine_.get(), rightShine_.get()})
        if (shine) shine->setColor(color);
}

GLubyte WendmoorsGenericButton::opacity() const {
    return normalFrame_ ? normalFrame_->opacity() : 0;
}

void WendmoorsGenericButton::setOpacity(GLubyte opacity) {
    for (HorizontalStrechFrame* frame : {normalFrame_.get(), hlFrame_.get(), disableFrame_.get()})
        if (frame) frame->setOpacity(opacity);
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(topContent_)) rgba->setOpacity(opacity);
    for (CCSprite* shine : {leftShine_.get(), rightShine_.get()})
        if (shine) shine->setOpacity(opacity);
}

// Each shine is mirrored in place and does not change sides. The content is untouched;
// setTopContentFlipX() handles it.
void WendmoorsGenericButton::setFlipX(bool flip) {
    for (HorizontalStrechFrame* frame : {normalFrame_.get(), hlFrame_.get(), disableFrame_.get()})
        if (frame) frame->setFlipX(flip);
    for (CCSprite* shine : {leftShine_.get(), rightShine_.get()})
        if (shine) shine->setFlipX(flip);
}

void WendmoorsGenericButton::setFlipY(bool flip) {
    for (HorizontalStrechFrame* frame : {normalFrame_.get(), hlFrame_.get(), disableFrame_.get()})
        if (frame) frame->setFlipY(flip);
    for (CCSprite* shine : {leftShine_.get(), rightShine_.get()})
        if (shine) shine->setFlipY(flip);
}

void WendmoorsGenericButton::setTopContentFlipX(bool flip) {
    if (auto* sprite = dynamic_cast<CCSprite*>(topContent_)) sprite->setFlipX(flip);
}

void WendmoorsGenericButton::setTopContentFlipY(bool flip) {
    if (auto* sprite = dynamic_cast<CCSprite*>(topContent_)) sprite->setFlipY(flip);
}

// The touch item is not a child of this node, so it does not inherit the rotation.
void WendmoorsGenericButton::setRotation(float degrees) {
    CCNode::setRotation(degrees);
    if (menuItem_) menuItem_->setRotation(degrees);
}

// New text changes the label's width, so the fit has to be worked out again.
void WendmoorsGenericButton::setString(const std::string& text) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(topContent_)) label->setString(text);
    fitLabelToRoom();
}

void WendmoorsGenericButton::setLabelRoom(float left, float right) {
    // The label's own scale is recorded only while no room is in force; after that the current
    // scale may already be a reduced one.
    if (topContent_ && labelRoomRight_ <= labelRoomLeft_) labelScale_ = topContent_->scaleX();
    labelRoomLeft_ = left;
    labelRoomRight_ = right;
    fitLabelToRoom();
}

// Centres the label on the button if it fits there, else centres it in the room, shrinking it if
// needed. On a button 200 wide with room 60 to 190, a label 70 wide stays at 100, since its half
// of 35 fits the 40 on the left. One 100 wide moves to 125 at full scale, and one 260 wide goes to
// 125 at half scale. A right edge not beyond the left one means no room is set.
void WendmoorsGenericButton::fitLabelToRoom() {
    if (!topContent_ || labelRoomRight_ <= labelRoomLeft_) return;
    const float room = labelRoomRight_ - labelRoomLeft_;
    const float width = topContent_->contentSize().width * labelScale_;
    const float middle = contentSize().width / 2;
    // Full scale is restored first, so a short text after a long one grows back.
    topContent_->setScale(labelScale_);
    if (width / 2 <= middle - labelRoomLeft_ && width / 2 <= labelRoomRight_ - middle) {
        topContent_->setPosition(CGPointMake(middle, topContent_->position().y));
        return;
    }
    if (width > room && width > 0) topContent_->setScale(labelScale_ * room / width);
    topContent_->setPosition(CGPointMake(labelRoomLeft_ + room / 2, topContent_->position().y));
}

std::string WendmoorsGenericButton::string() const {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(topContent_)) return label->string();
    return "";
}

// The four bounds come from the touch item and are in its parent's coordinates, without scale or
// rotation. At x 100, width 40 and anchor 0.5 they run from 80 to 120.
float WendmoorsGenericButton::getItemLeftWorldBound() const {
    return menuItem_->position().x - menuItem_->contentSize().width * menuItem_->anchorPoint().x;
}

float WendmoorsGenericButton::getItemRightWorldBound() const {
    return getItemLeftWorldBound() + menuItem_->contentSize().width;
}

float WendmoorsGenericButton::getItemBottomWorldBound() const {
    return menuItem_->position().y - menuItem_->contentSize().height * menuItem_->anchorPoint().y;
}

float WendmoorsGenericButton::getItemTopWorldBound() const {
    return getItemBottomWorldBound() + menuItem_->contentSize().height;
}

// Points on the edges count as inside. The point must be in the same coordinates as the bounds.
bool WendmoorsGenericButton::isPointInside(CGPoint point) const {
    return getItemLeftWorldBound() <= point.x && point.x <= getItemRightWorldBound() &&
           getItemBottomWorldBound() <= point.y && point.y <= getItemTopWorldBound();
}

} // namespace pello
