#pragma once
// What the launch asks of the level-up manager (run progression, GameServices::progressManager).
#include <string>

namespace pello {

class Savegame;

class ProgressManagerInterface {
  public:
    virtual ~ProgressManagerInterface() = default;
    virtual void setupFromPlistPath(const std::string& tableName, Savegame* savegame) = 0;
};

} // namespace pello
