#pragma once
// Interval actions that move the target node's camera. `CCOrbitCamera` carries the eye over a
// sphere about the camera's centre; the flip transitions turn scenes with it.
#include "orrery/actions/CCActionInterval.h"

class CCActionCamera : public CCActionInterval {
  public:
    using CCActionInterval::CCActionInterval;
    // Records the target camera's centre, eye and up (creating the camera if need be).
    void startWithTarget(Object* target) override;
    // The same action with time running from 1 to 0.
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    float centerXOrig_ = 0, centerYOrig_ = 0, centerZOrig_ = 0;
    float eyeXOrig_ = 0, eyeYOrig_ = 0, eyeZOrig_ = 0;
    float upXOrig_ = 0, upYOrig_ = 0, upZOrig_ = 0;
};

class CCOrbitCamera : public CCActionCamera {
  public:
    // Angles in degrees; the radius is counted in units of CCCamera::getZEye().
    static Ref<CCOrbitCamera> actionWithDuration(float duration, float radius, float deltaRadius,
                                                 float angleZ, float deltaAngleZ, float angleX,
                                                 float deltaAngleX);
    CCOrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                  float angleX, float deltaAngleX);

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    // The target camera's eye about its centre: radius in getZEye units, angles in radians.
    void sphericalRadius(float* radius, float* zenith, float* azimuth) const;

  private:
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
    float radZ_ = 0, radDeltaZ_, radX_ = 0, radDeltaX_;
};
