/*
 * Lets a developer pick a level, a difficulty and a world from lists fetched from the editor
 * folder, and starts a run with them. setupMenu builds the whole panel and only then requests the
 * three manifests; each answer fills its own column and restores the choice saved earlier. GO is
 * enabled once every column has a selection; it fetches the chosen files and a global table, and
 * the last answer to arrive either starts the run or reports the failure. Answers reach the panel
 * through weak references, and its destructor cancels open requests and saves the choices.
 */
#include "game/menus/developer/ConfigLoadingMenu.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/WeakRef.h"
#include "foundation/storage/UserDefaults.h"
#include "game/menus/shared/MenuControls.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/EditorFolder.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/lists/ScrollMenu.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemFont.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace pello {

namespace {
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kBlack = {0, 0, 0};
const ccColor3B kGrey = {120, 120, 120};
const ccColor3B kDeveloperMenuWhite = {255, 255, 255};
// Both arrays are indexed by Column, as are kManifestNames and columns_, so their orders must
// agree.
const char* const kSavedKeys[3] = {"debugLvl", "debugDiff", "debugWorld"};
const char* const kTitles[3] = {"Levels:", "Difficulty:", "World:"};
const char* const kDeveloperColumnFont = "prometheanbe.ttf";
// Shared by all panels and read when a fetch begins, so a change affects later requests only.
double timeoutSeconds = EditorFolder::kDefaultTimeoutSeconds;

// Room kept free at the screen's edges and between neighbours, in ds.
constexpr float kDeveloperMenuMargin = 12;
// A name is shrunk down to this size (ds) before it is cut.
constexpr float kDeveloperMenuSmallestNameSize = 30;

// The three columns share the width in equal thirds, so that none reaches past the screen or into
// its neighbour whatever the window's size.
float developerColumnCentreX(int column, float winWidth) {
    // With a width of 1200 the centres are 200, 600 and 1000.
    return (float(column) + 0.5f) * winWidth / 3;
}

float developerColumnWidth(float winWidth) {
    // One margin is taken off on either side: at a width of 1200 and a deviceScale of 1 a column
    // gets 400 - 24 = 376, which leaves 24 between neighbours.
    return winWidth / 3 - 2 * kDeveloperMenuMargin * deviceScale;
}

// Byte offsets at which a UTF-8 text may be cut without splitting a character.
std::vector<size_t> developerMenuCutPoints(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped. The text's end is added as
    // a last point, so n characters give n + 1 entries: "a" followed by a two-byte letter gives 0,
    // 1, 3.
    std::vector<size_t> points;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) points.push_back(i);
    points.push_back(text.size());
    return points;
}

