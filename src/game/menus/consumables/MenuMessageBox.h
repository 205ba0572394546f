#pragma once
// The message boxes of the consumables screen's widgets: a box of "MessageBoxes.plist" with a
// price under text tag 2 (grouped), added to the current screen above everything.
#include "foundation/objects/Object.h"

#include <string>

namespace pello {

class MessageBox;

namespace MenuMessageBox {
// The target gets the operations the box's buttons name; it is not held. None when the box
// description is missing (logged by the box cache).
MessageBox* showWithPrice(const std::string& name, Object* target, int price);
} // namespace MenuMessageBox

} // namespace pello
