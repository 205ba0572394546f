/*
 * Keeps a single shared span that is made on first use and overwritten by each later call. Only
 * setMinX makes it active, so after storeCheckpointData alone getActivePortal still returns null.
 */
#include "game/gameplay/parallax/AntiPortal.h"

namespace pello {

Ref<AntiPortal>& AntiPortal::instance() {
    static Ref<AntiPortal> shared;
    return shared;
}

void AntiPortal::createAntiPortalFrom(float minX, float maxX) {
    if (!instance()) instance() = makeRef<AntiPortal>();
    instance()->setMinX(minX, maxX);
}

AntiPortal* AntiPortal::getActivePortal() {
    AntiPortal* portal = instance().get();
    return portal && portal->isActive_ ? portal : nullptr;
}

void AntiPortal::storeCheckpointData() {
    if (!instance()) instance() = makeRef<AntiPortal>();
}

void AntiPortal::shutdown() {
    instance() = nullptr;
}

void AntiPortal::setMinX(float minX, float maxX) {
    isActive_ = true;
    minX_ = minX;
    maxX_ = maxX;
}

} // namespace pello