// The text with its middle replaced by "..." so that `fits` accepts it: the start and the end of a
// file name usually tell two names apart. The whole text when it fits already; "..." when nothing
// else does.
std::string developerMenuEllipsised(const std::string& text,
                                    const std::function<bool(const std::string&)>& fits) {
    if (fits(text)) return text;
    std::vector<size_t> points = developerMenuCutPoints(text);
    size_t characters = points.size() - 1;
    // Keeps `kept` characters in all, the odd one at the start: "abcdef" with 3 kept becomes
    // "ab...f".
    auto shortened = [&](size_t kept) {
        size_t head = (kept + 1) / 2, tail = kept - head;
        return text.substr(0, points[head]) + "..." + text.substr(points[characters - tail]);
    };
    // Binary search for the largest count that fits, on the premise that more characters are never
    // narrower. The full count has already failed, so the search ends one below it. The middle is
    // rounded up because with low 0 and high 1 a middle of 0 that fits would never move low.
    size_t low = 0, high = characters > 0 ? characters - 1 : 0;
    while (low < high) {
        size_t middle = (low + high + 1) / 2;
        if (fits(shortened(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

// Places the buttons of one row, in order, inside the screen and apart from each other: widths
// shrink together when the row cannot hold them, then each button moves the least it must from
// where it was asked for.
void developerMenuFitRow(std::vector<std::pair<float, float>>& centreAndWidth, float winWidth) {
    // The row must hold at least one entry, since size() - 1 is unsigned. Four buttons in a width
    // of 1000 with a margin of 12 have 1000 - 24 - 36 = 940 to share; widths of 240, 240, 300 and
    // 240 add up to 1020, so each is scaled by 940 / 1020.
    const float margin = kDeveloperMenuMargin * deviceScale;
    float total = 0;
    for (const auto& entry : centreAndWidth)
        total += entry.second;
    float room = winWidth - 2 * margin - margin * float(centreAndWidth.size() - 1);
    if (total > room && total > 0)
        for (auto& entry : centreAndWidth)
            entry.second *= room / total;
    // The first pass goes left to right and pushes a button right only if it would cross the left
    // margin or its neighbour.
    float left = margin;
    for (auto& [x, width] : centreAndWidth) {
        x = std::max(x, left + width / 2);
        left = x + width / 2 + margin;
    }
    // The second pass goes back from the right edge and pulls buttons left: in a width of 1000 a
    // last button 240 wide, asked for at 915, would end at 1035 and moves to 988 - 120 = 868. As
    // the widths already fit the room, this cannot push the first one over the left margin.
    float right = winWidth - margin;
    for (auto it = centreAndWidth.rbegin(); it != centreAndWidth.rend(); ++it) {
        it->first = std::min(it->first, right - it->second / 2);
        right = it->first - it->second / 2 - margin;
    }
}
} // namespace

// Measures by writing each candidate into the label itself. The last one tried need not be the one
// chosen, hence the outer setString with the result.
void ConfigLoadingMenu::fitLabel(CCLabelTTF* label, const std::string& text, float width) {
    if (!label) return;
    label->setString(developerMenuEllipsised(text, [&](const std::string& candidate) {
        label->setString(candidate);
        return label->contentSize().width <= width;
    }));
}

double ConfigLoadingMenu::requestTimeoutSeconds() {
    return timeoutSeconds;
}

// Zero or a negative value brings back the default.
void ConfigLoadingMenu::setRequestTimeoutSeconds(double seconds) {
    timeoutSeconds = seconds > 0 ? seconds : EditorFolder::kDefaultTimeoutSeconds;
}

Ref<ConfigLoadingMenu> ConfigLoadingMenu::node() {
    Ref<ConfigLoadingMenu> made = makeAutoreleased<ConfigLoadingMenu>();
    if (!made->init()) return nullptr;
    return made;
}

ConfigLoadingMenu::ConfigLoadingMenu() = default;

// Runs before the members and base classes are torn down, so the selected items can still be asked
// for their tags. Every way of closing the panel saves the choices through here.
ConfigLoadingMenu::~ConfigLoadingMenu() {
    cancelRequests();
    saveSelection();
}

bool ConfigLoadingMenu::init() {
    CGSize win = Utils::winSize();
    initWithColor(ccc4(255, 255, 255, 255), win.width, win.height);
    setIsTouchEnabled(true);
    Savegame* savegame = Savegame::sharedSavegame();
    // Read before setupMenu, which takes the captions and the visibility of the jump button from
    // these two values.
    controlType_ = savegame->controlType();
    jumpType_ = savegame->jumpType();
    // A developer's run never starts with the tutorial.
    savegame->setShowedTutorial(true);
    savegame->writeSavegameInfo();
    setupMenu();
    return true;
}

void ConfigLoadingMenu::registerWithTouchDispatcher() {
    // Lower numbers are asked first, and the last argument makes a claimed touch end here.
    // Together with ccTouchBegan, which claims every touch, this makes the panel modal.
    CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -128, true);
}

bool ConfigLoadingMenu::ccTouchBegan(UITouch*, UIEvent*) {
    // Nothing below the panel gets a touch; the panel's own menus, registered later at the same
    // priority, are asked first.
    return true;
}

// The order matters: buttons, columns and status line first, the requests last.
void ConfigLoadingMenu::setupMenu() {
    const float ds = deviceScale;
    CGSize win = Utils::winSize();
    // The font size is a static setting for items made from now on, not a property of one menu.
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(70 * ds)));

    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    buttonMenu_ = menu.get();

    // The buttons at the places and sizes asked for; then each row, from the bottom up, is lifted
    // clear of the screen's edge and of the row below, and fitted inside the screen's width.
    struct Placed {
        Ref<WendmoorsGenericButton> button;
        CGPoint position;
        CGSize size;
        const char* name;
        void (ConfigLoadingMenu::*operation)();
    };
    // Index 0 is the bottom row and 2 the top one; the stacking loop below relies on that order.
    std::vector<std::vector<Placed>> rows(3);
    auto addButton = [&](int row, Ref<WendmoorsGenericButton> button, CGPoint position, CGSize size,
                         const char* name, void (ConfigLoadingMenu::*operation)()) {
        // The raw pointer is taken before the move empties `button`; the entry in `rows` keeps the
        // button alive until it is placed.
        WendmoorsGenericButton* made = button.get();
        rows[size_t(row)].push_back({std::move(button), position, size, name, operation});
        return made;
    };
    auto textButton = [&](int row, const char* text, CGPoint position, CGSize size, const char* name,
                          void (ConfigLoadingMenu::*operation)()) {
        return addButton(row, WendmoorsGenericButton::genericButtonWithText(text), position, size, name,
                         operation);
    };
    auto captionButton = [&](int row, CCLabelTTF* caption, CGPoint position, CGSize size, const char* name,
                             void (ConfigLoadingMenu::*operation)()) {
        return addButton(row, WendmoorsGenericButton::genericButtonWithTopContent(caption), position, size,
                         name, operation);
    };

    textButton(0, "BACK", CGPointMake(100 * ds, 0.05f * win.height), CGSizeMake(240 * ds, 80 * ds),
               "backPressed:", &ConfigLoadingMenu::backPressed);
    gridButton_ = textButton(0, "Grid", CGPointMake(355 * ds, 0.05f * win.height),
                             CGSizeMake(240 * ds, 80 * ds), "gridPressed:", &ConfigLoadingMenu::gridPressed);
    textButton(0, "Reset Ach", CGPointMake(win.width - 335 * ds, 0.05f * win.height),
               CGSizeMake(300 * ds, 80 * ds), "resetAchiev:", &ConfigLoadingMenu::resetAchiev);
    goButton_ = textButton(0, "GO", CGPointMake(win.width - 85 * ds, 0.05f * win.height),
                           CGSizeMake(240 * ds, 80 * ds), "goPressed:", &ConfigLoadingMenu::goPressed);
    Ref<CCLabelTTF> control = CCLabelTTF::labelWithString("", "prometheanbe.ttf", 45 * ds);
    control->setColor(kRed);
    controlScheme_ = control.get();
    captionButton(1, controlScheme_, CGPointMake(250 * ds, 0.17f * win.height), CGSizeMake(450 * ds, 80 * ds),
                  "changeControls:", &ConfigLoadingMenu::changeControls);
    Ref<CCLabelTTF> jump = CCLabelTTF::labelWithString("", "prometheanbe.ttf", 45 * ds);
    jump->setColor(kRed);
    jumpScheme_ = jump.get();
    jumpButton_ = captionButton(1, jumpScheme_, CGPointMake(750 * ds, 0.17f * win.height),
                                CGSizeMake(450 * ds, 80 * ds),
                                "changeSplitScreenControls:", &ConfigLoadingMenu::changeSplitScreenControls);
    textButton(2, "reset coin", CGPointMake(0.2f * win.width, 0.3f * win.height),
               CGSizeMake(350 * ds, 80 * ds), "resetMoney:", &ConfigLoadingMenu::resetMoney);
    textButton(2, "+10000 coins", CGPointMake(0.75f * win.width, 0.3f * win.height),
               CGSizeMake(500 * ds, 80 * ds), "giveMoney:", &ConfigLoadingMenu::giveMoney);
    // `floor` is the top of the row below. At a deviceScale of 1 and a height of 400, row 0 asks
    // for y 20 but needs 4 + 40 = 44 and ends at 84; row 1 asks for 68 and gets 84 + 4 + 40 = 128.
    // At a height of 1000 the rows get the 50 and 170 they ask for.
    const float gap = 4 * ds;
    float floor = 0;
    for (std::vector<Placed>& row : rows) {
        std::vector<std::pair<float, float>> spans;
        float height = 0;
        for (const Placed& p : row) {
            spans.push_back({p.position.x, p.size.width});
            height = std::max(height, p.size.height);
        }
        developerMenuFitRow(spans, win.width);
        // The first button's y stands for the whole row, and the tallest button sets the row's
        // height.
        float y = std::max(row.front().position.y, floor + gap + height / 2);
        for (size_t i = 0; i < row.size(); ++i) {
            Placed& p = row[i];
            p.button->setupPosition(CGPointMake(spans[i].first, y), CGPointMake(0.5f, 0.5f), this,
                                    buttonMenu_, CGSizeMake(spans[i].second, p.size.height), 10);
            p.button->setClickInvocation(MenuControls::invocation(this, p.name, p.operation).get());
        }
        floor = y + height / 2;
    }
    addChild(buttonMenu_);
    // The two captions were created empty and get their text here.
    updateControlsButton();
    updateJumpButton();
    showJumpSide(controlType_ == 0);

    // The lists go under a node of their own, which has to exist before the first manifest
    // arrives.
    Ref<CCNode> columns = CCNode::node();
    columnsNode_ = columns.get();
    addChild(columnsNode_);
    for (int c = 0; c < 3; ++c) {
        const float x = developerColumnCentreX(c, win.width), width = developerColumnWidth(win.width);
        Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(kTitles[c], "cooperblackstd.ttf", 44 * ds);
        title->setColor(kRed);
        fitLabel(title.get(), kTitles[c], width);
        title->setPosition(CGPointMake(x, 0.9f * win.height));
        addChild(title.get());
        columns_[c].title = title.get();
        Ref<CCLabelTTF> waiting = CCLabelTTF::labelWithString("waiting...", "prometheanbe.ttf", 30 * ds);
        waiting->setColor(kGrey);
        waiting->setPosition(CGPointMake(x, 0.5f * win.height));
        addChild(waiting.get());
        columns_[c].waiting = waiting.get();
    }
    Ref<CCLabelTTF> status = CCLabelTTF::labelWithString("", "prometheanbe.ttf", 26 * ds);
    status->setColor(kRed);
    status->setPosition(CGPointMake(0.5f * win.width, 0.4f * win.height));
    status_ = status.get();
    addChild(status_);

    bool grid = UserDefaults::standard()->boolForKey("debugGrid");
    Manager::sharedManager()->setGridEnabled(grid);
    updateGridButton();
    updateGoButton();
    // The text items made later keep this size.
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(44 * ds)));
    // Last, because an answer uses the waiting labels, the status line and the GO button made
    // above.
    for (int c = 0; c < 3; ++c)
        requestManifest(Column(c));
}

