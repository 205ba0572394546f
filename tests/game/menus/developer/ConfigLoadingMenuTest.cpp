// The developer level menu against the loopback editor folder (makerd serving the game's own level
// sources), and in the play build its absence.
#include "game/menus/mainmenu/MainMenu.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "orrery/menus/CCMenuItem.h"
#include "orrery/support/CCArray.h"

#include "MenuTestSupport.h"
#include "support/LogCapture.h"

#if PELLO_DEVELOPER_MENU
#include "foundation/storage/UserDefaults.h"
#include "game/gameplay/GameLayer.h"
#include "game/menus/developer/ConfigLoadingMenu.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/services/EditorFolder.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/lists/ScrollMenu.h"
#include "orrery/menus/CCMenuItemFont.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Services.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"
#include "platform/window/Screenshot.h"

#include "support/MakerdServer.h"
#include "support/WaitUntil.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#endif

using namespace pello;

// Both builds use this fixture: the play build's test runs on it directly, and the developer
// build's ConfigLoadingMenuTest extends it with the loopback server.
class DeveloperMenuTest : public MenuTest {
  protected:
    // Goes through the host's own switch instead of building a MainMenu alone, and runs two frames
    // before handing the menu out, so callers work on a menu that is already on show.
    MainMenu* showMainMenu() {
        MenuMasterScene* host = makeHost();
        host->switchToMainMenu();
        frames(2);
        return host->mainMenu();
    }
};

#if !PELLO_DEVELOPER_MENU

TEST_F(DeveloperMenuTest, ThePlayBuildHasNoDeveloperMenuAndNoHiddenControl) {
    MainMenu* menu = showMainMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->addDeveloperControl(), nullptr);
    // Counted after the refused control, so the comparison below measures configPressed alone. A
    // menu without a child array counts as 0.
    int children = menu->children() ? int(menu->children()->count()) : 0;
    LogCapture log;
    menu->configPressed();
    EXPECT_EQ(menu->children() ? int(menu->children()->count()) : 0, children);
    EXPECT_TRUE(log.contains("no developer level menu"));
}

#else

namespace {
// One makerd process is shared, so a scenario or request log set by one test would reach the next.
// SetUp therefore resets it each time.
MakerdServer& server() {
    return MakerdServer::shared();
}
} // namespace

