/*
 * Stores the three look-at vectors and a flag that says whether they have been set. Each setter
 * raises the flag, restore() clears it, and locate() touches the GL matrix just while it is up.
 */
#include "orrery/nodes/CCCamera.h"

#include "orrery/director/CCGL.h"

#include <cstdio>

#include <cfloat>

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
    // A tiny distance instead of zero: with the eye exactly on the centre there would be no
    // viewing direction.
    eyeZ_ = getZEye();
    centerX_ = centerY_ = centerZ_ = 0;
    upX_ = 0;
    upY_ = 1;
    upZ_ = 0;
    dirty_ = false;
}

// Multiplies into whichever matrix is current, so the caller selects the matrix mode and any pivot
// first.
void CCCamera::locate() {
    if (dirty_) ccLookAt(eyeX_, eyeY_, eyeZ_, centerX_, centerY_, centerZ_, upX_, upY_, upZ_);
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

std::string CCCamera::description() const {
    char text[160];
    // The cast keeps the low 32 bits of the address, and snprintf cuts off text that would overrun
    // the buffer.
    std::snprintf(text, sizeof text, "<CCCamera = %08X | center = (%.2f,%.2f,%.2f)>",
                  unsigned(reinterpret_cast<uintptr_t>(this)), centerX_, centerY_, centerZ_);
    return text;
}