// The callback holds only a weak reference: an answer that comes after the panel is gone finds no
// object and is dropped.
void ConfigLoadingMenu::requestManifest(Column column) {
    std::string address = EditorFolder::addressOf(kManifestNames[column]);
    WeakRef<Object> weak(this);
    columns_[column].request = EditorFolder::fetch(
        address, timeoutSeconds, [weak, column](std::optional<Value> value, const std::string& problem) {
            if (auto* self = dynamic_cast<ConfigLoadingMenu*>(weak.get()))
                self->manifestArrived(column, std::move(value), problem);
        });
}

// Ends in one of two states. Failed leaves the column without a menu, so nothing can be selected
// there and GO stays disabled; Listed builds the items and then restores the selection, which
// needs them to exist.
void ConfigLoadingMenu::manifestArrived(Column column, std::optional<Value> value,
                                        const std::string& problem) {
    ColumnData& data = columns_[column];
    data.request = nullptr;
    Array* list = value ? value->array() : nullptr;
    if (!list) {
        // An empty problem means that the file arrived but does not hold a list.
        std::string why = problem.empty() ? std::string("not a list of names") : problem;
        logLine(LogLevel::Warning, "ConfigLoadingMenu: %s: %s; the column stays empty",
                kManifestNames[column], why.c_str());
        data.state = ColumnState::Failed;
        if (data.waiting) {
            fitLabel(data.waiting, why, developerColumnWidth(Utils::winSize().width));
            data.waiting->setColor(kRed);
        }
        showStatus(std::string(kManifestNames[column]) + ": " + why);
        updateGoButton();
        return;
    }
    for (const Value& item : *list) {
        std::string name = item.stringValue();
        // A refused entry is left out and the rest still count. The items' indexes follow `names`,
        // so with the second of three entries refused the third gets index 1.
        if (item.type() != Value::Type::String || !EditorFolder::isPlainFileName(name)) {
            logLine(LogLevel::Warning, "ConfigLoadingMenu: %s names \"%s\", not a plain file name; refused",
                    kManifestNames[column], name.c_str());
            continue;
        }
        data.names.push_back(name);
    }
    data.state = ColumnState::Listed;
    if (data.waiting) data.waiting->setVisible(false);
    createSelectionColumn(column);
    restorePreviousSelection(column);
    updateGoButton();
}

