#pragma once
// The shell's way to show a box by name: built from "MessageBoxes.plist" with localised texts and
// added to the current screen at the boxes' z order.
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/MessageBoxPresenterInterface.h"

class CCNode;

namespace pello {

class MessageBoxPresenter : public Object, public MessageBoxPresenterInterface {
  public:
    bool showMessageBox(const std::string& name, Object* target) override;
    // The same on a given screen (none: logged, false).
    static bool showMessageBoxOn(CCNode* screen, const std::string& name, Object* target);
};

} // namespace pello
