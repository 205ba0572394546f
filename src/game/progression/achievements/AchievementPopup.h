#pragma once
// The banner that slides down from the top edge when an achievement completes: the
// achievement's picture on a glow and its title, held 1.5 s with the sound "achievement", then
// slid back up. The submitter keeps a pool of them; banners of one burst queue 2.1 s apart.
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

#include <string>

class CCActionInterval;
class CCLabelTTF;
class CCSprite;

namespace pello {

class FramedSprite;
class GKGameCenterSubmitter;

class AchievementPopup : public CCNode {
  public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kShowingSeconds = kSlideSeconds + kHoldSeconds + kSlideSeconds;
    static constexpr float kRunX = 0.33f; // of the window width, in a run

    static Ref<AchievementPopup> popupWithGKGameCenterSubmitter(GKGameCenterSubmitter* submitter);

    void initWithGKGameCenterSubmitter(GKGameCenterSubmitter* submitter);
    // The title, and the picture's sprite-frame name (no picture when empty or unknown).
    void setName(const std::string& title, const std::string& image);
    void createLabel(const std::string& title);
    // Starts after `queued` showings, at the current x, or at `x`.
    void animate(int queued);
    void animate(int queued, float x);
    void resetPosition();
    void doneCallback(CCNode* node);
    void setDelegate(GKGameCenterSubmitter* submitter) { delegate_ = submitter; }

    FramedSprite* frame() const { return frame_.get(); }
    CCSprite* image() const { return image_.get(); }
    CCSprite* shadow() const { return shadow_.get(); }
    CCLabelTTF* label() const { return label_.get(); }

  private:
    WeakRef<GKGameCenterSubmitter> delegate_; // not held
    Ref<FramedSprite> frame_;
    Ref<CCSprite> image_;
    Ref<CCSprite> shadow_;
    Ref<CCLabelTTF> label_;
    Ref<CCActionInterval> action_;
};

} // namespace pello
