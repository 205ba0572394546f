/*
 * Makes label items from TrueType text and keeps the font settings that new items start with. The
 * defaults are shared by the whole process, and initFromString copies them into the item before it
 * builds the label. From then on the item uses its own copy, and changing that copy replaces the
 * label by a new one with the same text.
 */
#include "orrery/menus/CCMenuItemFont.h"

#include "foundation/Assert.h"
#include "orrery/text/CCLabelTTF.h"

namespace {
constexpr uint32_t kInitialFontSize = 32;
constexpr const char* kInitialFontName = "Marker Felt";

uint32_t& defaultFontSize() {
    static uint32_t size = kInitialFontSize;
    return size;
}
std::string& defaultFontName() {
    // Allocated once and not freed, so the name stays valid for code that still runs while static
    // objects are being destroyed at exit.
    static auto* name = new std::string(kInitialFontName);
    return *name;
}
} // namespace

void CCMenuItemFont::resetDefaultsForTesting() {
    defaultFontSize() = kInitialFontSize;
    defaultFontName() = kInitialFontName;
}

void CCMenuItemFont::setFontSize(uint32_t size) {
    defaultFontSize() = size;
}
uint32_t CCMenuItemFont::fontSize() {
    return defaultFontSize();
}
void CCMenuItemFont::setFontName(const std::string& name) {
    defaultFontName() = name;
}
// The reference is to the shared default itself, so a caller that keeps it sees the name change
// with the next setFontName().
const std::string& CCMenuItemFont::fontName() {
    return defaultFontName();
}

Ref<CCMenuItemFont> CCMenuItemFont::itemFromString(const std::string& text) {
    return itemFromString(text, nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemFont> CCMenuItemFont::itemFromString(const std::string& text, Object* target,
                                                   const SEL_MenuHandler& selector) {
    auto item = makeAutoreleased<CCMenuItemFont>();
    item->initFromString(text, target, selector);
    return item;
}

Ref<CCMenuItemFont> CCMenuItemFont::itemFromString(const std::string& text,
                                                   std::function<void(Object*)> block) {
    auto item = makeAutoreleased<CCMenuItemFont>();
    item->initFromString(text, std::move(block));
    return item;
}

void CCMenuItemFont::initFromString(const std::string& text, Object* target,
                                    const SEL_MenuHandler& selector) {
    PELLO_ASSERT(!text.empty(), kCCMenuItemSource, "Value length must be greater than 0");
    // Copied rather than looked up later: an item made at size 32 stays at 32 when setFontSize(20)
    // follows, and the next new item gets 20.
    fontName_ = defaultFontName();
    fontSize_ = defaultFontSize();
    auto label = CCLabelTTF::labelWithString(text, fontName_, static_cast<float>(fontSize_));
    initWithLabel(label, target, selector);
}

void CCMenuItemFont::initFromString(const std::string& text, std::function<void(Object*)> block) {
    PELLO_ASSERT(!text.empty(), kCCMenuItemSource, "Value length must be greater than 0");
    fontName_ = defaultFontName();
    fontSize_ = defaultFontSize();
    auto label = CCLabelTTF::labelWithString(text, fontName_, static_cast<float>(fontSize_));
    initWithLabel(label, std::move(block));
}

// Takes the text from the current label before setLabel() removes it; an item without label gives
// an empty text. The item's content size, and with it the hit area, follows the new label, so
// going from size 32 to 48 also changes where touches land.
void CCMenuItemFont::recreateLabel() {
    auto* current = dynamic_cast<CCLabelProtocol*>(label());
    std::string text = current ? current->string() : std::string();
    auto label = CCLabelTTF::labelWithString(text, fontName_, static_cast<float>(fontSize_));
    setLabel(label);
}

void CCMenuItemFont::setItemFontSize(uint32_t size) {
    fontSize_ = size;
    recreateLabel();
}

void CCMenuItemFont::setItemFontName(const std::string& name) {
    fontName_ = name;
    recreateLabel();
}
