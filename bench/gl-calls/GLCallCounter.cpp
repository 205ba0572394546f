// A preloaded library that counts the OpenGL ES 1.1 calls a program makes, by kind, and prints
// the counts per frame when the program ends (to standard error, or to $GL_CALLS_OUT). A frame
// begins at every glClear of the colour buffer, which the director makes once at the top of each
// frame it draws whole; with $GL_CALLS_FRAME_END=flush a frame ends at each glFlush instead, which
// the headless surface makes once a frame when it presents (a frame drawn in part or left out
// clears only part of the colour buffer or none of it). Only frames from $GL_CALLS_FIRST_FRAME (default 0) to
// $GL_CALLS_LAST_FRAME (default: all) are counted, so that a screen at rest can be measured without the
// frames that led to it. With $GL_CALLS_PER_FRAME set, each frame's counts are also written to that file, one
// line a frame: "FRAME DRAWS TEXTURE_BINDS STATE_CHANGES MATRIX_CALLS". Built and used by
// scripts/bench-gl-calls and scripts/measure-menus; not part of the game.
#include <GLES/gl.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace {
enum Kind { Draw, TextureBind, BufferBind, Upload, State, Matrix, Pointer, Query, Other, KindCount };
const char* const kKindNames[KindCount] = {"draw calls",     "texture binds", "buffer binds",
                                           "uploads",        "state changes", "matrix calls",
                                           "array pointers", "queries",       "other"};

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atol(text) : fallback;
}

struct Counter {
    std::atomic<unsigned long> kinds[KindCount]{};
    unsigned long frameKinds[KindCount]{}; // the frame being drawn (under the mutex)
    FILE* perFrame = nullptr;
    std::atomic<unsigned long> frames{0};
    const bool endsAtFlush = [] {
        const char* mode = std::getenv("GL_CALLS_FRAME_END");
        return mode && std::string(mode) == "flush";
    }();
    std::atomic<long> frame{endsAtFlush ? 0 : -1}; // the frame being drawn, from 0
    const long first = environmentNumber("GL_CALLS_FIRST_FRAME", 0);
    const long last = environmentNumber("GL_CALLS_LAST_FRAME", -1);
    bool counting() const {
        const long now = frame.load();
        return now >= first && (last < 0 || now <= last);
    }
    std::mutex mutex; // texture-loading threads draw into shared contexts too
    std::map<std::string, unsigned long> byName;
    Counter() {
        const char* path = std::getenv("GL_CALLS_PER_FRAME");
        if (path && *path) perFrame = std::fopen(path, "w");
    }
    // Under the mutex.
    void endFrame() {
        if (perFrame && frame >= 0)
            std::fprintf(perFrame, "%ld %lu %lu %lu %lu\n", frame.load(), frameKinds[Draw],
                         frameKinds[TextureBind], frameKinds[State], frameKinds[Matrix]);
        for (unsigned long& each : frameKinds)
            each = 0;
    }
    ~Counter() {
        std::lock_guard<std::mutex> lock(mutex);
        // After the last flush nothing of a frame is left.
        if (!endsAtFlush) endFrame();
        if (perFrame) std::fclose(perFrame);
        const char* path = std::getenv("GL_CALLS_OUT");
        FILE* out = path && *path ? std::fopen(path, "w") : stderr;
        if (!out) return;
        const double perFrame = frames ? 1.0 / double(frames) : 0;
        std::fprintf(out, "gl-calls frames %lu\n", frames.load());
        for (int k = 0; k < KindCount; ++k)
            std::fprintf(out, "gl-calls %s per frame %.2f\n", kKindNames[k], double(kinds[k]) * perFrame);
        for (const auto& [name, count] : byName)
            std::fprintf(out, "gl-call %s per frame %.2f\n", name.c_str(), double(count) * perFrame);
        if (out != stderr) std::fclose(out);
    }
};
Counter counter;

void count(Kind kind, const char* name) {
    std::lock_guard<std::mutex> lock(counter.mutex);
    ++counter.frameKinds[kind];
    if (!counter.counting()) return;
    ++counter.kinds[kind];
    ++counter.byName[name];
}

template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

