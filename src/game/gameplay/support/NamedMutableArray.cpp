/*
 * Builds the description from the name and the base class's text.
 */
#include "game/gameplay/support/NamedMutableArray.h"

namespace pello {

std::string NamedMutableArray::description() const {
    return "NamedMutableArray - '" + name_ + "' - " + Object::description();
}

} // namespace pello
