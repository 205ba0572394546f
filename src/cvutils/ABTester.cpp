#include "cvutils/ABTester.h"

namespace pello {

namespace {
bool started = false;
}

void ABTester::start() {
    started = true;
}
bool ABTester::isStarted() {
    return started;
}
void ABTester::reset() {
    started = false;
}

} // namespace pello