// Makes one item per accepted name, each fitted to the column. The menu is then sized to the
// widest item and to four times the height of the tallest.
void ConfigLoadingMenu::createSelectionColumn(Column column) {
    const float ds = deviceScale;
    CGSize win = Utils::winSize();
    ColumnData& data = columns_[column];
    Ref<ScrollMenu> menu = ScrollMenu::menuWithItems({});
    menu->setPosition(CGPointMake(developerColumnCentreX(column, win.width), 0.5f * win.height));
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(44 * ds)));
    const float room = developerColumnWidth(win.width);
    const uint32_t smallest = uint32_t(std::trunc(kDeveloperMenuSmallestNameSize * ds));
    float width = 0, height = 0;
    WeakRef<Object> weak(this);
    for (size_t i = 0; i < data.names.size(); ++i) {
        Ref<CCMenuItemFont> item =
            CCMenuItemFont::itemFromString(data.names[i], [weak, column](Object* sender) {
                if (auto* self = dynamic_cast<ConfigLoadingMenu*>(weak.get()))
                    self->select(column, dynamic_cast<CCMenuItem*>(sender));
            });
        // The engine's default item font is not one the bundle ships.
        item->setItemFontName(kDeveloperColumnFont);
        // A long name first shrinks, then loses its middle; the run still gets the whole name.
        while (item->contentSize().width > room && item->itemFontSize() > smallest)
            item->setItemFontSize(std::max(smallest, item->itemFontSize() - 2));
        // Only the shown text is cut; selectedName looks the name up in data.names by the item's
        // tag.
        if (item->contentSize().width > room)
            item->setString(developerMenuEllipsised(data.names[i], [&](const std::string& candidate) {
                item->setString(candidate);
                return item->contentSize().width <= room;
            }));
        item->setColor(kBlack);
        item->setTag(int(i)); // the item's index in the manifest
        menu->addChild(item.get());
        width = std::max(width, item->contentSize().width);
        height = std::max(height, item->contentSize().height);
    }
    menu->setContentSize(CGSizeMake(width, 4 * height));
    menu->alignItemsVerticallyWithPadding(-1);
    data.menu = menu.get();
    columnsNode_->addChild(menu.get());
}