// Runs the real panel against real loopback requests. Tests script the server first, open the
// panel second and then turn the loop with runUntil, because the columns ask for their manifests
// when the panel opens and are filled as the loop turns.
class ConfigLoadingMenuTest : public DeveloperMenuTest {
  protected:
    // The server has to be running before it can be reset or name its services file, hence the
    // order. A failed ASSERT here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        DeveloperMenuTest::SetUp();
        ASSERT_TRUE(server().isRunning()) << "makerd did not start (python3 and openssl are needed)";
        ASSERT_TRUE(server().reset());
        ASSERT_TRUE(Services::load(server().servicesFile()));
        // Ten seconds is well under runUntil's thirty, so a request without an answer ends as a
        // Failed column while the wait is still going, not as a wait that runs out.
        ConfigLoadingMenu::setRequestTimeoutSeconds(10);
    }
    // The timeout, the HTTP client, the main queue and the services are process-wide, so each is
    // put back here or the next test would inherit them. The base class goes last, the reverse of
    // SetUp.
    void TearDown() override {
        ConfigLoadingMenu::setRequestTimeoutSeconds(0);
        HttpClient::shared()->resetForTesting();
        MainQueue::resetForTesting();
        Services::resetForTesting();
        DeveloperMenuTest::TearDown();
    }
    // The run loop's turns (transfers, the main queue, a frame) until the condition holds. The
    // deadline only stops a broken run; nothing is measured with it.
    bool runUntil(const std::function<bool()>& condition) {
        // Returns false if the deadline passes first, so callers wrap it in ASSERT_TRUE or test
        // its result before they use what they waited for.
        return WaitUntil(condition, std::chrono::seconds(30), [this] {
            // Transfers go first, then the queue, then the frame, so work that a finished transfer
            // puts on the main queue can run and be drawn within the same turn.
            HttpClient::shared()->perform();
            MainQueue::pump();
            frame();
            // The short sleep keeps the loop from taking a whole core and leaves the server
            // process time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    // The panel as the main menu's hidden control opens it.
    ConfigLoadingMenu* openPanel(MainMenu* shown = nullptr) {
        // A caller that already has a main menu on show passes it in; otherwise a new host is
        // made. Null comes back if there is no menu, no control or no panel after the press, so
        // callers assert the result.
        MainMenu* menu = shown ? shown : showMainMenu();
        if (!menu) return nullptr;
        // Kept so that a test can look on the same menu later, to see that the panel has gone or
        // to open it again.
        mainMenu_ = menu;
        CCMenuItem* hidden = menu->addDeveloperControl();
        if (!hidden) return nullptr;
        hidden->activate();
        return panelOf(menu);
    }
    // Looks the panel up among the menu's children instead of remembering it, so a null result
    // also serves as the proof that BACK removed it.
    static ConfigLoadingMenu* panelOf(MainMenu* menu) {
        if (!menu->children()) return nullptr;
        for (Object* child : *menu->children())
            if (auto* panel = dynamic_cast<ConfigLoadingMenu*>(child)) return panel;
        return nullptr;
    }
    // True once no column is Waiting. A Failed column counts as finished, so a test that needs the
    // names must check for Listed itself.
    bool allListedOrFailed(ConfigLoadingMenu* panel) {
        for (auto column :
             {ConfigLoadingMenu::kLevels, ConfigLoadingMenu::kDifficulties, ConfigLoadingMenu::kWorlds})
            if (panel->columnState(column) == ConfigLoadingMenu::ColumnState::Waiting) return false;
        return true;
    }
    // Despite the name, columns may have failed by the time this returns; the test of failing
    // manifests relies on that. Null means that the panel did not open or that a column was still
    // waiting at the deadline.
    ConfigLoadingMenu* openListedPanel() {
        ConfigLoadingMenu* panel = openPanel();
        if (!panel || !runUntil([&] { return allListedOrFailed(panel); })) return nullptr;
        return panel;
    }
    // Builds one entry of the scenario's "answers" array: a 200 reply for that manifest, sent
    // after delay seconds. The manifest name is inserted as it stands, so it must hold nothing
    // that JSON needs escaped.
    static std::string manifestAnswer(const std::string& manifest, const std::string& body,
                                      double delay = 0) {
        // The body is XML inside a JSON string. Quotes and backslashes get a backslash, so
        // version="1.0" becomes version=\"1.0\", and a newline, which JSON forbids raw in a
        // string, becomes a space.
        std::string escaped;
        for (char c : body) {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c == '\n' ? ' ' : c;
        }
        return "{\"host\": \"editor\", \"path\": \"" + manifest +
               "\", \"method\": \"GET\", \"status\": 200, " +
               "\"contentType\": \"application/x-plist\", \"delay\": " + std::to_string(delay) +
               ", \"body\": \"" + escaped + "\"}";
    }
    // The menu that openPanel last used. It is not owned here and is valid as long as its host is.
    MainMenu* mainMenu_ = nullptr;
};

TEST_F(ConfigLoadingMenuTest, TheHiddenControlOpensThePanelWhichWaitsThenListsTheEditorFolder) {
    // Starts from false, so that the true expected below can come from opening the panel.
    save()->setShowedTutorial(false);
    ConfigLoadingMenu* panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->zOrder(), 30);
    EXPECT_TRUE(save()->showedTutorial());
    // A second Savegame is created to read what was stored; the object in memory would show the
    // change even if nothing had been written.
    EXPECT_TRUE(Savegame::create()->showedTutorial()) << "the savegame is written at once";
    // This has to be checked before the first runUntil: no turn of the loop has run since the
    // panel opened, so no answer can have been handled yet.
    for (auto column :
         {ConfigLoadingMenu::kLevels, ConfigLoadingMenu::kDifficulties, ConfigLoadingMenu::kWorlds})
        EXPECT_EQ(panel->columnState(column), ConfigLoadingMenu::ColumnState::Waiting);
    EXPECT_FALSE(panel->goButton()->isEnabled()) << "no choice yet";

    ASSERT_TRUE(runUntil([&] { return allListedOrFailed(panel); }));
    EXPECT_EQ(panel->names(ConfigLoadingMenu::kLevels),
              (std::vector<std::string>{"standard.plist", "tutorial.plist"}));
    EXPECT_EQ(panel->names(ConfigLoadingMenu::kDifficulties),
              (std::vector<std::string>{"standard_d.plist", "tutorial_d.plist"}));
    EXPECT_EQ(panel->names(ConfigLoadingMenu::kWorlds),
              (std::vector<std::string>{"standard_w.plist", "tutorial_w.plist"}));
    EXPECT_EQ(panel->selectedName(ConfigLoadingMenu::kLevels), "standard.plist")
        << "the first item without a saved one";
    EXPECT_TRUE(panel->goButton()->isEnabled());
    EXPECT_EQ(CCMenuItemFont::fontSize(), uint32_t(44 * deviceScale));
}

TEST_F(ConfigLoadingMenuTest, ManifestNamesThatAreNotPlainFileNamesAreRefusedWithALogLine) {
    // One plain name among entries that climb out of the folder, name another host, hold a
    // separator, a query, a fragment or percent escapes, and one that is not a string. The column
    // must keep the plain one and drop the rest without failing as a whole.
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>"
                       "<string>../Preferences.plist</string><string>http://elsewhere/x</string>"
                       "<string>a/b.plist</string><string>x.plist?y</string><string>x#y</string>"
                       "<string>%2e%2e%2fsecret</string><string>standard.plist</string><integer>3</integer>"
                       "</array></plist>";
    ASSERT_TRUE(
        server().setScenario("{\"answers\": [" + manifestAnswer("levelListManifest.plist", list) + "]}"));
    LogCapture log;
    ConfigLoadingMenu* panel = openListedPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->names(ConfigLoadingMenu::kLevels), (std::vector<std::string>{"standard.plist"}));
    for (const char* refused : {"\"../Preferences.plist\"", "\"http://elsewhere/x\"", "\"a/b.plist\""})
        EXPECT_TRUE(log.contains(refused)) << refused;
    // The server's own log is read as well, since a name could be left out of the list and still
    // have been requested.
    EXPECT_EQ(server().requestLog().find("Preferences"), std::string::npos)
        << "nothing outside the folder asked for";

    struct Case {
        const char* name;
        bool plain;
    };
    // The rule itself, without a server. A space and single dots inside a name are fine, while two
    // dots in a row are refused even in the middle, as in "a..b". A percent sign is refused
    // because "%2e" would decode to a dot.
    const Case cases[] = {{"standard.plist", true},
                          {"level 2_d.plist", true},
                          {"", false},
                          {".", false},
                          {"..", false},
                          {"a..b", false},
                          {"../x", false},
                          {"x\\y", false},
                          {"http:x", false},
                          {"x?y", false},
                          {"x#y", false},
                          {"%2e", false},
                          {"a\nb", false}};
    for (const Case& c : cases)
        EXPECT_EQ(EditorFolder::isPlainFileName(c.name), c.plain) << c.name;
}

