#pragma once
// The interval actions that change how a node looks: blinking, fading and tinting. Fades and
// tints drive targets with the colour-and-opacity interface (sprites, labels, colour layers);
// other targets are left alone. Values are computed in single precision and truncated to bytes.
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/ccTypes.h"

#include <cstdint>

class CCRGBAProtocol;

class CCBlink : public CCActionInterval {
  public:
    static Ref<CCBlink> actionWithDuration(float duration, unsigned blinks);
    CCBlink(float duration, unsigned blinks);
    Ref<Object> copy() const override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    unsigned times_;
};

// The base of the fades and tints: finds the target's colour interface at start.
class CCColorAction : public CCActionInterval {
  public:
    using CCActionInterval::CCActionInterval;
    void startWithTarget(Object* target) override;

  protected:
    CCRGBAProtocol* rgba_ = nullptr; // the target's interface; not held
};

class CCFadeIn : public CCColorAction {
  public:
    static Ref<CCFadeIn> actionWithDuration(float duration);
    using CCColorAction::CCColorAction;
    Ref<Object> copy() const override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCFadeOut : public CCColorAction {
  public:
    static Ref<CCFadeOut> actionWithDuration(float duration);
    using CCColorAction::CCColorAction;
    Ref<Object> copy() const override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCFadeTo : public CCColorAction {
  public:
    static Ref<CCFadeTo> actionWithDuration(float duration, GLubyte opacity);
    CCFadeTo(float duration, GLubyte opacity);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    GLubyte toOpacity_;
    GLubyte fromOpacity_ = 0;
};

class CCTintTo : public CCColorAction {
  public:
    static Ref<CCTintTo> actionWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    CCTintTo(float duration, GLubyte red, GLubyte green, GLubyte blue);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    ccColor3B to_;
    ccColor3B from_;
};

class CCTintBy : public CCColorAction {
  public:
    static Ref<CCTintBy> actionWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen,
                                            int16_t deltaBlue);
    CCTintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    int16_t deltaR_, deltaG_, deltaB_;
    int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

// A value computed in single precision as a byte: truncated toward zero; values that an
// overshooting ease drives outside 0 to 255 are clamped.
GLubyte ccByteFromFloat(float value);
