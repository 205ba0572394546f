/*
 * Animates a node's camera over an interval. Starting the base action records the camera's centre,
 * eye and up; the orbit then computes a new eye from the recorded centre on every update, so
 * moving the centre during the run does not shift the orbit. A target that is not a node yields no
 * camera, and the camera steps are then skipped.
 */
#include "orrery/extras/grids/CCActionCamera.h"

#include "orrery/nodes/CCCamera.h"
#include "orrery/nodes/CCNode.h"

#include <cmath>

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kEpsilon = 1.1920929e-07f;

CCCamera* cameraOf(Object* target) {
    auto* node = dynamic_cast<CCNode*>(target);
    return node ? node->camera() : nullptr;
}
} // namespace

void CCActionCamera::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCCamera* camera = cameraOf(target);
    if (!camera) return;
    camera->center(&centerXOrig_, &centerYOrig_, &centerZOrig_);
    camera->eye(&eyeXOrig_, &eyeYOrig_, &eyeZOrig_);
    camera->up(&upXOrig_, &upYOrig_, &upZOrig_);
}

Ref<CCFiniteTimeAction> CCActionCamera::reverse() const {
    return CCReverseTime::actionWithAction(const_cast<CCActionCamera*>(this)).get();
}

Ref<CCOrbitCamera> CCOrbitCamera::actionWithDuration(float duration, float radius, float deltaRadius,
                                                     float angleZ, float deltaAngleZ, float angleX,
                                                     float deltaAngleX) {
    return makeAutoreleased<CCOrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                           deltaAngleX);
}

CCOrbitCamera::CCOrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                             float angleX, float deltaAngleX)
    : CCActionCamera(duration), radius_(radius), deltaRadius_(deltaRadius), angleZ_(angleZ),
      deltaAngleZ_(deltaAngleZ), angleX_(angleX), deltaAngleX_(deltaAngleX),
      radDeltaZ_(deltaAngleZ * kDegreesToRadians), radDeltaX_(deltaAngleX * kDegreesToRadians) {}

Ref<Object> CCOrbitCamera::copy() const {
    return makeRef<CCOrbitCamera>(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_,
                                  deltaAngleX_);
}

void CCOrbitCamera::startWithTarget(Object* target) {
    CCActionCamera::startWithTarget(target);
    radZ_ = angleZ_ * kDegreesToRadians;
    radX_ = angleX_ * kDegreesToRadians;
}

void CCOrbitCamera::update(float t) {
    CCCamera* camera = cameraOf(target_);
    if (!camera) return;
    // The angle za leans away from the z axis and xa turns about it. With radius 1, start angles
    // of 0 and a deltaAngleZ of 90 as the only delta, the eye goes from (0, 0, zEye) off the
    // centre at t = 0 to (zEye, 0, 0) at t = 1.
    float r = (radius_ + deltaRadius_ * t) * CCCamera::getZEye();
    float za = radZ_ + radDeltaZ_ * t;
    float xa = radX_ + radDeltaX_ * t;
    float i = std::sin(za) * std::cos(xa) * r + centerXOrig_;
    float j = std::sin(za) * std::sin(xa) * r + centerYOrig_;
    float k = std::cos(za) * r + centerZOrig_;
    camera->setEye(i, j, k);
}

void CCOrbitCamera::sphericalRadius(float* radius, float* zenith, float* azimuth) const {
    CCCamera* camera = cameraOf(target_);
    // Without a camera the outputs stay unwritten, so callers need to initialise them.
    if (!camera) return;
    float ex, ey, ez, cx, cy, cz;
    camera->eye(&ex, &ey, &ez);
    camera->center(&cx, &cy, &cz);
    float x = ex - cx, y = ey - cy, z = ez - cz;
    float r = std::sqrt(x * x + y * y + z * z);
    float s = std::sqrt(x * x + y * y);
    // On the z axis s is 0, and the substitute makes y / s come out as 0 rather than NaN. asin
    // covers only -90 to 90 degrees, so a negative x is mirrored about 90: x = -1, y = 1 gives 180
    // - 45 = 135 degrees.
    if (s == 0.0f) s = kEpsilon;
    if (r == 0.0f) r = kEpsilon;
    *zenith = std::acos(z / r);
    *azimuth = x < 0 ? 3.1415927f - std::asin(y / s) : std::asin(y / s);
    *radius = r / CCCamera::getZEye();
}