TEST_F(ConfigLoadingMenuTest, AManifestThatFailsOrNeverAnswersLeavesAnErrorLineAndTheMenuUsable) {
    // Replaces the fixture's ten seconds and must come before the panel opens and sends its
    // requests. The difficulty answer is held back for 20 seconds, so it is sure to time out at
    // 0.5.
    ConfigLoadingMenu::setRequestTimeoutSeconds(0.5);
    // Three outcomes in one panel: difficulties time out, worlds get a 404, and levels have no
    // scripted answer and so come from the folder as usual.
    ASSERT_TRUE(server().setScenario(
        "{\"answers\": [" + manifestAnswer("difficultyManifest.plist", "<plist><array/></plist>", 20) +
        ", {\"host\": \"editor\", \"path\": \"worldManifest.plist\", \"status\": 404, \"body\": "
        "\"gone\"}]}"));
    LogCapture log;
    ConfigLoadingMenu* panel = openListedPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->columnState(ConfigLoadingMenu::kLevels), ConfigLoadingMenu::ColumnState::Listed);
    EXPECT_EQ(panel->columnState(ConfigLoadingMenu::kDifficulties), ConfigLoadingMenu::ColumnState::Failed);
    EXPECT_EQ(panel->columnState(ConfigLoadingMenu::kWorlds), ConfigLoadingMenu::ColumnState::Failed);
    // A failed column has no items and so no choice, which is what keeps GO disabled although the
    // levels are listed.
    EXPECT_EQ(panel->selectedItem(ConfigLoadingMenu::kDifficulties), nullptr);
    EXPECT_FALSE(panel->goButton()->isEnabled()) << "GO waits for a choice in every column";
    EXPECT_TRUE(log.contains("timed out"));
    EXPECT_NE(panel->statusLine()->string().find("Manifest.plist"), std::string::npos)
        << panel->statusLine()->string();
    // A press that reaches GO anyway starts nothing.
    std::size_t before = posted.size();
    panel->goPressed();
    EXPECT_FALSE(panel->isStartingRun());
    EXPECT_EQ(std::count(posted.begin() + long(before), posted.end(), "START_RUN"), 0);
    // BACK still closes the panel.
    panel->backPressed();
    EXPECT_EQ(panelOf(mainMenu_), nullptr);
}

