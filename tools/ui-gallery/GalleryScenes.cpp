/*
 * Builds three scenes that show the game's buttons, frames, table and message boxes outside the
 * game, and prints what happens in them as plain lines on stdout. Each builder starts from
 * skyScene(), which loads the button art first, and adds a Reporter node that serves as box target
 * and table listener. The Reporter turns callbacks and per-frame checks into those lines, so the
 * wording of the output matters to whatever reads it.
 */
#include "GalleryScenes.h"

#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/ui/buttons/BlueGenericButton.h"
#include "game/ui/buttons/HalfGenericButton.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/buttons/NewsFeedGenericButton.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "game/ui/table/CCTable.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/ccSelector.h"
#include "orrery/text/CCLabelTTF.h"

#include <cstdio>
#include <string>

using namespace pello;

namespace {

// Flushing after every line lets a program reading through a pipe see it at once; stdout is
// otherwise usually block-buffered there.
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The button art of the bundle, cut as the game cuts it when its sheet loads.
void loadArt() {
    // The flag lasts for the whole process, so building a second scene does not add and split the
    // same frames again.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    CustomBundle bundle(CustomBundle::deviceSuffix());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        bundle.sharedResourcePath("UIButtons.plist"));
    Manager::sharedManager()->splitFrames();
}

Ref<CCScene> skyScene() {
    loadArt();
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                    CGPointMake(0, -1)));
    return scene;
}

// The scene's box target: it reports every operation the box performs.
class Reporter : public CCNode, public MessageBoxTarget {
  public:
    bool performMessageBoxOperation(const std::string& name) override {
        say("box operation " + name);
        return true;
    }
    // The cast is unchecked, so this may be connected only to callbacks that pass a CCNode.
    // makeTable() tags its cells from 1, so the first row prints "cell 1 activated".
    void cellActivated(Object* cell) {
        say("cell " + std::to_string(static_cast<CCNode*>(cell)->tag()) + " activated");
    }
    // Reports the table's position when it moved by a whole point.
    void follow(CCTable* table) { table_ = table; }
    // The position is cut to an integer before comparing, so moving from 10.2 to 10.8 prints
    // nothing and reaching 11 prints "table at 11". A first notice at 0 is silent too, as
    // lastOffset_ starts there.
    void viewChanged(Object*) {
        CCTable* table = table_.get();
        if (!table) return;
        int at = static_cast<int>(table->currentViewOffsetDistance());
        if (at == lastOffset_) return;
        lastOffset_ = at;
        say("table at " + std::to_string(at));
    }
    // Reports when the box starts taking clicks and when it is gone.
    void watch(MessageBox* box) {
        box_ = box;
        scheduleUpdate();
    }
    // Polls the box and prints only changes. watching_ records that the box was seen alive, so
    // "box removed" appears once and not on every later update. accepting_ holds the state of the
    // previous update, which is why it is assigned after the comparison.
    void update(float) override {
        MessageBox* box = box_.get();
        if (!box) {
            if (watching_) say("box removed");
            watching_ = false;
            return;
        }
        watching_ = true;
        if (!box->ignoreClicks() && !accepting_) say("box accepts clicks");
        accepting_ = !box->ignoreClicks();
    }

  private:
    int lastOffset_ = 0;
    // Table and box are held weakly and checked on each use; a strong reference to the box would
    // keep it alive and its removal could not be noticed.
    WeakRef<CCTable> table_;
    WeakRef<MessageBox> box_;
    bool watching_ = false;
    bool accepting_ = false;
};

// Returns null, after printing a line, when no box could be made for the name, so callers must
// check before using the result.
Ref<MessageBox> showBox(CCScene* scene, Reporter* target, const std::string& name) {
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(
            Dictionary::create({{"1", 250}}));
    Ref<MessageBox> box = MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, target, provider);
    if (!box) {
        say("box " + name + " refused");
        return nullptr;
    }
    scene->addChild(box, MessageBox::kZOrder);
    say("box " + name + " shown");
    return box;
}

// Makes ten rows, each a menu item without a block of its own that carries a button as its look.
// Activation is reported through the table's callback, with the reporter as receiver.
Ref<CCTable> makeTable(CGPoint centre, Reporter* reporter) {
    Ref<CCTable> table =
        CCTable::tableWithCells(centre, 3, CGSizeMake(300 * deviceScale, 110 * deviceScale), 1);
    for (int i = 0; i < 10; ++i) {
        Ref<CCMenuItem> cell = CCMenuItem::itemWithBlock(nullptr);
        cell->setContentSize(CGSizeMake(300 * deviceScale, 110 * deviceScale));
        // The tag matches the number in the row's text, so a printed cell number can be compared
        // with what is on screen.
        cell->setTag(i + 1);
        Ref<HalfGenericButton> look =
            HalfGenericButton::genericButtonWithText("Row " + std::to_string(i + 1));
        // The look is centred in the cell: 280x96 inside 300x110 leaves 10 units at each side and
        // 7 above and below, before scaling. No menu is passed, unlike for the buttons in
        // gallery().
        look->setupPosition(CGPointMake(150 * deviceScale, 55 * deviceScale), CGPointMake(0.5f, 0.5f), cell,
                            nullptr, CGSizeMake(280 * deviceScale, 96 * deviceScale));
        table->addCellItem(cell);
    }
    table->cellActivatedCallback()->set(CC_SELECTOR(reporter, Reporter::cellActivated), reporter, nullptr);
    // The reporter learns its table before the view callback is connected; without a table,
    // viewChanged() returns without printing.
    reporter->follow(table);
    table->viewChangedCallback()->set(CC_SELECTOR(reporter, Reporter::viewChanged), reporter, nullptr);
    return table;
}

} // namespace

