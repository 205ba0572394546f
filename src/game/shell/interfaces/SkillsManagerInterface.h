#pragma once
// What the launch asks of the skills manager (run progression, GameServices::skillsManager).
#include <string>

namespace pello {

class SkillsManagerInterface {
  public:
    virtual ~SkillsManagerInterface() = default;
    virtual void setupFromPlistPath(const std::string& tableName) = 0;
    // The icon frame of the equipped suit's active skill for the run's HUD; empty for none.
    virtual std::string activeSkillIconFilename() const { return {}; }
};

} // namespace pello
