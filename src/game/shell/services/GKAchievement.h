#pragma once
// The game service's record of one achievement for the signed-in player: how far it is and
// whether the service hides it. Reporting goes to the installed game service.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <functional>
#include <string>

namespace pello {

class GKAchievement : public Object {
  public:
    static Ref<GKAchievement> achievementWithIdentifier(const std::string& identifier);

    const std::string& identifier() const { return identifier_; }
    double percentComplete() const { return percentComplete_; }
    void setPercentComplete(double percent) { percentComplete_ = percent; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isCompleted() const { return percentComplete_ >= 100.0; }

    // Sends the percentage to the service; the completion gets its error code (0: accepted).
    void reportAchievementWithCompletionHandler(const std::function<void(int error)>& completion);

  private:
    std::string identifier_;
    double percentComplete_ = 0;
    bool hidden_ = false;
};

} // namespace pello
