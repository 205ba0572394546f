/*
 * Holds an eye, a centre and an up vector and multiplies the matching look-at transform into the
 * current GL matrix. The setters raise dirty_ and restore lowers it; while it is down, locate
 * leaves the matrix alone. locate does not lower it, so a moved camera is applied on every call
 * until restored.
 */
#include "orrery/extras/CCCamera.h"

#include <GLES/gl.h>

#include <cfloat>
#include <cmath>

Ref<CCCamera> CCCamera::camera() {
    return makeAutoreleased<CCCamera>();
}

CCCamera::CCCamera() {
    restore();
}

float CCCamera::getZEye() {
    return FLT_EPSILON;
}

void CCCamera::restore() {
    eyeX_ = eyeY_ = 0;
    eyeZ_ = getZEye();
    centerX_ = centerY_ = centerZ_ = 0;
    upX_ = 0;
    upY_ = 1;
    upZ_ = 0;
    dirty_ = false;
}

void CCCamera::locate() {
    if (!dirty_) return;
    // The look-at matrix: the view's side, up and back axes as rows, then the eye moved to the
    // origin.
    float fx = centerX_ - eyeX_, fy = centerY_ - eyeY_, fz = centerZ_ - eyeZ_;
    float length = sqrtf(fx * fx + fy * fy + fz * fz);
    if (length > 0) fx /= length, fy /= length, fz /= length;
    float sx = fy * upZ_ - fz * upY_, sy = fz * upX_ - fx * upZ_, sz = fx * upY_ - fy * upX_;
    length = sqrtf(sx * sx + sy * sy + sz * sz);
    if (length > 0) sx /= length, sy /= length, sz /= length;
    float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
    // GL reads the array by columns, so each group of four holds one component of side, up and
    // back. An eye at (0, 0, 1), centre 0 and up (0, 1, 0) give side (1, 0, 0) and back (0, 0, 1):
    // the identity.
    GLfloat m[16] = {sx, ux, -fx, 0, sy, uy, -fy, 0, sz, uz, -fz, 0, 0, 0, 0, 1};
    glMultMatrixf(m);
    glTranslatef(-eyeX_, -eyeY_, -eyeZ_);
}

void CCCamera::setEye(float x, float y, float z) {
    eyeX_ = x, eyeY_ = y, eyeZ_ = z;
    dirty_ = true;
}

void CCCamera::setCenter(float x, float y, float z) {
    centerX_ = x, centerY_ = y, centerZ_ = z;
    dirty_ = true;
}

void CCCamera::setUp(float x, float y, float z) {
    upX_ = x, upY_ = y, upZ_ = z;
    dirty_ = true;
}

void CCCamera::eye(float* x, float* y, float* z) const {
    *x = eyeX_, *y = eyeY_, *z = eyeZ_;
}
void CCCamera::center(float* x, float* y, float* z) const {
    *x = centerX_, *y = centerY_, *z = centerZ_;
}
void CCCamera::up(float* x, float* y, float* z) const {
    *x = upX_, *y = upY_, *z = upZ_;
}
