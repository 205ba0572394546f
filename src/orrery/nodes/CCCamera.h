#pragma once
// A node's camera: an eye, a centre and an up vector. At rest (not dirty) it changes nothing;
// once moved, `locate` multiplies the current GL model-view matrix by its look-at matrix.
#include "foundation/objects/Ref.h"

#include <string>

class CCCamera : public Object {
  public:
    static Ref<CCCamera> camera();
    // The rest position: eye at (0, 0, getZEye()), centre at the origin, up (0, 1, 0).
    CCCamera();

    // The eye's rest distance: the single-precision machine epsilon.
    static float getZEye();

    std::string description() const override;

    void restore();
    void locate();

    void setEye(float x, float y, float z);
    void setCenter(float x, float y, float z);
    void setUp(float x, float y, float z);
    void eye(float* x, float* y, float* z) const;
    void center(float* x, float* y, float* z) const;
    void up(float* x, float* y, float* z) const;

    bool dirty() const { return dirty_; }
    void setDirty(bool dirty) { dirty_ = dirty; }

  private:
    float eyeX_, eyeY_, eyeZ_;
    float centerX_, centerY_, centerZ_;
    float upX_, upY_, upZ_;
    bool dirty_ = false;
};
