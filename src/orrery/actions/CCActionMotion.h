/*
 * Splits each motion into a goal, fixed at construction, and per-run state that depends on the
 * node. startWithTarget has to come before update, because the constructors receive no node and so
 * cannot know where it starts. For moves, skews and scales the "By" class derives from the "To"
 * class; for jumps and bezier paths the "To" class derives from the "By" class. In those five
 * pairs the derived class declares no update, so its startWithTarget must prepare the inherited
 * fields for the base update. The two rotations are independent of each other.
 */
#pragma once
// The interval actions that change a node's geometry: rotation, position, skew, jumps, bezier
// paths and scale. "To" forms capture the node's state at start and head for a given value; "By"
// forms add a given change. Angles in degrees, positions in points.
#include "orrery/actions/CCActionInterval.h"

// A final angle alone does not tell where the turn began, so reverse is declared on CCRotateBy and
// not here.
class CCRotateTo : public CCActionInterval {
  public:
    static Ref<CCRotateTo> actionWithDuration(float duration, float angle);
    CCRotateTo(float duration, float angle);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    float dstAngle_;
    float startAngle_ = 0;
    float diffAngle_ = 0;
};

class CCRotateBy : public CCActionInterval {
  public:
    static Ref<CCRotateBy> actionWithDuration(float duration, float angle);
    CCRotateBy(float duration, float angle);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    // The change is given by the caller, so it is known before any target is, and no separate
    // difference field is needed as in CCRotateTo.
    float angle_;
    float startAngle_ = 0;
};

class CCMoveTo : public CCActionInterval {
  public:
    static Ref<CCMoveTo> actionWithDuration(float duration, CGPoint position);
    CCMoveTo(float duration, CGPoint position);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  protected:
    // Protected because CCMoveBy shares these fields: a change to what update expects of them also
    // affects CCMoveBy::startWithTarget.
    CGPoint endPosition_;
    CGPoint startPosition_;
    CGPoint delta_;
};

class CCMoveBy : public CCMoveTo {
  public:
    // Hides the base factory of the same name, so the point given here is a change and the result
    // is a CCMoveBy.
    static Ref<CCMoveBy> actionWithDuration(float duration, CGPoint delta);
    CCMoveBy(float duration, CGPoint delta);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCSkewTo : public CCActionInterval {
  public:
    static Ref<CCSkewTo> actionWithDuration(float duration, float skewX, float skewY);
    CCSkewTo(float duration, float skewX, float skewY);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  protected:
    float skewX_, skewY_;
    float startSkewX_ = 0, startSkewY_ = 0;
    // Unlike the start and delta fields, these and skewX_, skewY_ have no initial value here, so
    // the constructor must set them before anything reads them.
    float endSkewX_, endSkewY_;
    float deltaX_ = 0, deltaY_ = 0;
};

class CCSkewBy : public CCSkewTo {
  public:
    static Ref<CCSkewBy> actionWithDuration(float duration, float deltaSkewX, float deltaSkewY);
    CCSkewBy(float duration, float deltaSkewX, float deltaSkewY);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCJumpBy : public CCActionInterval {
  public:
    static Ref<CCJumpBy> actionWithDuration(float duration, CGPoint position, float height, unsigned jumps);
    CCJumpBy(float duration, CGPoint position, float height, unsigned jumps);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    CGPoint startPosition_;
    CGPoint delta_;
    float height_;
    // Unsigned, so a negative count passed by a caller wraps to a huge one instead of staying
    // below zero.
    unsigned jumps_;
};

class CCJumpTo : public CCJumpBy {
  public:
    static Ref<CCJumpTo> actionWithDuration(float duration, CGPoint position, float height, unsigned jumps);
    CCJumpTo(float duration, CGPoint position, float height, unsigned jumps);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    // An absolute jump has no meaningful reverse.
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    // Kept apart from the inherited delta_, since the change depends on the start: reaching x =
    // 100 takes 70 from x = 30 but 20 from x = 80.
    CGPoint destination_;
};

// The end point comes first, so a brace initialiser must list the end, then the two control
// points.
struct ccBezierConfig {
    CGPoint endPosition;
    CGPoint controlPoint_1;
    CGPoint controlPoint_2;
};

class CCBezierBy : public CCActionInterval {
  public:
    static Ref<CCBezierBy> actionWithDuration(float duration, const ccBezierConfig& config);
    CCBezierBy(float duration, const ccBezierConfig& config);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    // Held by value: the config passed to the constructor may go away once the action is made.
    ccBezierConfig config_;
    CGPoint startPosition_;
};

class CCBezierTo : public CCBezierBy {
  public:
    static Ref<CCBezierTo> actionWithDuration(float duration, const ccBezierConfig& config);
    CCBezierTo(float duration, const ccBezierConfig& config);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    // An absolute path has no meaningful reverse.
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    // The points as given, separate from the inherited config_, so that a later start from another
    // position can still work from the absolute values.
    ccBezierConfig absolute_;
};

class CCScaleTo : public CCActionInterval {
  public:
    static Ref<CCScaleTo> actionWithDuration(float duration, float scale);
    static Ref<CCScaleTo> actionWithDuration(float duration, float scaleX, float scaleY);
    CCScaleTo(float duration, float scaleX, float scaleY);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  protected:
    float startScaleX_ = 0, startScaleY_ = 0;
    float endScaleX_, endScaleY_;
    float deltaX_ = 0, deltaY_ = 0;
};

class CCScaleBy : public CCScaleTo {
  public:
    // Both overloads are declared again because a static of this name hides all the base's
    // overloads.
    static Ref<CCScaleBy> actionWithDuration(float duration, float scale);
    static Ref<CCScaleBy> actionWithDuration(float duration, float scaleX, float scaleY);
    CCScaleBy(float duration, float scaleX, float scaleY);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};
