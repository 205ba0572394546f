#pragma once
// A tab content of the consumables screen's tab controller. A scrolling content also answers the
// scroll-bar operations (`answersScrollBar`), so that the controller's bar follows it.
#include "foundation/objects/Callable.h"

#include <string>

namespace pello {

class TabControllerProtocol {
  public:
    virtual ~TabControllerProtocol() = default;
    virtual void tabControllerAppearWithSound(bool sound) = 0;
    virtual void tabControllerHideWithSound(bool sound) = 0;
    virtual std::string getTextForTab() const = 0;
    virtual void setIsTouchEnabled(bool enabled) = 0;
    virtual void prepareDeletion() = 0;

    // The optional scroll-bar operations.
    virtual bool answersScrollBar() const { return false; }
    // `changed` runs whenever the content's scroll position changes.
    virtual void setScrollBarDelegate(VoidSelector /*changed*/) {}
    virtual void removeScrollBarDelegate() {}
    // 0 at the top, 1 at the end; negative: no position.
    virtual float getScrollPercentage() const { return -1; }
};

} // namespace pello
