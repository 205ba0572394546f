#pragma once
// The banner that rises from the bottom edge when a mission is completed or skipped, shows the
// mission's completed text and sinks back. Several showings queue 2.1 s apart.
#include "foundation/objects/WeakRef.h"
#include "game/progression/missions/MissionManager.h"
#include "orrery/nodes/CCNode.h"

#include <string>

class CCLabelTTF;
class CCActionInterval;

namespace pello {

class FramedSprite;

class MissionPopup : public CCNode {
  public:
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kSinkSeconds = 0.3f;
    static constexpr float kShowingSeconds = kRiseSeconds + kHoldSeconds + kSinkSeconds;

    static Ref<MissionPopup> popupWithMissionManager(MissionManager* manager);

    void initWithMissionManager(MissionManager* manager);
    // The text; the image is not shown.
    void setName(const std::string& text);
    // Starts the showing after `queued` showings before it.
    void animate(int queued);
    void doneCallback(CCNode* node);
    void setDelegate(MissionManager* manager) { delegate_ = manager; }

    CCLabelTTF* label() const { return label_.get(); }
    FramedSprite* frame() const { return frame_.get(); }

  private:
    WeakRef<MissionManager> delegate_; // not held
    Ref<FramedSprite> frame_;
    Ref<CCLabelTTF> label_;
    Ref<CCActionInterval> action_;
};

} // namespace pello