// A sender that is not a font item is ignored. The old item turns black before the new one turns
// red, so pressing the selected item again leaves it red.
void ConfigLoadingMenu::select(Column column, CCMenuItem* item) {
    auto* font = dynamic_cast<CCMenuItemFont*>(item);
    if (!font) return;
    ColumnData& data = columns_[column];
    if (data.selected) data.selected->setColor(kBlack);
    data.selected = font;
    font->setColor(kRed);
    updateGoButton();
}

CCMenuItemFont* ConfigLoadingMenu::findSelectedItemWithIndex(int index, Column column) const {
    ScrollMenu* menu = columns_[column].menu;
    if (!menu || !menu->children()) return nullptr;
    // By the index the item carries, so the last item of a column can be found too.
    for (Object* child : *menu->children())
        if (auto* item = dynamic_cast<CCMenuItemFont*>(child); item && item->tag() == index) return item;
    return nullptr;
}

// What is saved is a place in the list, not a name. A place past the end falls back to the first
// item: a saved 7 in a list of five selects 0. An empty list selects nothing.
void ConfigLoadingMenu::restorePreviousSelection(Column column) {
    int saved = int(UserDefaults::standard()->integerForKey(kSavedKeys[column]));
    CCMenuItemFont* item = findSelectedItemWithIndex(saved, column);
    if (!item) item = findSelectedItemWithIndex(0, column);
    if (item) select(column, item);
}

// Writes the tags under the keys that restorePreviousSelection reads, and synchronizes only if at
// least one was written.
void ConfigLoadingMenu::saveSelection() {
    UserDefaults* defaults = UserDefaults::standard();
    bool changed = false;
    for (int c = 0; c < 3; ++c) {
        // A column that never listed keeps what an earlier opening chose.
        if (!columns_[c].selected) continue;
        defaults->setObject(kSavedKeys[c], Value(int64_t(columns_[c].selected->tag())));
        changed = true;
    }
    if (changed) defaults->synchronize();
}