namespace GalleryScenes {

Ref<CCScene> gallery() {
    Ref<CCScene> scene = skyScene();
    CGSize window = CCDirector::sharedDirector()->winSize();
    const float s = deviceScale;
    auto reporter = makeRef<Reporter>();
    scene->addChild(reporter);
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    // With position and anchor at zero, the menu's coordinates coincide with the scene's, so
    // button positions need no conversion.
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    scene->addChild(menu, 1);
    // Positions are design units times the device scale, measured down from the window's top for
    // the upper rows: a height of 768 at scale 1 gives 698 here and 468 for the frames below.
    float top = window.height - 70 * s;
    WendmoorsGenericButton::genericButtonWithText("Play")->setupPosition(
        CGPointMake(170 * s, top), CGPointMake(0.5f, 0.5f), scene, menu);
    HexagonGenericButton::genericButtonWithText("OK")->setupPosition(CGPointMake(420 * s, top),
                                                                     CGPointMake(0.5f, 0.5f), scene, menu);
    NewsFeedGenericButton::genericButtonWithText("News")->setupPosition(CGPointMake(640 * s, top),
                                                                        CGPointMake(0.5f, 0.5f), scene, menu);
    HalfGenericButton::genericButtonWithText("x3")->setupPosition(CGPointMake(820 * s, top),
                                                                  CGPointMake(0.5f, 0.5f), scene, menu);
    Ref<BlueGenericButton> off = BlueGenericButton::genericButtonWithText("Off");
    off->setupPosition(CGPointMake(940 * s, top), CGPointMake(0.5f, 0.5f), scene, menu);
    // Disabled on purpose, so the gallery also shows a button in that state.
    off->disable();

    const char* frames[] = {"FramedSprite1Desc", "FramedSprite2Desc", "FramedSpriteReward",
                            "MessageBoxFrameDesc"};
    // Matched with the names above by index; the two arrays and the loop's count of 4 must change
    // together.
    const CGSize sizes[] = {CGSizeMake(200, 140), CGSizeMake(160, 200), CGSizeMake(260, 100),
                            CGSizeMake(120, 120)};
    for (int i = 0; i < 4; ++i) {
        Ref<FramedSprite> framed =
            FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(frames[i]);
        // A missing frame leaves a gap rather than moving the others, since x depends only on i:
        // 150, 390, 630 and 870 before scaling.
        if (!framed) continue;
        framed->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        framed->requestSize(CGSizeMake(sizes[i].width * s, sizes[i].height * s), 2);
        framed->setPosition(CGPointMake((150 + 240.0f * i) * s, top - 230 * s));
        scene->addChild(framed);
    }
    Ref<CCLabelTTF> coins = CCLabelTTF::labelWithString("100", "prometheanbe.ttf", 56 * s);
    coins->setColor(ccc3(243, 109, 0));
    coins->setPosition(CGPointMake(760 * s, 160 * s));
    scene->addChild(coins);
    // The label's initial text is the same 100 that is passed to the action, so the two should be
    // changed together.
    coins->runAction(InterpolateNumberLabelAction::actionWithDuration(1.0f, 100, 1100, true));
    Ref<CCTable> table = makeTable(CGPointMake(260 * s, 190 * s), reporter);
    scene->addChild(table);
    // The result is not needed: if the box is refused, the rest of the gallery still shows. This
    // box is not watched, so only its operations are reported.
    showBox(scene, reporter, "spendCoinsWarning");
    return scene;
}

Ref<CCScene> messageBox() {
    Ref<CCScene> scene = skyScene();
    auto reporter = makeRef<Reporter>();
    scene->addChild(reporter);
    Ref<MessageBox> box = showBox(scene, reporter, "skipConfirmation");
    // A refused box still yields a scene, with just the background and the reporter.
    if (box) {
        reporter->watch(box);
        // Where the buttons are, in window fractions from the top left, for the window tests.
        CGSize window = CCDirector::sharedDirector()->winSize();
        for (const auto& button : box->buttons()) {
            // Button positions are relative to the box, so they are converted to world space
            // before dividing by the window size. The y axis points up there and is flipped for
            // the output: (512, 192) in a 1024x768 window prints 0.500 0.750.
            CGPoint at = box->convertToWorldSpace(button->button()->position());
            char line[128];
            std::snprintf(line, sizeof line, "button %s at %.3f %.3f",
                          button->buttonDescription()->name().c_str(), at.x / window.width,
                          1 - at.y / window.height);
            say(line);
        }
    }
    return scene;
}

// Shows the table alone in the middle of the window, so the output holds only its cell and
// position lines.
Ref<CCScene> table() {
    Ref<CCScene> scene = skyScene();
    auto reporter = makeRef<Reporter>();
    scene->addChild(reporter);
    CGSize window = CCDirector::sharedDirector()->winSize();
    Ref<CCTable> list = makeTable(CGPointMake(window.width / 2, window.height / 2), reporter);
    scene->addChild(list);
    return scene;
}

} // namespace GalleryScenes
