/*
 * Activates the main menu's play item directly, with no touch input, and checks that the first
 * thing posted is START_RUN, against a temporary bundle holding one enciphered table.
 */
#include "game/menus/MainMenu.h"

#include "foundation/FileUtils.h"
#include "foundation/PropertyList.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "orrery/menus/CCMenuItem.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

class MainMenuTest : public ScreenTest {};

TEST_F(MainMenuTest, ThePlayControlStartsAStandardRun) {
    std::filesystem::create_directories(root_ / "bundle");
    Paths::setBundle((root_ / "bundle").string());
    // A minimal table, just an empty Layers dictionary, goes to disk before the menus start.
    std::optional<Data> plist = PropertyList::write(
        Value(Dictionary::create({{"Layers", Dictionary::create()}})), PropertyList::Format::Binary);
    ASSERT_TRUE(plist);
    std::optional<Data> file = EncipheredPropertyList::encipher(*plist, CipherKeys::kTableKey);
    ASSERT_TRUE(file);
    ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / "standard.plist").string(), *file));
    Manager::sharedManager()->menuManager()->startMenus();
    frame();

    Ref<MainMenu> menu = MainMenu::node();
    auto* play = dynamic_cast<CCMenuItem*>(menu->playItem());
    ASSERT_TRUE(play);
    // Drops anything posted during setup, so front() below can only come from activate().
    posted.clear();
    play->activate();
    // Stops here when nothing was posted, since front() on an empty container is undefined.
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front(), "START_RUN");
}