#define PASS(kind, name, params, args)                                                                       \
    extern "C" void name params {                                                                            \
        static auto real = next<void(*) params>(#name);                                                      \
        count(kind, #name);                                                                                  \
        real args;                                                                                           \
    }

extern "C" void glClear(GLbitfield mask) {
    static auto real = next<void (*)(GLbitfield)>("glClear");
    if ((mask & GL_COLOR_BUFFER_BIT) && !counter.endsAtFlush) {
        std::lock_guard<std::mutex> lock(counter.mutex);
        counter.endFrame();
        ++counter.frame;
        if (counter.counting()) ++counter.frames;
    }
    count(State, "glClear");
    real(mask);
}

extern "C" void glFlush() {
    static auto real = next<void (*)()>("glFlush");
    count(Query, "glFlush");
    if (counter.endsAtFlush) {
        std::lock_guard<std::mutex> lock(counter.mutex);
        if (counter.counting()) ++counter.frames;
        counter.endFrame();
        ++counter.frame;
    }
    real();
}

PASS(Draw, glDrawArrays, (GLenum m, GLint f, GLsizei c), (m, f, c))
PASS(Draw, glDrawElements, (GLenum m, GLsizei c, GLenum t, const void* i), (m, c, t, i))
PASS(TextureBind, glBindTexture, (GLenum t, GLuint n), (t, n))
PASS(BufferBind, glBindBuffer, (GLenum t, GLuint n), (t, n))
PASS(Upload, glBufferData, (GLenum t, GLsizeiptr s, const void* d, GLenum u), (t, s, d, u))
PASS(Upload, glBufferSubData, (GLenum t, GLintptr o, GLsizeiptr s, const void* d), (t, o, s, d))
PASS(Upload, glTexImage2D,
     (GLenum t, GLint l, GLint i, GLsizei w, GLsizei h, GLint b, GLenum f, GLenum y, const void* p),
     (t, l, i, w, h, b, f, y, p))
PASS(Upload, glTexSubImage2D,
     (GLenum t, GLint l, GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum e, const void* p),
     (t, l, x, y, w, h, f, e, p))
PASS(State, glEnable, (GLenum c), (c))
PASS(State, glDisable, (GLenum c), (c))
PASS(State, glEnableClientState, (GLenum c), (c))
PASS(State, glDisableClientState, (GLenum c), (c))
PASS(State, glBlendFunc, (GLenum s, GLenum d), (s, d))
PASS(State, glTexParameteri, (GLenum t, GLenum p, GLint v), (t, p, v))
PASS(State, glTexEnvi, (GLenum t, GLenum p, GLint v), (t, p, v))
PASS(State, glTexEnvf, (GLenum t, GLenum p, GLfloat v), (t, p, v))
PASS(State, glColor4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
PASS(State, glColor4ub, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), (r, g, b, a))
PASS(State, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
PASS(State, glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
PASS(State, glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
PASS(State, glPointSize, (GLfloat s), (s))
PASS(State, glLineWidth, (GLfloat w), (w))
PASS(State, glPixelStorei, (GLenum p, GLint v), (p, v))
PASS(Matrix, glPushMatrix, (), ())
PASS(Matrix, glPopMatrix, (), ())
PASS(Matrix, glLoadIdentity, (), ())
PASS(Matrix, glMatrixMode, (GLenum m), (m))
PASS(Matrix, glMultMatrixf, (const GLfloat* m), (m))
PASS(Matrix, glLoadMatrixf, (const GLfloat* m), (m))
PASS(Matrix, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
PASS(Matrix, glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z))
PASS(Matrix, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
PASS(Matrix, glOrthof, (GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f), (l, r, b, t, n, f))
PASS(Pointer, glVertexPointer, (GLint s, GLenum t, GLsizei d, const void* p), (s, t, d, p))
PASS(Pointer, glColorPointer, (GLint s, GLenum t, GLsizei d, const void* p), (s, t, d, p))
PASS(Pointer, glTexCoordPointer, (GLint s, GLenum t, GLsizei d, const void* p), (s, t, d, p))
PASS(Query, glFinish, (), ())
PASS(Query, glGetIntegerv, (GLenum p, GLint* v), (p, v))
PASS(Query, glGetFloatv, (GLenum p, GLfloat* v), (p, v))

extern "C" GLenum glGetError() {
    static auto real = next<GLenum (*)()>("glGetError");
    count(Query, "glGetError");
    return real();
}
