#pragma once
// The play harness's touch script: one touch phase a line, "TICK PHASE X Y" (separated by spaces
// or commas), PHASE one of began, moved, ended, cancelled, X and Y in window points; "#" starts a
// comment. Touches are fed to the window when the given frame has been presented.
// A line "after NAME" makes the touches below it wait for the notification NAME; their ticks then
// count from the tick it was posted at, and the touches above it not yet played by then are
// dropped (a finger left down is lifted). A script that waits for what the game does keeps its
// taps in step when the game's timing changes, and can tap "until" something happens.
#include <string>
#include <vector>

namespace pello {

struct ScriptedTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    unsigned tick = 0;
    Phase phase = Phase::Began;
    float x = 0;
    float y = 0;
    // How many "after" lines come before this touch: it waits for the last of them.
    unsigned stage = 0;
};

class TouchScript {
  public:
    // Reads the script; on a line that cannot be read answers false with "line N: why" in `error`.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);
    const std::vector<ScriptedTouch>& touches() const { return touches_; }
    // The notification each stage after the first waits for: stage k + 1 waits for waits()[k].
    const std::vector<std::string>& waits() const { return waits_; }

  private:
    std::vector<ScriptedTouch> touches_;
    std::vector<std::string> waits_;
};

} // namespace pello
