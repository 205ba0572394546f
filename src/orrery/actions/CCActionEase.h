/*
 * Declares wrappers that bend the progress of one interval action. An ease is itself an interval
 * action, so it can be nested in sequences, repeats and other eases. The concrete classes come
 * from three macros, for eases with a rate, with a period and with no parameter, and each of those
 * classes supplies its own curve in update. Making another ease of the same class goes through the
 * virtual hooks makeLike, makeWithRate and makeWithPeriod, so shared base code need not know the
 * concrete type.
 */
#pragma once
// Ease actions wrap one interval action and pass it a reshaped progress f(t) instead of t. All
// arithmetic is single precision, with the single-precision powf, exp2f, sinf and cosf.
#include "orrery/actions/CCActionInterval.h"

class CCActionEase : public CCActionInterval {
  public:
    static Ref<CCActionEase> actionWithAction(CCActionInterval* action);
    // Accepts interval actions only, so an instant such as CCShow cannot be wrapped directly. Put
    // it in a CCSequence first, since a sequence is itself an interval.
    explicit CCActionEase(CCActionInterval* action);
    ~CCActionEase() override;

    Ref<Object> copy() const override;
    // CCActionInterval resets just its own timer here, so a wrapper needs its own override to
    // bring the inner action into the run.
    void startWithTarget(Object* target) override;
    void stop() override;
    // Elastic and back curves leave the range 0 to 1 for part of the run, so an inner action must
    // accept progress below 0 and above 1.
    void update(float t) override;
    // An override is required because CCActionInterval::reverse ends in an assertion failure.
    Ref<CCFiniteTimeAction> reverse() const override;

    CCActionInterval* innerAction() const { return other_.get(); }

  protected:
    // A new ease of this class around `action` with this ease's parameter.
    virtual Ref<CCActionEase> makeLike(CCActionInterval* action) const;
    // Takes a plain function pointer whose return type is exactly Ref<CCActionEase>. The
    // actionWithAction of a derived ease returns another Ref type and does not convert, so it
    // needs a small wrapper function. The pointer has no room for a rate or a period.
    Ref<CCActionEase> aroundReversedInner(Ref<CCActionEase> (*make)(CCActionInterval*)) const;

    // Owning reference, which keeps the pointer from innerAction usable while the ease lives and
    // holds this action.
    Ref<CCActionInterval> other_;
};

// An ease with an exponent.
class CCEaseRateAction : public CCActionEase {
  public:
    static Ref<CCEaseRateAction> actionWithAction(CCActionInterval* action, float rate);
    CCEaseRateAction(CCActionInterval* action, float rate);
    // Same class around the inner reverse, with rate 1 / rate.
    Ref<CCFiniteTimeAction> reverse() const override;
    float rate() const { return rate_; }
    // The value is stored as given. Keep it away from zero, because reverse needs 1 / rate: a rate
    // of 2 reverses with 0.5.
    void setRate(float rate) { rate_ = rate; }

  protected:
    Ref<CCActionEase> makeLike(CCActionInterval* action) const override;
    // The rate is an argument rather than read from rate_, so that reverse can ask for the same
    // class with 1 / rate.
    virtual Ref<CCActionEase> makeWithRate(CCActionInterval* action, float rate) const;
    float rate_;
};

// actionWithAction is declared again in each class because a static function cannot be overridden
// and the result must have the concrete type. The final semicolon is left to the place of use.
#define CC_DECLARE_RATE_EASE(Name)                                                                           \
    class Name : public CCEaseRateAction {                                                                   \
      public:                                                                                                \
        static Ref<Name> actionWithAction(CCActionInterval* action, float rate);                             \
        using CCEaseRateAction::CCEaseRateAction;                                                            \
        void update(float t) override;                                                                       \
                                                                                                             \
      protected:                                                                                             \
        Ref<CCActionEase> makeWithRate(CCActionInterval* action, float rate) const override;                 \
    }

CC_DECLARE_RATE_EASE(CCEaseIn);
CC_DECLARE_RATE_EASE(CCEaseOut);
// Rates that are not whole numbers have no real value in the second half; the game uses whole
// numbers.
CC_DECLARE_RATE_EASE(CCEaseInOut);

