#pragma once
// A load step that is code: "loadFunc" and "unloadFunc" name operations of the central game
// object. Data may only name the operations of the fixed table below, each bound to the Manager's
// operation of that name. An unknown name is logged and refused, as is any operation while there
// is no Manager yet; a load through it fails (the resource is marked failed and loading goes on).
#include "game/shell/resources/Resource.h"

#include <string>
#include <vector>

namespace pello {

class Manager;

class HybridResource : public Resource {
  public:
    // The Manager's operation behind a name; it answers NO to be called again at the next step.
    using Operation = bool (*)(Manager& manager);

    // The names data may use: "loadPlayerAnimations", "unloadPlayerAnimations",
    // "loadAmplifierAnimations", "unloadAmplifierAnimations", "splitFrames", "initAchievementPopup".
    static const std::vector<std::string>& operationNames();
    // The operation of a name of the table; none for any other name.
    static Operation operationNamed(const std::string& name);

    void initWithResourceInfo(ResourceInfo* info) override;
    bool load() override;
    void unload() override;
    void dump(int level) const override;
    const char* kindName() const override { return "HybridResource"; }

    const std::string& loadFunc() const { return loadFunc_; }
    const std::string& unloadFunc() const { return unloadFunc_; }

  private:
    // Runs the named operation; false (logged) for a name outside the table or without a Manager.
    bool perform(const std::string& name, const char* role, bool& answer) const;

    std::string loadFunc_;
    std::string unloadFunc_;
};

} // namespace pello
