#pragma once
// The play harness's touch script: one touch phase a line, "TICK PHASE X Y" (separated by spaces
// or commas), PHASE one of began, moved, ended, cancelled, X and Y in window points; "#" starts a
// comment. Touches are fed to the window when the given frame has been presented.
#include <string>
#include <vector>

namespace pello {

struct ScriptedTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    unsigned tick = 0;
    Phase phase = Phase::Began;
    float x = 0;
    float y = 0;
};

class TouchScript {
  public:
    // Reads the script; on a line that cannot be read answers false with "line N: why" in `error`.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);
    const std::vector<ScriptedTouch>& touches() const { return touches_; }

  private:
    std::vector<ScriptedTouch> touches_;
};

} // namespace pello
