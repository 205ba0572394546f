#pragma once
// What the launch asks of the skills manager (run progression, GameServices::skillsManager).
#include <functional>
#include <string>

class CCNode;

namespace pello {

class SkillsManagerInterface {
  public:
    virtual ~SkillsManagerInterface() = default;
    virtual void setupFromPlistPath(const std::string& tableName) = 0;
    // What the front end's skill symbol asks: the icon frame of the skill of a suit (empty when
    // the suit has no skill or the skill no icon), and the skill pop-up, added to the parent,
    // that calls `accepted` when its accept button is pressed (none when it cannot be shown).
    virtual std::string skillIconFilenameForSuitId(int /*suitId*/) { return {}; }
    virtual CCNode* showSkillPopup(CCNode* /*parent*/, int /*suitId*/, std::function<void()> /*accepted*/) {
        return nullptr;
    }
    // Plays the pop-up's closing animation, after which it removes itself.
    virtual void dismissSkillPopup(CCNode* /*popup*/) {}
};

} // namespace pello
