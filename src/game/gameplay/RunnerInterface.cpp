/*
 * Fallbacks for runners that lack an award or consumable: each one only logs a warning with the
 * amount asked for and returns, so the caller gets no sign that nothing was granted.
 */
#include "game/gameplay/RunnerInterface.h"

#include "foundation/Log.h"

namespace pello {

void RunnerInterface::incrementCoinCount(int coins) {
    logLine(LogLevel::Warning, "Runner: this runner cannot count coins; %d coins are lost", coins);
}

void RunnerInterface::startBoostingTillXIs(float x) {
    logLine(LogLevel::Warning, "Runner: this runner cannot boost (to x %.1f)", x);
}

void RunnerInterface::activateMagnetWithReach(float reach) {
    logLine(LogLevel::Warning, "Runner: this runner has no magnet (reach %.2f)", reach);
}

void RunnerInterface::grantExtraLives(int lives) {
    logLine(LogLevel::Warning, "Runner: this runner cannot take %d extra lives", lives);
}

} // namespace pello
