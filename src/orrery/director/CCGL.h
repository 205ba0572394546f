#pragma once
// What the engine needs around OpenGL ES 1.1: the GL headers, the extension entry points, the GL
// error report after set-up steps, and the matrix helpers of the projection and the node
// transform (the OpenGL Utility library's perspective and look-at, which ES does not have).
#include "foundation/Geometry.h"
#include "orrery/director/CCFrameDamage.h"
#include "platform/window/GLExtensions.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

// Prints "OpenGL error 0x%04X in %s\n" for a pending GL error, naming the operation; otherwise
// nothing. Answers the error (GL_NO_ERROR when none).
GLenum ccGLCheckError(const char* operation);

// Multiplies the current matrix by a perspective frustum: field of view `fovy` degrees vertically.
void ccPerspective(GLfloat fovy, GLfloat aspect, GLfloat zNear, GLfloat zFar);
// The same frustum as a column-major matrix (what ccPerspective multiplies by).
void ccPerspectiveMatrix(GLfloat fovy, GLfloat aspect, GLfloat zNear, GLfloat zFar, GLfloat out[16]);

// Multiplies the current matrix by the viewing transform from `eye` towards `center` with `up`.
void ccLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
              float upY, float upZ);
// The same transform as a column-major matrix, the eye translation included.
void ccLookAtMatrix(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
                    float upX, float upY, float upZ, GLfloat out[16]);

// A 2D affine transform as a GL column-major 4 x 4 matrix.
void ccAffineToGLMatrix(const CGAffineTransform& t, GLfloat m[16]);
// And back (the 2D part of a GL matrix).
CGAffineTransform ccGLToAffineMatrix(const GLfloat m[16]);
