/*
 * Makes the item its own target with empty handlers and a hit rectangle from -5000 to 94999 on
 * both axes.
 */
#include "game/ui/buttons/AbsorbMenuItem.h"

#include "orrery/support/ccSelector.h"

namespace pello {

Ref<AbsorbMenuItem> AbsorbMenuItem::node() {
    return makeAutoreleased<AbsorbMenuItem>();
}

AbsorbMenuItem::AbsorbMenuItem() {
    initWithTarget(this, CC_SELECTOR(this, AbsorbMenuItem::absorb),
                   CC_SELECTOR(this, AbsorbMenuItem::absorb));
    setBottomLeft(CGPointMake(-5000, -5000), CGSizeMake(99999, 99999));
}

} // namespace pello
