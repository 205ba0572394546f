/*
 * Builds the box of the given name with the formatted price as its tag 2 and puts it on the
 * current menu, or on the running scene when there is no menu. The result is null when the box
 * can't be built or there is nothing to put it on.
 */
#include "game/menus/consumables/MenuMessageBox.h"

#include "game/shell/Manager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"

namespace pello {

namespace MenuMessageBox {

MessageBox* showWithPrice(const std::string& name, Object* target, int price) {
    Ref<Dictionary> tags =
        Dictionary::create({{"2", Value(Utils::sharedUtils()->formattedNumberStringFromInt(price))}});
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags.get());
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, target, provider.get());
    if (!box) return nullptr;
    CCNode* screen = nullptr;
    if (MenuManager* menus = Manager::sharedManager()->menuManager()) screen = menus->currentMenu();
    if (!screen) screen = CCDirector::sharedDirector()->runningScene();
    if (!screen) return nullptr;
    screen->addChild(box.get(), MessageBox::kZOrder);
    // A plain pointer is enough for the caller, since the screen now holds the box as its child.
    return box.get();
}

} // namespace MenuMessageBox

} // namespace pello