// Base is a parameter so that a family can share helpers through a middle class, as the bounce
// eases do. These eases have no setting to carry over, so makeLike needs only the action.
#define CC_DECLARE_EASE(Name, Base)                                                                          \
    class Name : public Base {                                                                               \
      public:                                                                                                \
        static Ref<Name> actionWithAction(CCActionInterval* action);                                         \
        using Base::Base;                                                                                    \
        void update(float t) override;                                                                       \
        Ref<CCFiniteTimeAction> reverse() const override;                                                    \
                                                                                                             \
      protected:                                                                                             \
        Ref<CCActionEase> makeLike(CCActionInterval* action) const override;                                 \
    }

CC_DECLARE_EASE(CCEaseExponentialIn, CCActionEase);
CC_DECLARE_EASE(CCEaseExponentialOut, CCActionEase);
CC_DECLARE_EASE(CCEaseExponentialInOut, CCActionEase);
CC_DECLARE_EASE(CCEaseSineIn, CCActionEase);
CC_DECLARE_EASE(CCEaseSineOut, CCActionEase);
CC_DECLARE_EASE(CCEaseSineInOut, CCActionEase);

// An ease with an oscillation period in progress units; 0.3 by default.
class CCEaseElastic : public CCActionEase {
  public:
    static Ref<CCEaseElastic> actionWithAction(CCActionInterval* action);
    static Ref<CCEaseElastic> actionWithAction(CCActionInterval* action, float period);
    explicit CCEaseElastic(CCActionInterval* action, float period = 0.3f);
    // Asserts: each concrete elastic ease has its own.
    Ref<CCFiniteTimeAction> reverse() const override;
    float period() const { return period_; }
    void setPeriod(float period) { period_ = period; }

  protected:
    Ref<CCActionEase> makeLike(CCActionInterval* action) const override;
    // Concrete elastic eases override this hook instead of makeLike, so a new one must return its
    // own class here or it would be rebuilt as another type.
    virtual Ref<CCActionEase> makeWithPeriod(CCActionInterval* action, float period) const;
    // Running state as well as a setting, since CCEaseElasticInOut replaces a zero here during an
    // update.
    float period_;
};

#define CC_DECLARE_ELASTIC_EASE(Name)                                                                        \
    class Name : public CCEaseElastic {                                                                      \
      public:                                                                                                \
        static Ref<Name> actionWithAction(CCActionInterval* action);                                         \
        static Ref<Name> actionWithAction(CCActionInterval* action, float period);                           \
        using CCEaseElastic::CCEaseElastic;                                                                  \
        void update(float t) override;                                                                       \
        Ref<CCFiniteTimeAction> reverse() const override;                                                    \
                                                                                                             \
      protected:                                                                                             \
        Ref<CCActionEase> makeWithPeriod(CCActionInterval* action, float period) const override;             \
    }

CC_DECLARE_ELASTIC_EASE(CCEaseElasticIn);
CC_DECLARE_ELASTIC_EASE(CCEaseElasticOut);
// A zero period becomes 0.45 in the first update strictly between 0 and 1, and stays so.
CC_DECLARE_ELASTIC_EASE(CCEaseElasticInOut);

// The bounce curve shared by the bounce eases.
class CCEaseBounce : public CCActionEase {
  public:
    static Ref<CCEaseBounce> actionWithAction(CCActionInterval* action);
    using CCActionEase::CCActionEase;
    // Four parabolas of factor 7.5625 joined at 1/2.75, 2/2.75 and 2.5/2.75.
    static float bounceTime(float t);

  protected:
    Ref<CCActionEase> makeLike(CCActionInterval* action) const override;
};

// Derived from CCEaseBounce to reach bounceTime. Its factor 7.5625 is 2.75 squared, so 7.5625 * t
// * t, starting at zero, reaches 1 exactly at t = 1/2.75, the first join.
CC_DECLARE_EASE(CCEaseBounceIn, CCEaseBounce);
CC_DECLARE_EASE(CCEaseBounceOut, CCEaseBounce);
CC_DECLARE_EASE(CCEaseBounceInOut, CCEaseBounce);
CC_DECLARE_EASE(CCEaseBackIn, CCActionEase);
CC_DECLARE_EASE(CCEaseBackOut, CCActionEase);
CC_DECLARE_EASE(CCEaseBackInOut, CCActionEase);

#undef CC_DECLARE_RATE_EASE
#undef CC_DECLARE_EASE
#undef CC_DECLARE_ELASTIC_EASE
