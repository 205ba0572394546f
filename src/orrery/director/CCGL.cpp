/*
 * Builds the matrices for the projection, the camera and 2D node transforms, and reports OpenGL
 * errors. The matrix functions fill column-major arrays: the element at a column and row is
 * m[column * 4 + row], with the translation in m[12] to m[14]. ccPerspective and ccLookAt multiply
 * the current GL matrix instead, so the caller selects the matrix mode first.
 */
#include "orrery/director/CCGL.h"

#include "foundation/Log.h"

#include <cmath>

GLenum ccGLCheckError(const char* operation) {
    // glGetError clears the flag it returns, so the value is kept for both the log and the caller.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        logRaw(LogLevel::Error, "OpenGL error 0x%04X in %s\n", unsigned(error), operation);
    return error;
}

void ccPerspectiveMatrix(GLfloat fovy, GLfloat aspect, GLfloat zNear, GLfloat zFar, GLfloat m[16]) {
    // Half of fovy in radians is fovy * pi / 360. With fovy 90 the tangent is 1, so ymax equals
    // zNear and m[5] becomes 1. zNear and zFar must differ, or the depth terms divide by zero.
    GLfloat ymax = zNear * std::tan(fovy * float(M_PI) / 360.0f);
    GLfloat ymin = -ymax;
    GLfloat xmin = ymin * aspect;
    GLfloat xmax = ymax * aspect;
    // glFrustum(xmin, xmax, ymin, ymax, zNear, zFar)
    for (int i = 0; i < 16; ++i)
        m[i] = 0;
    m[0] = 2 * zNear / (xmax - xmin);
    m[5] = 2 * zNear / (ymax - ymin);
    m[8] = (xmax + xmin) / (xmax - xmin);
    m[9] = (ymax + ymin) / (ymax - ymin);
    m[10] = -(zFar + zNear) / (zFar - zNear);
    m[11] = -1;
    m[14] = -2 * zFar * zNear / (zFar - zNear);
}

void ccPerspective(GLfloat fovy, GLfloat aspect, GLfloat zNear, GLfloat zFar) {
    GLfloat ymax = zNear * std::tan(fovy * float(M_PI) / 360.0f);
    glFrustumf(-ymax * aspect, ymax * aspect, -ymax, ymax, zNear, zFar);
}

namespace {
void normalize(float v[3]) {
    float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A vector of length 0 stays as it is.
    if (length == 0) return;
    v[0] /= length;
    v[1] /= length;
    v[2] /= length;
}
void cross(const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
} // namespace

void ccLookAtMatrix(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
                    float upX, float upY, float upZ, GLfloat m[16]) {
    // Points from the centre back to the eye, since a GL camera looks along negative z. An up
    // vector parallel to it makes x and y zero, which flattens the scene.
    float z[3] = {eyeX - centerX, eyeY - centerY, eyeZ - centerZ};
    normalize(z);
    float up[3] = {upX, upY, upZ};
    float x[3], y[3];
    cross(up, z, x);
    normalize(x);
    cross(z, x, y);
    normalize(y);
    // Rows x, y, z; column-major storage.
    m[0] = x[0], m[4] = x[1], m[8] = x[2];
    m[1] = y[0], m[5] = y[1], m[9] = y[2];
    m[2] = z[0], m[6] = z[1], m[10] = z[2];
    m[3] = m[7] = m[11] = 0;
    m[15] = 1;
    // Then the translation by -eye, applied first.
    m[12] = -(m[0] * eyeX + m[4] * eyeY + m[8] * eyeZ);
    m[13] = -(m[1] * eyeX + m[5] * eyeY + m[9] * eyeZ);
    m[14] = -(m[2] * eyeX + m[6] * eyeY + m[10] * eyeZ);
}

void ccLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
              float upY, float upZ) {
    GLfloat m[16];
    ccLookAtMatrix(eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ, m);
    glMultMatrixf(m);
}

void ccAffineToGLMatrix(const CGAffineTransform& t, GLfloat m[16]) {
    for (int i = 0; i < 16; ++i)
        m[i] = 0;
    m[0] = t.a;
    m[1] = t.b;
    m[4] = t.c;
    m[5] = t.d;
    m[12] = t.tx;
    m[13] = t.ty;
    // Leaves z unchanged, as the 2D transform has no say in it.
    m[10] = 1;
    m[15] = 1;
}

CGAffineTransform ccGLToAffineMatrix(const GLfloat m[16]) {
    return {m[0], m[1], m[4], m[5], m[12], m[13]};
}