TEST_F(ConfigLoadingMenuTest, TheControlCaptionsToggleAndGoStraightToTheSavegame) {
    // Both types are set before the panel opens, because its captions start from the savegame.
    save()->setControlType(0);
    save()->setJumpType(0);
    ConfigLoadingMenu* panel = openPanel();
    ASSERT_TRUE(panel);
    // Folds both captions into one string, with "hidden" for the jump side when it does not show,
    // and checks on each call that the button agrees with its caption.
    auto captions = [&] {
        // The jump side's button shows and takes taps exactly while its caption shows.
        const bool shown = panel->jumpSchemeCaption()->visible();
        EXPECT_EQ(panel->jumpSchemeButton()->visible(), shown);
        EXPECT_EQ(panel->jumpSchemeButton()->isEnabled(), shown);
        return panel->controlSchemeCaption()->string() + "/" +
               (shown ? panel->jumpSchemeCaption()->string() : "hidden");
    };
    EXPECT_EQ(captions(), "SPLITSCREEN/JUMP LEFT");
    panel->changeSplitScreenControls();
    EXPECT_EQ(captions(), "SPLITSCREEN/JUMP RIGHT");
    // Read through a new Savegame each time, which shows that the toggle was stored at once and
    // not just kept by the panel.
    EXPECT_EQ(Savegame::create()->jumpType(), 1);
    panel->changeControls();
    EXPECT_EQ(captions(), "SWIPE/hidden");
    EXPECT_EQ(Savegame::create()->controlType(), 1);
    // Pressed while swipe is on: the jump side stays at 1, so the switch back below shows JUMP
    // RIGHT again and not the first JUMP LEFT.
    panel->changeSplitScreenControls();
    EXPECT_EQ(panel->jumpType(), 1) << "the jump side does not change with swipe controls";
    panel->changeControls();
    EXPECT_EQ(captions(), "SPLITSCREEN/JUMP RIGHT");
    EXPECT_EQ(Savegame::create()->controlType(), 0);
}

