// Awards of the run (GameLayer, continued).
#include "foundation/Log.h"
#include "game/gameplay/GameLayer.h"

namespace pello {

void GameLayer::notifyAwardBonusWithFormat(const std::string& format) {
    // The combo system pays awards; until the run has one, an award is only logged.
    logLine(LogLevel::Debug, "GameLayer: award \"%s\" earned; no combo system pays it", format.c_str());
}

} // namespace pello
