/*
 * Turns the text of a touch script into an ordered list of touches and a list of notification
 * names to wait for. The loader reads the file and hands its text to the parser, which works line
 * by line. The number of names gathered so far becomes the stage of the touches that follow. A
 * parse that fails empties both lists, so half a script is never left behind.
 */
#include "game/gameplay/harness/TouchScript.h"

#include "foundation/storage/FileUtils.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pello {

namespace {
bool readNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end check refuses "12px". It also
    // accepts "nan" and "inf", which the finite check refuses.
    return *end == '\0' && std::isfinite(out);
}
} // namespace

bool TouchScript::parse(const std::string& text, std::string* error) {
    touches_.clear();
    waits_.clear();
    std::istringstream lines(text);
    std::string line;
    unsigned number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        touches_.clear();
        waits_.clear();
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Cut before the split, so a comment may follow a touch on its line, and a line holding
        // only a comment ends up with no parts.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        for (char& c : line)
            if (c == ',' || c == '\t' || c == '\r') c = ' ';
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
            parts.push_back(word);
        if (parts.empty()) continue;
        if (parts[0] == "after") {
            if (parts.size() != 2) return fail("expected \"after NAME\", one notification name");
            waits_.push_back(parts[1]);
            continue;
        }
        if (parts.size() != 4)
            return fail("expected \"TICK PHASE X Y\", found " + std::to_string(parts.size()) + " fields");
        double tick = 0, x = 0, y = 0;
        // The cap keeps the cast to unsigned in range. "1e3" passes as 1000, "2.5" does not.
        if (!readNumber(parts[0], tick) || tick < 0 || tick != std::floor(tick) || tick > 1e9)
            return fail("the tick \"" + parts[0] + "\" is not a whole number of 0 or more");
        ScriptedTouch touch;
        touch.tick = unsigned(tick);
        const std::string& phase = parts[1];
        if (phase == "began")
            touch.phase = ScriptedTouch::Phase::Began;
        else if (phase == "moved")
            touch.phase = ScriptedTouch::Phase::Moved;
        else if (phase == "ended")
            touch.phase = ScriptedTouch::Phase::Ended;
        else if (phase == "cancelled")
            touch.phase = ScriptedTouch::Phase::Cancelled;
        else
            return fail("unknown phase \"" + phase + "\" (began, moved, ended or cancelled)");
        if (!readNumber(parts[2], x) || !readNumber(parts[3], y))
            return fail("the position \"" + parts[2] + " " + parts[3] + "\" is not two numbers");
        touch.x = float(x);
        touch.y = float(y);
        touch.stage = unsigned(waits_.size());
        // Ticks may repeat but not fall within a stage. After tick 50, an "after" line raises the
        // stage, so a touch at tick 0 is accepted there.
        if (!touches_.empty() && touches_.back().stage == touch.stage && touch.tick < touches_.back().tick)
            return fail("tick " + parts[0] + " comes before the previous line's tick");
        touches_.push_back(touch);
    }
    return true;
}

bool TouchScript::load(const std::string& path, std::string* error) {
    auto data = FileUtils::readFile(path);
    if (!data) {
        if (error) *error = "cannot read the script " + path;
        return false;
    }
    return parse(std::string(data->begin(), data->end()), error);
}

} // namespace pello
