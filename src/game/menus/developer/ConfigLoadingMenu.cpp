#include "game/menus/developer/ConfigLoadingMenu.h"

#include "foundation/Array.h"
#include "foundation/Log.h"
#include "foundation/UserDefaults.h"
#include "foundation/WeakRef.h"
#include "game/menus/shared/MenuControls.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/EditorFolder.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/lists/ScrollMenu.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemFont.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kBlack = {0, 0, 0};
const ccColor3B kGrey = {120, 120, 120};
const char* const kSavedKeys[3] = {"debugLvl", "debugDiff", "debugWorld"};
const char* const kTitles[3] = {"Levels:", "Difficulty:", "World:"};
const float kColumnX[3] = {0.1f, 0.4f, 0.8f};
double timeoutSeconds = EditorFolder::kDefaultTimeoutSeconds;
} // namespace

double ConfigLoadingMenu::requestTimeoutSeconds() {
    return timeoutSeconds;
}

void ConfigLoadingMenu::setRequestTimeoutSeconds(double seconds) {
    timeoutSeconds = seconds > 0 ? seconds : EditorFolder::kDefaultTimeoutSeconds;
}

Ref<ConfigLoadingMenu> ConfigLoadingMenu::node() {
    Ref<ConfigLoadingMenu> made = makeAutoreleased<ConfigLoadingMenu>();
    if (!made->init()) return nullptr;
    return made;
}

ConfigLoadingMenu::ConfigLoadingMenu() = default;

ConfigLoadingMenu::~ConfigLoadingMenu() {
    cancelRequests();
    saveSelection();
}

bool ConfigLoadingMenu::init() {
    CGSize win = Utils::winSize();
    initWithColor(ccc4(255, 255, 255, 255), win.width, win.height);
    setIsTouchEnabled(true);
    Savegame* savegame = Savegame::sharedSavegame();
    controlType_ = savegame->controlType();
    jumpType_ = savegame->jumpType();
    // A developer's run never starts with the tutorial.
    savegame->setShowedTutorial(true);
    savegame->writeSavegameInfo();
    setupMenu();
    return true;
}

void ConfigLoadingMenu::registerWithTouchDispatcher() {
    CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -128, true);
}

bool ConfigLoadingMenu::ccTouchBegan(UITouch*, UIEvent*) {
    // Nothing below the panel gets a touch; the panel's own menus, registered later at the same
    // priority, are asked first.
    return true;
}

