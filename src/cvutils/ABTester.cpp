#include "cvutils/ABTester.h"

namespace {
bool started = false;
}

void ABTester::start() {
    started = true;
}
bool ABTester::isStarted() {
    return started;
}
