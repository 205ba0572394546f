/*
 * Puts Bank into the class registry under the string "Bank".
 */
#include "game/progression/ProgressionClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/progression/Bank.h"

namespace pello {

void registerProgressionClasses() {
    registerClassNamed<Bank>("Bank");
}

} // namespace pello
