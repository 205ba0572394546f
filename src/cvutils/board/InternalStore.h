#pragma once
// Opens a store page: inside the application through the store sheet when a store id is known,
// the platform has the sheet and the built-in-store test value is 0 or 1, else by opening the link
// (only an allowed link: LinkPolicy). While the sheet loads, the view behind is covered and takes
// no touch. Also the pop-up news: an alert with a cancel and a go button, shown once ever.
#include "foundation/objects/Value.h"
#include "platform/views/UIDrawnView.h"

#include <functional>
#include <string>

class UIViewController;

namespace pello {

class NFPopup;

namespace InternalStore {
void showStore(UIView* activeView, UIViewController* rootViewController, const Value& storeId,
               const std::string& link);
// Shows `popup` as an alert; `clicked` runs after its go button. Records it shown at once.
void showPopup(NFPopup* popup, std::function<void()> clicked);
} // namespace InternalStore

} // namespace pello
