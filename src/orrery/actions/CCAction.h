#pragma once
// The action protocol: an action changes one target over time. The action manager holds every
// running action and steps it once per frame; an action holds neither its target nor the
// manager. Removing an action never sends it `stop`; only an action that finishes by itself is
// stopped. Copies are new, unstarted actions with the same settings.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"

#include <string>

class CCNode;
class CCActionInterval;

class CCAction : public Object {
  public:
    static Ref<CCAction> action();
    CCAction() = default;
    ~CCAction() override;

    std::string description() const override;
    // The base copy carries the tag; the copies of the subclasses do not unless said so.
    Ref<Object> copy() const override;
    // copy() as the action type the caller knows it is.
    template <class T = CCAction> Ref<T> copyAs() const { return copy().template cast<T>(); }

    virtual void startWithTarget(Object* target);
    virtual void stop();
    virtual bool isDone() const;
    virtual void step(float dt);
    virtual void update(float t);

    Object* target() const { return target_; }
    Object* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    // Not held: the target given at start, kept after `stop` so that the manager can still find
    // the action's entry.
    Object* originalTarget_ = nullptr;
    // Not held: the target while the action runs; none before start and after `stop`.
    Object* target_ = nullptr;
    int tag_ = -1;
};

// An action with a known length: instant actions (0) and interval actions.
class CCFiniteTimeAction : public CCAction {
  public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // A new action that undoes this one, released when the current event ends; none here.
    virtual Ref<CCFiniteTimeAction> reverse() const;

  protected:
    float duration_ = 0;
};

// Repeats an interval action until it is removed; it never finishes by itself.
class CCRepeatForever : public CCAction {
  public:
    static Ref<CCRepeatForever> actionWithAction(CCActionInterval* action);
    explicit CCRepeatForever(CCActionInterval* action);
    ~CCRepeatForever() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void step(float dt) override;
    bool isDone() const override;
    Ref<CCRepeatForever> reverse() const;

    CCActionInterval* innerAction() const;
    void setInnerAction(CCActionInterval* action);

  private:
    Ref<CCActionInterval> innerAction_;
};

// Steps an interval action with its time multiplied by a factor that may change while it runs.
class CCSpeed : public CCAction {
  public:
    static Ref<CCSpeed> actionWithAction(CCActionInterval* action, float speed);
    CCSpeed(CCActionInterval* action, float speed);
    ~CCSpeed() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Ref<CCSpeed> reverse() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    CCActionInterval* innerAction() const;
    void setInnerAction(CCActionInterval* action);

  private:
    Ref<CCActionInterval> innerAction_;
    float speed_;
};

// Keeps a node in view by moving the target (usually a layer) opposite to it, optionally
// clamped to a world rectangle.
class CCFollow : public CCAction {
  public:
    static Ref<CCFollow> actionWithTarget(CCNode* followedNode);
    static Ref<CCFollow> actionWithTarget(CCNode* followedNode, const CGRect& worldBoundary);
    explicit CCFollow(CCNode* followedNode);
    CCFollow(CCNode* followedNode, const CGRect& worldBoundary);
    ~CCFollow() override;

    Ref<Object> copy() const override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;

    bool boundarySet() const { return boundarySet_; }
    void setBoundarySet(bool value) { boundarySet_ = value; }
    bool boundaryFullyCovered() const { return boundaryFullyCovered_; }
    float leftBoundary() const { return leftBoundary_; }
    float rightBoundary() const { return rightBoundary_; }
    float topBoundary() const { return topBoundary_; }
    float bottomBoundary() const { return bottomBoundary_; }

  private:
    CCFollow() = default;
    void initScreenSize();

    Ref<CCNode> followedNode_;
    bool boundarySet_ = false;
    bool boundaryFullyCovered_ = false;
    CGPoint halfScreenSize_;
    CGPoint fullScreenSize_;
    float leftBoundary_ = 0, rightBoundary_ = 0, topBoundary_ = 0, bottomBoundary_ = 0;
};