void ConfigLoadingMenu::setupMenu() {
    const float ds = deviceScale;
    CGSize win = Utils::winSize();
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(70 * ds)));

    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    buttonMenu_ = menu.get();

    auto textButton = [&](const char* text, CGPoint position, CGSize size, const char* name,
                          void (ConfigLoadingMenu::*operation)()) {
        Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithText(text);
        button->setupPosition(position, CGPointMake(0.5f, 0.5f), this, buttonMenu_, size, 10);
        button->setClickInvocation(MenuControls::invocation(this, name, operation).get());
        return button.get();
    };
    auto captionButton = [&](CCLabelTTF* caption, CGPoint position, CGSize size, const char* name,
                             void (ConfigLoadingMenu::*operation)()) {
        Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithTopContent(caption);
        button->setupPosition(position, CGPointMake(0.5f, 0.5f), this, buttonMenu_, size, 10);
        button->setClickInvocation(MenuControls::invocation(this, name, operation).get());
        return button.get();
    };

    textButton("BACK", CGPointMake(100 * ds, 0.05f * win.height), CGSizeMake(240 * ds, 80 * ds),
               "backPressed:", &ConfigLoadingMenu::backPressed);
    gridButton_ = textButton("Grid", CGPointMake(355 * ds, 0.05f * win.height), CGSizeMake(240 * ds, 80 * ds),
                             "gridPressed:", &ConfigLoadingMenu::gridPressed);
    Ref<CCLabelTTF> control = CCLabelTTF::labelWithString("", "prometheanbe.ttf", 45 * ds);
    control->setColor(kRed);
    controlScheme_ = control.get();
    captionButton(controlScheme_, CGPointMake(250 * ds, 0.17f * win.height), CGSizeMake(450 * ds, 80 * ds),
                  "changeControls:", &ConfigLoadingMenu::changeControls);
    Ref<CCLabelTTF> jump = CCLabelTTF::labelWithString("", "prometheanbe.ttf", 45 * ds);
    jump->setColor(kRed);
    jumpScheme_ = jump.get();
    captionButton(jumpScheme_, CGPointMake(750 * ds, 0.17f * win.height), CGSizeMake(450 * ds, 80 * ds),
                  "changeSplitScreenControls:", &ConfigLoadingMenu::changeSplitScreenControls);
    goButton_ = textButton("GO", CGPointMake(win.width - 85 * ds, 0.05f * win.height),
                           CGSizeMake(240 * ds, 80 * ds), "goPressed:", &ConfigLoadingMenu::goPressed);
    textButton("Reset Ach", CGPointMake(win.width - 335 * ds, 0.05f * win.height),
               CGSizeMake(300 * ds, 80 * ds), "resetAchiev:", &ConfigLoadingMenu::resetAchiev);
    textButton("+10000 coins", CGPointMake(0.75f * win.width, 0.3f * win.height),
               CGSizeMake(500 * ds, 80 * ds), "giveMoney:", &ConfigLoadingMenu::giveMoney);
    textButton("reset coin", CGPointMake(0.2f * win.width, 0.3f * win.height), CGSizeMake(350 * ds, 80 * ds),
               "resetMoney:", &ConfigLoadingMenu::resetMoney);
    addChild(buttonMenu_);
    updateControlsButton();
    updateJumpButton();
    jumpScheme_->setVisible(controlType_ == 0);

    Ref<CCNode> columns = CCNode::node();
    columnsNode_ = columns.get();
    addChild(columnsNode_);
    for (int c = 0; c < 3; ++c) {
        Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(kTitles[c], "cooperblackstd.ttf", 44 * ds);
        title->setColor(kRed);
        title->setPosition(CGPointMake(kColumnX[c] * win.width, 0.9f * win.height));
        addChild(title.get());
        Ref<CCLabelTTF> waiting = CCLabelTTF::labelWithString("waiting...", "prometheanbe.ttf", 30 * ds);
        waiting->setColor(kGrey);
        waiting->setPosition(CGPointMake(kColumnX[c] * win.width, 0.5f * win.height));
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
    for (int c = 0; c < 3; ++c)
        requestManifest(Column(c));
}

void ConfigLoadingMenu::requestManifest(Column column) {
    std::string address = EditorFolder::addressOf(kManifestNames[column]);
    WeakRef<Object> weak(this);
    columns_[column].request = EditorFolder::fetch(
        address, timeoutSeconds, [weak, column](std::optional<Value> value, const std::string& problem) {
            if (auto* self = dynamic_cast<ConfigLoadingMenu*>(weak.get()))
                self->manifestArrived(column, std::move(value), problem);
        });
}

