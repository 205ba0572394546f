#pragma once
// The warning attached to a hazard cluster the first times the player meets one: a red animated
// arrow and the localised "inGame_danger" text on a dark strip. It lies in the run's front layer,
// so it scrolls with the course (a cluster's warning does not move on its own); it does not hold
// the cluster it points at.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

class CCLabelTTF;
class CCSprite;

namespace pello {

class VSZAnimationNode;

class DangerTutorial : public CCNode {
  public:
    static Ref<DangerTutorial> tutorialWithEntityToFollow(CCNode* entity);
    ~DangerTutorial() override;

    void initWithEntityToFollow(CCNode* entity);
    void entityRemoved() { entityToFollow_ = nullptr; }
    void update(float dt) override;

    CCNode* entityToFollow() const { return entityToFollow_.get(); }
    VSZAnimationNode* arrow() const { return arrow_.get(); }
    CCLabelTTF* text() const { return text_.get(); }
    CCSprite* textBackground() const { return textBackground_.get(); }

  private:
    WeakRef<CCNode> entityToFollow_;
    Ref<VSZAnimationNode> arrow_;
    Ref<CCLabelTTF> text_;
    Ref<CCSprite> textBackground_;
};

} // namespace pello
