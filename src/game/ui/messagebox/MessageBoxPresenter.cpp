/*
 * Builds a box from its description name with a localising provider and adds it as a child of a
 * screen. showMessageBox picks the current menu as that screen and leaves the rest to
 * showMessageBoxOn. Both answer false, with nothing added, when there is no screen or no box could
 * be made.
 */
#include "game/ui/messagebox/MessageBoxPresenter.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

namespace pello {

bool MessageBoxPresenter::showMessageBox(const std::string& name, Object* target) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    return showMessageBoxOn(menus ? menus->currentMenu() : nullptr, name, target);
}

bool MessageBoxPresenter::showMessageBoxOn(CCNode* screen, const std::string& name, Object* target) {
    if (!screen) {
        logLine(LogLevel::Warning, "Message box \"%s\": no screen to show it on", name.c_str());
        return false;
    }
    // Without a tag dictionary the texts are localised but their placeholders stay unfilled.
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(nullptr);
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, target, provider.get());
    if (!box) return false;
    screen->addChild(box.get(), MessageBox::kZOrder);
    return true;
}

} // namespace pello