TEST_F(ConfigLoadingMenuTest, CoinsGridAndTheChoicesSurviveInTheUserDefaults) {
    // Set before the panel opens, since the grid is expected to be on below without a press.
    UserDefaults::standard()->setObject("debugGrid", Value(true));
    ConfigLoadingMenu* panel = openListedPanel();
    ASSERT_TRUE(panel);
    BankInterface* bank = Manager::sharedManager()->bank();
    ASSERT_TRUE(bank);
    // An odd starting amount shows that giveMoney adds and does not set: 37 + 10000 = 10037. The
    // reset then has to reach 0 from there.
    bank->setCurrentAmount(37);
    panel->giveMoney();
    EXPECT_EQ(bank->currentAmount(), 10037);
    panel->resetMoney();
    EXPECT_EQ(bank->currentAmount(), 0);

    EXPECT_TRUE(Manager::sharedManager()->gridEnabled()) << "from \"debugGrid\"";
    EXPECT_EQ(panel->gridButton()->color().g, 0);
    EXPECT_EQ(panel->gridButton()->color().r, 255);
    panel->gridPressed();
    EXPECT_FALSE(Manager::sharedManager()->gridEnabled());
    EXPECT_EQ(panel->gridButton()->color().g, 255) << "no longer red: the plain frame";

    // The last item of each column, which the column's own index look-up does not answer, through
    // the columns' item actions.
    auto lastOf = [&](ConfigLoadingMenu::Column column) {
        return dynamic_cast<CCMenuItemFont*>(panel->columnMenu(column)->children()->lastObject());
    };
    panel->lvlSelect(lastOf(ConfigLoadingMenu::kLevels));
    panel->diffSelect(lastOf(ConfigLoadingMenu::kDifficulties));
    panel->worldSelect(lastOf(ConfigLoadingMenu::kWorlds));
    EXPECT_EQ(panel->selectedName(ConfigLoadingMenu::kDifficulties), "tutorial_d.plist")
        << "a choice in one column leaves the others";
    // Item 0 was chosen when the list arrived, so it is the one that must lose its highlight now.
    CCMenuItemFont* firstLevel = dynamic_cast<CCMenuItemFont*>(
        panel->columnMenu(ConfigLoadingMenu::kLevels)->children()->objectAtIndex(0));
    EXPECT_EQ(firstLevel->color().r, 0) << "the earlier choice turns black";
    EXPECT_EQ(panel->selectedItem(ConfigLoadingMenu::kLevels)->color().r, 255);
    // Closes the panel and drains the pool before the defaults are read, so the values checked are
    // those that outlast the panel.
    panel->backPressed();
    pool_.drain();
    // Each list holds two names, so the last one has index 1. The position is stored, not the
    // name.
    for (const char* key : {"debugLvl", "debugDiff", "debugWorld"})
        EXPECT_EQ(UserDefaults::standard()->integerForKey(key), 1) << key;

    // A new panel on the same main menu: its choices have to come from the stored indices.
    CCMenuItem* hidden = mainMenu_->addDeveloperControl();
    hidden->activate();
    ConfigLoadingMenu* again = panelOf(mainMenu_);
    ASSERT_TRUE(again);
    // The wait comes before the names are checked because an index can be turned into a name only
    // once its column is listed.
    ASSERT_TRUE(runUntil([&] { return allListedOrFailed(again); }));
    EXPECT_EQ(again->selectedName(ConfigLoadingMenu::kLevels), "tutorial.plist");
    EXPECT_EQ(again->selectedName(ConfigLoadingMenu::kDifficulties), "tutorial_d.plist");
    EXPECT_EQ(again->selectedName(ConfigLoadingMenu::kWorlds), "tutorial_w.plist");
}

TEST_F(ConfigLoadingMenuTest, GoFetchesTheChosenFilesAndStartsARunWithTheirTables) {
    // The menus as the program starts them, so that the run is built behind the screen transition.
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus();
    MenuMasterScene* host = nullptr;
    // The current menu can be null or another scene at first, and the cast gives null for both.
    // The transition must be idle too, so that the run's own transition does not start on top of
    // one still playing.
    ASSERT_TRUE(runUntil([&] {
        host = dynamic_cast<MenuMasterScene*>(menus->currentMenu());
        return host && host->mainMenu() && menus->screenTransition()->state() == ScreenTransition::kStateIdle;
    }));
    // The menu on show is passed in, as openPanel would otherwise make a second host beside the
    // one that the menu manager started.
    ConfigLoadingMenu* panel = openPanel(host->mainMenu());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(runUntil([&] { return allListedOrFailed(panel); }));
    ASSERT_TRUE(panel->goButton()->isEnabled());
    std::size_t before = posted.size();
    panel->goPressed();
    EXPECT_TRUE(panel->isStartingRun());
    EXPECT_FALSE(panel->goButton()->isEnabled()) << "one start at a time";
    std::string base = EditorFolder::baseAddress();
    // The layer alone is not enough: the wait also needs DefaultVariablesChanged after the press,
    // so that the tables have been replaced before they are read.
    ASSERT_TRUE(runUntil([&] {
        auto* run = dynamic_cast<GameLayer*>(Manager::sharedManager()->gameLayer());
        return run && std::count(posted.begin() + long(before), posted.end(), "DefaultVariablesChanged") > 0;
    }));
    auto* run = dynamic_cast<GameLayer*>(Manager::sharedManager()->gameLayer());
    // The level is known to the run by its full address in the editor folder, whereas the
    // difficulty and world tables below are recorded by plain file name.
    EXPECT_EQ(run->filename(), base + "standard.plist");
    EXPECT_NE(run->getPickingObjectWithId("standard-start-tower"), nullptr) << "the level's own tower";
    std::vector<std::string> events = postedFrom(before);
    EXPECT_NE(std::find(events.begin(), events.end(), "levelLoadComplete"), events.end());
    GlobalVariables* variables = GlobalVariables::sharedGlobalVariables();
    EXPECT_EQ(variables->difficultyTrackFilename(), "standard_d.plist");
    EXPECT_EQ(variables->gameTracksFilename(), "standard_w.plist");
    EXPECT_NE(variables->difficulty(), nullptr);
    EXPECT_GT(variables->jumpForce(), 0) << "the editor's global table";
    std::string requests = server().requestLog();
    // The three chosen files and the global table, which no column offers, must all have been
    // asked for. The search text includes the log's spacing after "path", so it depends on that
    // format.
    for (const char* file :
         {"standard.plist", "standard_d.plist", "standard_w.plist", "globalvariables.plist"})
        EXPECT_NE(requests.find(std::string("\"path\": \"") + file + "\""), std::string::npos) << file;
}