void ConfigLoadingMenu::manifestArrived(Column column, std::optional<Value> value,
                                        const std::string& problem) {
    ColumnData& data = columns_[column];
    data.request = nullptr;
    Array* list = value ? value->array() : nullptr;
    if (!list) {
        std::string why = problem.empty() ? std::string("not a list of names") : problem;
        logLine(LogLevel::Warning, "ConfigLoadingMenu: %s: %s; the column stays empty",
                kManifestNames[column], why.c_str());
        data.state = ColumnState::Failed;
        if (data.waiting) {
            data.waiting->setString(why);
            data.waiting->setColor(kRed);
        }
        showStatus(std::string(kManifestNames[column]) + ": " + why);
        updateGoButton();
        return;
    }
    for (const Value& item : *list) {
        std::string name = item.stringValue();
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

void ConfigLoadingMenu::createSelectionColumn(Column column) {
    const float ds = deviceScale;
    CGSize win = Utils::winSize();
    ColumnData& data = columns_[column];
    Ref<ScrollMenu> menu = ScrollMenu::menuWithItems({});
    menu->setPosition(CGPointMake(kColumnX[column] * win.width, 0.5f * win.height));
    CCMenuItemFont::setFontSize(uint32_t(std::trunc(44 * ds)));
    float width = 0, height = 0;
    WeakRef<Object> weak(this);
    for (size_t i = 0; i < data.names.size(); ++i) {
        Ref<CCMenuItemFont> item =
            CCMenuItemFont::itemFromString(data.names[i], [weak, column](Object* sender) {
                if (auto* self = dynamic_cast<ConfigLoadingMenu*>(weak.get()))
                    self->select(column, dynamic_cast<CCMenuItem*>(sender));
            });
        // The engine's default item font is not one the bundle ships.
        item->setItemFontName("prometheanbe.ttf");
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

void ConfigLoadingMenu::restorePreviousSelection(Column column) {
    int saved = int(UserDefaults::standard()->integerForKey(kSavedKeys[column]));
    CCMenuItemFont* item = findSelectedItemWithIndex(saved, column);
    if (!item) item = findSelectedItemWithIndex(0, column);
    if (item) select(column, item);
}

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

std::string ConfigLoadingMenu::selectedName(Column column) const {
    const ColumnData& data = columns_[column];
    if (!data.selected) return "";
    size_t index = size_t(data.selected->tag());
    return index < data.names.size() ? data.names[index] : std::string();
}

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
    // Red while the overlay is on; the usual caption colour while off (black would hide it on
    // the button's dark pressed frame).
    if (gridButton_)
        gridButton_->setColor(
            Manager::sharedManager()->gridEnabled() ? kRed : WendmoorsGenericButton::defaultFontColor());
}

void ConfigLoadingMenu::updateGoButton() {
    bool ready = !starting_;
    for (const ColumnData& data : columns_)
        ready = ready && data.selected;
    if (goButton_) goButton_->setIsEnabled(ready);
}

void ConfigLoadingMenu::showStatus(const std::string& text) {
    if (status_) status_->setString(text);
}

void ConfigLoadingMenu::changeControls() {
    if (controlType_ == 1) {
        controlType_ = 0;
        if (jumpScheme_) jumpScheme_->setVisible(true);
    } else {
        controlType_ = 1;
        if (jumpScheme_) jumpScheme_->setVisible(false);
    }
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setControlType(controlType_);
    savegame->writeSavegameInfo();
    updateControlsButton();
}

void ConfigLoadingMenu::changeSplitScreenControls() {
    if (controlType_ != 0) return;
    jumpType_ = jumpType_ == 0 ? 1 : 0;
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setJumpType(jumpType_);
    savegame->setControlType(controlType_);
    savegame->writeSavegameInfo();
    updateJumpButton();
}

void ConfigLoadingMenu::gridPressed() {
    Manager* manager = Manager::sharedManager();
    manager->setGridEnabled(!manager->gridEnabled());
    updateGridButton();
}

void ConfigLoadingMenu::resetAchiev() {
    GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->resetAchievements();
}

void ConfigLoadingMenu::giveMoney() {
    if (BankInterface* bank = Manager::sharedManager()->bank()) bank->addIncome(10000);
}

void ConfigLoadingMenu::resetMoney() {
    // The bank refuses an income below zero: the balance is taken as a payment instead.
    if (BankInterface* bank = Manager::sharedManager()->bank())
        bank->makePaymentWithCoinValue(bank->currentAmount());
}

void ConfigLoadingMenu::backPressed() {
    cancelRequests();
    // The pressed button is the panel's own: the panel goes (saving the choices) when the event
    // ends, not inside the button's call.
    retain();
    autorelease();
    removeFromParentAndCleanup(false);
}

void ConfigLoadingMenu::goPressed() {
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
        if (!startFailed_) showStatus(HttpClient::redactedURL(address) + ": " + why);
        startFailed_ = true;
    }
    if (--startPending_ > 0) return;
    startRequests_.clear();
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
