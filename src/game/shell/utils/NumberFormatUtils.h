#pragma once
// The toolbox's one instance and its number formatting: grouping by thousands with ",". Made on
// first use, the instance also keeps the window size captured at its creation, which
// Utils::winSize answers (WindowUtils.h; WindowUtils.cpp captures it).
#include "foundation/Geometry.h"
#include "foundation/objects/Singleton.h"

#include <string>

namespace pello::Utils {

class Toolbox : public GameSingleton<Toolbox> {
  public:
    std::string formattedNumberStringFromInt(int number) const;
    std::string formattedNumberStringFromFloat(float number) const;
    std::string formattedNumberStringFromString(const std::string& text) const;
    int intFromFormattedString(const std::string& text) const;

    // The director's window size at the instance's creation, in pixels on double-density screens.
    CGSize realWinSize() const { return realWinSize_; }

  private:
    friend class GameSingleton<Toolbox>;
    Toolbox();

    CGSize realWinSize_;
};

inline Toolbox* sharedUtils() {
    return Toolbox::sharedInstance();
}
inline bool isInitialized() {
    return Toolbox::hasInstance();
}

} // namespace pello::Utils