namespace {
// A rectangle of a node in the panel's (the screen's) space.
CGRect developerRectOf(CCNode* node) {
    // Converting both corners, not just the origin, makes the rectangle include any scale on the
    // node: a label 200 wide drawn at half scale gives 100. It assumes an unrotated node, for
    // which two corners are enough.
    CGPoint lowLeft = node->convertToWorldSpace(CGPointZero);
    CGPoint highRight =
        node->convertToWorldSpace(CGPointMake(node->contentSize().width, node->contentSize().height));
    return CGRectMake(lowLeft.x, lowLeft.y, highRight.x - lowLeft.x, highRight.y - lowLeft.y);
}
// A button reports its own edges in world space, so its size is the difference between opposite
// edges.
CGRect developerRectOf(WendmoorsGenericButton* button) {
    return CGRectMake(button->getItemLeftWorldBound(), button->getItemBottomWorldBound(),
                      button->getItemRightWorldBound() - button->getItemLeftWorldBound(),
                      button->getItemTopWorldBound() - button->getItemBottomWorldBound());
}
std::string developerDescribe(CGRect r) {
    return "(" + std::to_string(int(r.origin.x)) + ", " + std::to_string(int(r.origin.y)) + ") " +
           std::to_string(int(r.size.width)) + " x " + std::to_string(int(r.size.height));
}
// The comparisons are strict, so parts that merely touch do not overlap: one from 0 to 10 and one
// from 10 to 20 are clear of each other.
bool developerOverlap(CGRect a, CGRect b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}
} // namespace

// The panel as a device of that name shows it: its screen in pixels, drawn on a surface of that size.
class ConfigLoadingMenuLayoutTest : public ConfigLoadingMenuTest {
  protected:
    void shoot(const std::string& name) {
        // Two frames are drawn first, so that the picture shows the state the test has just set.
        frames(2);
        shootWindow("developer-menu-" + name);
    }
    // Manifests of long names, each with a short one beside it.
    void serveLongNames() {
        auto list = [](const std::vector<std::string>& names) {
            std::string body = "<plist version=\"1.0\"><array>";
            for (const std::string& name : names)
                body += "<string>" + name + "</string>";
            return body + "</array></plist>";
        };
        // Must run before the panel opens. The long name comes first in each list, and the layout
        // test counts on that when it takes item 0 as the longest.
        ASSERT_TRUE(server().setScenario(
            "{\"answers\": [" +
            manifestAnswer(
                "levelListManifest.plist",
                list({"a_very_long_level_name_from_the_level_editor_number_twelve.plist", "l.plist"})) +
            ", " +
            manifestAnswer(
                "difficultyManifest.plist",
                list({"an_even_longer_difficulty_curve_name_for_the_late_game_d.plist", "d.plist"})) +
            ", " +
            manifestAnswer(
                "worldManifest.plist",
                list({"the_longest_world_file_name_of_them_all_with_parallax_w.plist", "w.plist"})) +
            "]}"));
    }
};

