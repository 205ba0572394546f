#pragma once
// A load step that is code: "loadFunc" and "unloadFunc" name operations of the central game
// object. Data may only name the five operations of the fixed table below; the central game
// object binds their bodies when it is created. An unknown or unbound name is logged, and a load
// through it fails (the resource is marked failed and loading goes on).
#include "game/shell/resources/Resource.h"

#include <functional>
#include <string>
#include <vector>

namespace pello {

class HybridResource : public Resource {
  public:
    using Operation = std::function<bool()>;

    // The names data may use: "loadPlayerAnimations", "unloadPlayerAnimations",
    // "loadAmplifierAnimations", "unloadAmplifierAnimations", "splitFrames".
    static const std::vector<std::string>& operationNames();
    // Gives a name of the table its body (none unbinds it); false for a name outside the table.
    static bool bindOperation(const std::string& name, Operation body);
    static bool isBound(const std::string& name);

    void initWithResourceInfo(ResourceInfo* info) override;
    bool load() override;
    void unload() override;
    void dump(int level) const override;
    const char* kindName() const override { return "HybridResource"; }

    const std::string& loadFunc() const { return loadFunc_; }
    const std::string& unloadFunc() const { return unloadFunc_; }

  private:
    // The body of the operation, or none (logged) for a name outside the table or unbound.
    Operation* operationFor(const std::string& name, const char* role) const;

    std::string loadFunc_;
    std::string unloadFunc_;
};

} // namespace pello
