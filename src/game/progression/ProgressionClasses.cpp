#include "game/progression/ProgressionClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/progression/Bank.h"

void registerProgressionClasses() {
    registerClassNamed<Bank>("Bank");
}