TEST_F(ConfigLoadingMenuLayoutTest, EveryPartLiesInsideTheScreenAndClearOfTheOthersAtEveryWindowSize) {
    for (const char* device : {"tablet", "phone-tall", "phone", "tablet-retina"}) {
        SCOPED_TRACE(device);
        // The window changes before the panel is opened, because each pass makes a new host and
        // panel that are laid out for the size in force at that moment.
        useWindowOf(device);
        serveLongNames();
        ConfigLoadingMenu* panel = openListedPanel();
        ASSERT_TRUE(panel);
        CGSize win = Utils::winSize();
        // Each button, and each column with its title, is one part of the screen.
        std::vector<std::pair<std::string, CGRect>> parts;
        for (Object* child : *panel->children())
            if (auto* button = dynamic_cast<WendmoorsGenericButton*>(child))
                parts.push_back({button->string().empty() ? "caption button" : button->string(),
                                 developerRectOf(button)});
        for (auto column :
             {ConfigLoadingMenu::kLevels, ConfigLoadingMenu::kDifficulties, ConfigLoadingMenu::kWorlds}) {
            ASSERT_EQ(panel->columnState(column), ConfigLoadingMenu::ColumnState::Listed);
            CGRect whole = developerRectOf(panel->columnTitle(column));
            // The column's own rows (a shrunk long name above a full-size short one) and its title
            // stay clear of each other too. The rows are laid a point closer than their boxes (the
            // boxes hold the font's line gap, which no glyph reaches): a box may overlap by that.
            const auto inset = [](CGRect r) {
                // Takes 2 off the bottom and 2 off the top: a row from 100 to 140 is compared as
                // 102 to 138. Neighbouring rows may thus overlap by up to 4, and a row and the
                // title, which is not inset, by up to 2.
                return CGRectMake(r.origin.x, r.origin.y + 2, r.size.width, r.size.height - 4);
            };
            std::vector<std::pair<std::string, CGRect>> rows{{"the title", whole}};
            for (Object* child : *panel->columnMenu(column)->children()) {
                auto* item = static_cast<CCMenuItemFont*>(child);
                // Hidden rows take no room on the screen, so they count neither for the overlaps
                // nor for the column's extent.
                if (!item->visible()) continue;
                // The column's extent is joined from the full boxes, not the inset ones, so the
                // checks against the buttons and the screen edge stay strict.
                whole = CGRectUnion(whole, developerRectOf(item));
                rows.push_back({"row " + std::to_string(item->tag()), inset(developerRectOf(item))});
            }
            EXPECT_EQ(rows.size(), 3u) << "both names of the column show";
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (std::size_t j = i + 1; j < rows.size(); ++j)
                    EXPECT_FALSE(developerOverlap(rows[i].second, rows[j].second))
                        << rows[i].first << " " << developerDescribe(rows[i].second) << " overlaps "
                        << rows[j].first << " " << developerDescribe(rows[j].second);
            parts.push_back({panel->columnTitle(column)->string(), whole});
            // The run still gets the whole name, whatever the column shows of it.
            auto* longest =
                static_cast<CCMenuItemFont*>(panel->columnMenu(column)->children()->objectAtIndex(0));
            // Each column has its own select action, so the long item must go to the one that
            // belongs to it.
            switch (column) {
            case ConfigLoadingMenu::kLevels:
                panel->lvlSelect(longest);
                break;
            case ConfigLoadingMenu::kDifficulties:
                panel->diffSelect(longest);
                break;
            case ConfigLoadingMenu::kWorlds:
                panel->worldSelect(longest);
                break;
            }
            EXPECT_GT(panel->selectedName(column).size(), 50u);
        }
        // Guards the loops below, which would pass without checking anything if the casts had
        // found no buttons.
        ASSERT_EQ(parts.size(), 11u) << "eight buttons and three columns";
        // A failure's line, as long as an address with its reason gets, stays on the screen.
        panel->showStatus("http://127.0.0.1:8123/" + std::string(200, 'x') +
                          "/levelListManifest.plist: timed out");
        const CGRect status = developerRectOf(panel->statusLine());
        // Shortening the line to fit must not cost its end, where the reason stands; the search
        // below for "timed out" checks that.
        EXPECT_TRUE(status.origin.x >= 0 && status.origin.x + status.size.width <= win.width)
            << "the status line at " << developerDescribe(status) << " leaves the screen";
        EXPECT_NE(panel->statusLine()->string().find("timed out"), std::string::npos);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            CGRect r = parts[i].second;
            EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.width <= win.width &&
                        r.origin.y + r.size.height <= win.height)
                << parts[i].first << " at " << developerDescribe(r) << " leaves the screen of "
                << int(win.width) << " x " << int(win.height);
            // Starting at i + 1 compares each pair once and no part with itself: 55 pairs for 11
            // parts.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(developerOverlap(r, parts[j].second))
                    << parts[i].first << " " << developerDescribe(r) << " overlaps " << parts[j].first << " "
                    << developerDescribe(parts[j].second);
        }
        if (std::string(device) == "tablet" || std::string(device) == "phone-tall") shoot(device);
        // Closes this pass's panel and releases it before the next window size is set.
        panel->backPressed();
        pool_.drain();
    }
}

