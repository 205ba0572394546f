#pragma once
// Shows a message box of "MessageBoxes.plist" on the current screen (the UI toolkit builds it;
// the shell only knows the box's name and who answers it).
#include <string>

class Object;

namespace pello {

class MessageBoxPresenterInterface {
  public:
    virtual ~MessageBoxPresenterInterface() = default;
    // Adds the box to the menu manager's current screen above everything; `target` answers its
    // buttons and is not held. False when there is no such box or no screen to show it on.
    virtual bool showMessageBox(const std::string& name, Object* target) = 0;
};

} // namespace pello
