#pragma once

namespace pello {
// What the application's lifecycle asks of the mission manager (run progression). The manager
// registers itself here when it is created, so that asking whether it exists never creates it.
class MissionManagerInterface {
  public:
    virtual ~MissionManagerInterface() = default;
    static MissionManagerInterface* existingInstance() { return instance_; }
    virtual void save() = 0;
    // What the results screen asks (the defaults answer as a manager without active missions).
    virtual bool allActiveMissionsCompleted() { return false; }
    virtual void fetchNewMissions() {}

  protected:
    static inline MissionManagerInterface* instance_ = nullptr;
};

} // namespace pello