TEST_F(ConfigLoadingMenuLayoutTest, TheGridCaptionStandsOutFromItsButtonInBothStates) {
    useWindowOf("tablet");
    ConfigLoadingMenu* panel = openListedPanel();
    ASSERT_TRUE(panel);
    WendmoorsGenericButton* grid = panel->gridButton();
    // The caption's pixels against the button's own: at least some of the caption's box must be far
    // from the colour that most of the box has, or no letter shows.
    auto legiblePixels = [&] {
        // Draws the state just set before reading it back; the pixels would otherwise be those of
        // the previous state.
        frames(2);
        std::vector<uint8_t> rgb = Screenshot::readRGB(shotWidth_, shotHeight_);
        CGRect box = developerRectOf(grid->topContent());
        std::map<int, int> counts;
        std::vector<int> colours;
        // Leaves out a one-pixel border, where the box's fractional edges may take in its
        // surroundings. The box is used directly as pixel coordinates, so points and pixels must
        // match on the chosen window.
        for (int y = int(box.origin.y) + 1; y < int(box.origin.y + box.size.height) - 1; ++y)
            for (int x = int(box.origin.x) + 1; x < int(box.origin.x + box.size.width) - 1; ++x) {
                // Image rows run from the top while y runs up from the bottom, so the row is
                // flipped. In an image 100 wide and 50 high, x = 3 and y = 10 lie in row 39, at
                // byte (39 * 100 + 3) * 3 = 11709.
                const uint8_t* p =
                    &rgb[(std::size_t(shotHeight_ - 1 - y) * std::size_t(shotWidth_) + std::size_t(x)) * 3];
                int colour = (p[0] << 16) | (p[1] << 8) | p[2];
                colours.push_back(colour);
                ++counts[colour];
            }
        // The most frequent colour is taken as the button's face. On a tie the lowest packed value
        // wins, since the map is ordered and the comparison is strict.
        int common = 0, most = 0;
        for (const auto& [colour, n] : counts)
            if (n > most) {
                most = n;
                common = colour;
            }
        // Sums the differences of the three channels, from 0 to 765. White against pure red gives
        // 510 and counts as far at the limit of 150; white against a light grey of 240 gives 45
        // and does not.
        auto distance = [](int a, int b) {
            return std::abs((a >> 16) - (b >> 16)) + std::abs(((a >> 8) & 255) - ((b >> 8) & 255)) +
                   std::abs((a & 255) - (b & 255));
        };
        int far = 0;
        for (int colour : colours)
            if (distance(colour, common) > 150) ++far;
        // An empty box yields 0 instead of a division by zero, and so fails the caller's check as
        // illegible.
        return colours.empty() ? 0.0 : double(far) / double(colours.size());
    };
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "grid on" : "grid off");
        // gridPressed toggles, so it is called only when the state differs from the wanted one.
        if (Manager::sharedManager()->gridEnabled() != on) panel->gridPressed();
        EXPECT_GT(legiblePixels(), 0.05) << "the caption does not stand out";
        shoot(on ? "grid-on" : "grid-off");
    }
}
#endif
