#pragma once
// The engine's plain value types, shared by every engine class and by the game: colours, vertices,
// texture coordinates, the interleaved quad layouts that go to GL as they are, blend pairs,
// the texture pixel-format numbers and the device orientations.
#include <GLES/gl.h>

#include <cstdint>

// The tag of a node or action that has none.
inline constexpr int kCCInvalidTag = -1;

struct ccColor3B {
    GLubyte r = 0, g = 0, b = 0;
    bool operator==(const ccColor3B&) const = default;
};
inline constexpr ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) {
    return {r, g, b};
}
// The colour scaled by an opacity, for textures whose alpha is premultiplied into their colour.
inline constexpr ccColor3B ccc3Premultiplied(ccColor3B c, GLubyte opacity) {
    return {GLubyte(c.r * opacity / 255), GLubyte(c.g * opacity / 255), GLubyte(c.b * opacity / 255)};
}
inline constexpr ccColor3B ccWHITE{255, 255, 255};
inline constexpr ccColor3B ccYELLOW{255, 255, 0};
inline constexpr ccColor3B ccBLUE{0, 0, 255};
inline constexpr ccColor3B ccGREEN{0, 255, 0};
inline constexpr ccColor3B ccRED{255, 0, 0};
inline constexpr ccColor3B ccMAGENTA{255, 0, 255};
inline constexpr ccColor3B ccBLACK{0, 0, 0};
inline constexpr ccColor3B ccORANGE{255, 127, 0};
inline constexpr ccColor3B ccGRAY{166, 166, 166};

struct ccColor4B {
    GLubyte r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4B&) const = default;
};
inline constexpr ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte o) {
    return {r, g, b, o};
}

struct ccColor4F {
    GLfloat r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4F&) const = default;
};
inline constexpr ccColor4F ccc4FFromccc3B(ccColor3B c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f};
}
inline constexpr ccColor4F ccc4FFromccc4B(ccColor4B c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

struct ccVertex2F {
    GLfloat x = 0, y = 0;
    bool operator==(const ccVertex2F&) const = default;
};
struct ccVertex3F {
    GLfloat x = 0, y = 0, z = 0;
    bool operator==(const ccVertex3F&) const = default;
};
inline constexpr ccVertex2F vertex2(float x, float y) {
    return {x, y};
}
inline constexpr ccVertex3F vertex3(float x, float y, float z) {
    return {x, y, z};
}

struct ccTex2F {
    GLfloat u = 0, v = 0;
    bool operator==(const ccTex2F&) const = default;
};
inline constexpr ccTex2F tex2(float u, float v) {
    return {u, v};
}

struct ccPointSprite {
    ccVertex2F pos;
    ccColor4B color;
    GLfloat size = 0;
};

struct ccQuad2 {
    ccVertex2F tl, tr, bl, br;
};
// Corners in the order bl, br, tl, tr: one tile of a tiled grid.
struct ccQuad3 {
    ccVertex3F bl, br, tl, tr;
};

struct ccGridSize {
    int32_t x = 0, y = 0;
    bool operator==(const ccGridSize&) const = default;
};
inline constexpr ccGridSize ccg(int32_t x, int32_t y) {
    return {x, y};
}

// One interleaved 2D vertex, 20 bytes: position, colour, texture coordinate.
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
struct ccV2F_C4B_T2F_Quad {
    ccV2F_C4B_T2F bl, br, tl, tr;
};

// One interleaved 3D vertex, 24 bytes: position, colour, texture coordinate.
struct ccV3F_C4B_T2F {
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
// The quad of every sprite and texture atlas, 96 bytes, corners top left, bottom left, top right,
// bottom right. It is the GL vertex buffer layout, so the field order is binding.
struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F tl, bl, tr, br;
};

static_assert(sizeof(ccV2F_C4B_T2F) == 20);
static_assert(sizeof(ccV3F_C4B_T2F) == 24);
static_assert(sizeof(ccV3F_C4B_T2F_Quad) == 96);
static_assert(sizeof(ccQuad3) == 48);

// Source and destination GL blend factors.
struct ccBlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const ccBlendFunc&) const = default;
};
// The pair for premultiplied alpha, in which the director leaves the state between nodes.
inline constexpr GLenum CC_BLEND_SRC = GL_ONE;
inline constexpr GLenum CC_BLEND_DST = GL_ONE_MINUS_SRC_ALPHA;

// Minification filter, magnification filter, horizontal and vertical wrap.
struct ccTexParams {
    GLuint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
};

// Texture pixel formats; the numbers are stored in files and settings.
enum class CCTextureFormat : int32_t {
    RGBA8888 = 1,
    RGB565 = 2,
    A8 = 3,
    I8 = 4,
    AI88 = 5,
    RGBA4444 = 6,
    RGB5A1 = 7,
    PVRTC4 = 8,
    PVRTC2 = 9,
};

// The platform's device-orientation numbers. A plain int: the director keeps any value it is given
// (an unknown one is logged and makes the conversions answer zero).
using CCDeviceOrientation = int;
inline constexpr CCDeviceOrientation kCCDeviceOrientationPortrait = 1;
inline constexpr CCDeviceOrientation kCCDeviceOrientationPortraitUpsideDown = 2;
inline constexpr CCDeviceOrientation kCCDeviceOrientationLandscapeLeft = 3;
inline constexpr CCDeviceOrientation kCCDeviceOrientationLandscapeRight = 4;