// An empty result means that nothing is chosen, which is how goPressed takes it.
std::string ConfigLoadingMenu::selectedName(Column column) const {
    const ColumnData& data = columns_[column];
    if (!data.selected) return "";
    size_t index = size_t(data.selected->tag());
    return index < data.names.size() ? data.names[index] : std::string();
}

// A value other than 0 or 1 gives an empty caption.
std::string ConfigLoadingMenu::controlTypeToString(int type) {
    return type == 0 ? "SPLITSCREEN" : type == 1 ? "SWIPE" : "";
}

std::string ConfigLoadingMenu::jumpTypeToString(int type) {
    return type == 0 ? "JUMP LEFT" : type == 1 ? "JUMP RIGHT" : "";
}

void ConfigLoadingMenu::updateControlsButton() {
    if (controlScheme_) controlScheme_->setString(controlTypeToString(controlType_));
}

void ConfigLoadingMenu::updateJumpButton() {
    if (jumpScheme_) jumpScheme_->setString(jumpTypeToString(jumpType_));
}

void ConfigLoadingMenu::updateGridButton() {
    if (!gridButton_) return;
    // Only the frame takes the state's tint: a caption tinted alike would vanish into it. On, the
    // frame is red under a white caption; off, the button looks like its neighbours.
    bool on = Manager::sharedManager()->gridEnabled();
    gridButton_->setFrameColor(on ? kRed : kDeveloperMenuWhite);
    if (auto* caption = dynamic_cast<CCRGBAProtocol*>(gridButton_->topContent()))
        caption->setColor(on ? kDeveloperMenuWhite : WendmoorsGenericButton::defaultFontColor());
}

// Has to be called after each change to starting_ or to a column's selection, as the button does
// not follow them by itself.
void ConfigLoadingMenu::updateGoButton() {
    bool ready = !starting_;
    for (const ColumnData& data : columns_)
        ready = ready && data.selected;
    if (goButton_) goButton_->setIsEnabled(ready);
}

void ConfigLoadingMenu::showStatus(const std::string& text) {
    if (!status_) return;
    // A file's name with its reason can be wider than the screen: the line shrinks to 60 %, then
    // loses its middle, keeping the reason at its end.
    constexpr float kSmallestStatusScale = 0.6f;
    const float room = Utils::winSize().width - 2 * kDeveloperMenuMargin * deviceScale;
    status_->setString(text);
    const float width = status_->contentSize().width;
    // Widths are measured unscaled. With room for 1000, a text of 1250 is scaled to 0.8 and fits;
    // one of 2500 stops at 0.6, still takes 1500, and is cut to 1000 / 0.6, about 1667 unscaled. A
    // short text sets the scale back to 1.
    const float scale = width > room ? std::max(kSmallestStatusScale, room / width) : 1.0f;
    status_->setScale(scale);
    if (width * scale > room) fitLabel(status_, text, room / scale);
}

// Switches between 0 (split screen) and 1 (swipe) and writes the savegame at once, so the choice
// holds even if no run is started.
void ConfigLoadingMenu::changeControls() {
    if (controlType_ == 1) {
        controlType_ = 0;
        showJumpSide(true);
    } else {
        controlType_ = 1;
        showJumpSide(false);
    }
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setControlType(controlType_);
    savegame->writeSavegameInfo();
    updateControlsButton();
}

void ConfigLoadingMenu::showJumpSide(bool shown) {
    // Swipe controls have no jump side: the button goes with its caption, not left as an empty frame.
    if (jumpScheme_) jumpScheme_->setVisible(shown);
    if (jumpButton_) {
        jumpButton_->setVisible(shown);
        jumpButton_->setIsEnabled(shown);
    }
}

// Only split-screen controls have a jump side; with any other type the press changes nothing.
void ConfigLoadingMenu::changeSplitScreenControls() {
    if (controlType_ != 0) return;
    jumpType_ = jumpType_ == 0 ? 1 : 0;
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setJumpType(jumpType_);
    savegame->setControlType(controlType_);
    savegame->writeSavegameInfo();
    updateJumpButton();
}

// The button's look is read back from the manager, so the flag has to change first.
void ConfigLoadingMenu::gridPressed() {
    Manager* manager = Manager::sharedManager();
    manager->setGridEnabled(!manager->gridEnabled());
    updateGridButton();
}

void ConfigLoadingMenu::resetAchiev() {
    GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->resetAchievements();
}

