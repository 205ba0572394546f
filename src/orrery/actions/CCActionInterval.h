#pragma once
// Actions that run over a fixed duration. The base turns frame times into a progress t from 0
// to 1 and hands it to update(t). The first step after a start applies progress 0 and ignores
// its frame time, so a D-second action at a steady frame time dt ends on frame ceil(D/dt) + 1.
// The containers drive their inner actions through startWithTarget, update and stop only.
#include "orrery/actions/CCAction.h"

#include <initializer_list>

class CCArray;

class CCActionInterval : public CCFiniteTimeAction {
  public:
    static Ref<CCActionInterval> actionWithDuration(float duration);
    // A duration of 0 is stored as 2^-23 so that elapsed / duration is always defined.
    explicit CCActionInterval(float duration);

    float elapsed() const { return elapsed_; }

    Ref<Object> copy() const override;
    bool isDone() const override;
    void startWithTarget(Object* target) override;
    void step(float dt) override;
    // Asserts: only the classes that have a reverse replace it.
    Ref<CCFiniteTimeAction> reverse() const override;
    // reverse() as an interval action (every interval action's reverse is one).
    Ref<CCActionInterval> reverseInterval() const;

    // For the grid effects of the engine extras: only the effects with an amplitude replace them;
    // here both throw "IntervalAction (Amplitude)".
    virtual void setAmplitudeRate(float rate);
    virtual float getAmplitudeRate() const;

  protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// Runs one action, then the other.
class CCSequence : public CCActionInterval {
  public:
    // Folds from the left; the list ends at the first none. A list of one answers that action,
    // a list starting with none answers none.
    static Ref<CCFiniteTimeAction> actions(std::initializer_list<CCFiniteTimeAction*> list);
    static Ref<CCFiniteTimeAction> actionsWithArray(const CCArray* array);
    static Ref<CCSequence> actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    CCSequence(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    ~CCSequence() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void stop() override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

    CCFiniteTimeAction* first() const { return actions_[0].get(); }
    CCFiniteTimeAction* second() const { return actions_[1].get(); }

  private:
    Ref<CCFiniteTimeAction> actions_[2];
    float split_ = 0;
    int last_ = -1;
};

// Runs one action a fixed number of times.
class CCRepeat : public CCActionInterval {
  public:
    static Ref<CCRepeat> actionWithAction(CCFiniteTimeAction* action, unsigned times);
    CCRepeat(CCFiniteTimeAction* action, unsigned times);
    ~CCRepeat() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Ref<CCFiniteTimeAction> reverse() const override;

    CCFiniteTimeAction* innerAction() const { return innerAction_.get(); }
    void setInnerAction(CCFiniteTimeAction* action);

  private:
    unsigned times_;
    unsigned total_ = 0;
    Ref<CCFiniteTimeAction> innerAction_;
};

// Runs two actions side by side; the shorter one is padded with a delay to the common duration.
class CCSpawn : public CCActionInterval {
  public:
    static Ref<CCFiniteTimeAction> actions(std::initializer_list<CCFiniteTimeAction*> list);
    static Ref<CCFiniteTimeAction> actionsWithArray(const CCArray* array);
    static Ref<CCSpawn> actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    CCSpawn(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    ~CCSpawn() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void stop() override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    Ref<CCFiniteTimeAction> one_;
    Ref<CCFiniteTimeAction> two_;
};

// Plays an action backwards.
class CCReverseTime : public CCActionInterval {
  public:
    static Ref<CCReverseTime> actionWithAction(CCFiniteTimeAction* action);
    explicit CCReverseTime(CCFiniteTimeAction* action);
    ~CCReverseTime() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void stop() override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;
    // Forwarded to the wrapped action, so that a reversed effect keeps its amplitude.
    void setAmplitudeRate(float rate) override;
    float getAmplitudeRate() const override;

  private:
    Ref<CCFiniteTimeAction> other_;
};

// Does nothing for its duration: the delay of a delayed callback.
class CCDelayTime : public CCActionInterval {
  public:
    static Ref<CCDelayTime> actionWithDuration(float duration);
    using CCActionInterval::CCActionInterval;

    Ref<Object> copy() const override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};