void ConfigLoadingMenu::giveMoney() {
    // Without a bank the press does nothing.
    if (BankInterface* bank = Manager::sharedManager()->bank()) bank->addIncome(10000);
}

void ConfigLoadingMenu::resetMoney() {
    // The bank refuses an income below zero: the balance is taken as a payment instead.
    if (BankInterface* bank = Manager::sharedManager()->bank())
        bank->makePaymentWithCoinValue(bank->currentAmount());
}

void ConfigLoadingMenu::backPressed() {
    // No answer should reach a panel that is on its way out.
    cancelRequests();
    // The pressed button is the panel's own: the panel goes (saving the choices) when the event
    // ends, not inside the button's call.
    retain();
    // The retain has to come before the removal, since the parent's reference may be the last one.
    // The autorelease gives it back when the pool drains, and the destructor then saves the
    // choices.
    autorelease();
    removeFromParentAndCleanup(false);
}

void ConfigLoadingMenu::goPressed() {
    // GO is disabled while files are loading; this also stops a second start from resetting the
    // countdown of the first.
    if (starting_) return;
    std::string level = selectedName(kLevels), difficulty = selectedName(kDifficulties),
                world = selectedName(kWorlds);
    if (level.empty() || difficulty.empty() || world.empty()) {
        // The button is disabled until then; a press that reaches here anyway changes nothing.
        showStatus("choose a level, a difficulty and a world first");
        return;
    }
    // The run reads its level and tables synchronously while it is built: fetch them first.
    startAddresses_ = {EditorFolder::addressOf(level), EditorFolder::addressOf(difficulty),
                       EditorFolder::addressOf(world), EditorFolder::addressOf("globalvariables.plist")};
    starting_ = true;
    startFailed_ = false;
    // The count is set in full before the first fetch, so it cannot reach zero while requests are
    // still being made.
    startPending_ = startAddresses_.size();
    startRequests_.clear();
    updateGoButton();
    showStatus("loading " + level + "...");
    WeakRef<Object> weak(this);
    for (size_t slot = 0; slot < startAddresses_.size(); ++slot)
        startRequests_.push_back(
            EditorFolder::fetch(startAddresses_[slot], timeoutSeconds,
                                [weak, slot](std::optional<Value> value, const std::string& problem) {
                                    if (auto* self = dynamic_cast<ConfigLoadingMenu*>(weak.get()))
                                        self->fileArrived(slot, std::move(value), problem);
                                }));
}

// Runs once per slot, in whatever order the answers come. A file that arrived is remembered under
// its address, where the run can find it without waiting.
void ConfigLoadingMenu::fileArrived(size_t slot, std::optional<Value> value, const std::string& problem) {
    const std::string& address = startAddresses_[slot];
    Dictionary* file = value ? value->dictionary() : nullptr;
    if (file) {
        EditorFolder::remember(address, file);
    } else if (slot < 3) {
        // The global table may be missing (its defaults apply); the three chosen files may not.
        std::string why = problem.empty() ? std::string("not a dictionary") : problem;
        logLine(LogLevel::Warning, "ConfigLoadingMenu: %s: %s; the run is not started",
                HttpClient::redactedURL(address).c_str(), why.c_str());
        // Only the first failure goes to the status line, while each one is logged.
        if (!startFailed_) showStatus(HttpClient::redactedURL(address) + ": " + why);
        startFailed_ = true;
    }
    // Failures count down too, so the decision waits for all four answers: if the second one
    // fails, the count still goes 4, 3, 2, 1, 0 before the failure is acted on.
    if (--startPending_ > 0) return;
    startRequests_.clear();
    // Cleared before updateGoButton, which would otherwise keep GO disabled; after a failure the
    // same choice can be tried again.
    starting_ = false;
    if (startFailed_) {
        updateGoButton();
        return;
    }
    showStatus("");
    Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL(
        startAddresses_[0], selectedName(kDifficulties), selectedName(kWorlds));
    updateGoButton();
}

// Clears the handles as it cancels them, so the destructor's call after backPressed finds nothing
// left to do.
void ConfigLoadingMenu::cancelRequests() {
    for (ColumnData& data : columns_) {
        if (data.request) data.request->cancel();
        data.request = nullptr;
    }
    for (Ref<HttpConnection>& request : startRequests_)
        if (request) request->cancel();
    startRequests_.clear();
}

} // namespace pello
