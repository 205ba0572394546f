#pragma once
// The frame is drawn into a framebuffer that keeps its pixels from one frame to the next, so a
// frame need only draw again where it differs from the last one. The director visits the scene
// twice: the first visit records every draw (a hash of what it would write and the window box it
// can touch) without drawing anything; the second draws for real with the scissor on the box where
// this frame's records and the last frame's differ, and is left out when they are the same.
//
// Every draw of the engine and the game goes through ccDrawArrays, ccDrawElements and ccClear,
// which draw at once outside the recording visit. A draw the recorder cannot see through (vertices
// in a buffer object, a perspective behind the eye, a draw into another framebuffer) makes the
// frame draw whole. Textures are known by name and by the version of their pixels: whatever
// writes a texture's pixels calls ccTextureContentChanged.
#include <GLES/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// A box of window pixels, [x0, x1) x [y0, y1).
struct CCDamageBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    void unite(const CCDamageBox& other);
    bool operator==(const CCDamageBox& o) const = default;
};

class CCFrameDamage {
  public:
    // One recorded draw or clear.
    struct Record {
        std::uint64_t hash = 0;
        CCDamageBox box;
        bool operator==(const Record& o) const = default;
    };

    static CCFrameDamage& shared();
    static bool recording() { return recording_; }

    // Partial frames are on unless PELLO_FULL_REDRAW=1 is in the environment (a check of the
    // pictures: every frame drawn whole).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Whether this frame is recorded. After a frame that changed nearly everywhere (the run's
    // scrolling course, a particle system the recorder cannot read) the next frames are drawn
    // whole without a recording, as a recording would only say so again at its own cost; two
    // frames of each kUnrecordedAfterBusy + 2 are recorded to find out when the picture calms
    // down. A frame left unrecorded calls drawnWithoutRecording().
    bool shouldRecord();
    void drawnWithoutRecording();
    static constexpr int kUnrecordedAfterBusy = 14;

    // The recording visit: `frame` is the window's framebuffer size in pixels.
    void beginRecording(int frameWidth, int frameHeight);
    // Ends it and answers the boxes to draw (at most kMostBoxes; they may overlap): none when
    // nothing changed, the whole frame alone when the last frame is unknown or a draw could not be
    // seen through.
    const std::vector<CCDamageBox>& endRecording();
    static constexpr std::size_t kMostBoxes = 4;
    // The next frame draws whole (a new size, a framebuffer whose pixels were lost, a test).
    void invalidate() { lastValid_ = false; }

    // The box the drawing visit is limited to (empty when the whole frame is drawn). Code that
    // narrows the scissor itself keeps within it (CCScissorScope).
    const CCDamageBox& drawingBox() const { return drawingBox_; }
    void setDrawingBox(const CCDamageBox& box) { drawingBox_ = box; }

    // The last frame's records (tests, the damage log).
    const std::vector<Record>& lastRecords() const { return last_; }
    // The share of the frame drawn by each frame since the counters were last reset.
    long framesDrawnWhole() const { return framesWhole_; }
    long framesDrawnInPart() const { return framesPart_; }
    long framesLeftOut() const { return framesSkipped_; }
    void resetCounters() { framesWhole_ = framesPart_ = framesSkipped_ = 0; }
    // The share of the window's pixels the last frame drew (1 when partial frames are off).
    double lastDrawnShare() const { return enabled_ ? lastDrawnShare_ : 1.0; }

    // Called by the draw wrappers during the recording visit.
    void recordArrays(GLenum mode, GLint first, GLsizei count);
    void recordElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
    void recordClear(GLbitfield mask);

    static void textureContentChanged(GLuint name);
    static std::uint64_t textureVersion(GLuint name);

    // Back to the first frame's state (tests).
    static void resetProcessStateForTesting();

  private:
    CCFrameDamage();
    void recordDraw(GLenum mode, GLint lowest, GLint highest, const void* indices, GLsizei count,
                    GLenum type);
    void seeThroughFailed(const char* why) {
        whole_ = true;
        whyWhole_ = why;
    }
    void logDamage() const;
    // Adds a changed record's box to the frame's boxes, joining it to a box nearby.
    void addDamage(const CCDamageBox& box);

    static bool recording_;
    bool enabled_ = true;
    bool logging_ = false;
    bool lastValid_ = false;
    bool whole_ = false;
    int unrecordedLeft_ = 0;
    const char* whyWhole_ = "";
    int frameWidth_ = 0, frameHeight_ = 0;
    GLint frameBuffer_ = 0;
    CCDamageBox drawingBox_;
    std::vector<CCDamageBox> boxes_;
    std::vector<Record> current_, last_;
    long framesWhole_ = 0, framesPart_ = 0, framesSkipped_ = 0;
    double lastDrawnShare_ = 1.0;
};

// The draw calls every drawing site uses: recorded during the recording visit, drawn otherwise.
inline void ccDrawArrays(GLenum mode, GLint first, GLsizei count) {
    if (CCFrameDamage::recording())
        CCFrameDamage::shared().recordArrays(mode, first, count);
    else
        glDrawArrays(mode, first, count);
}
inline void ccDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (CCFrameDamage::recording())
        CCFrameDamage::shared().recordElements(mode, count, type, indices);
    else
        glDrawElements(mode, count, type, indices);
}
inline void ccClear(GLbitfield mask) {
    if (CCFrameDamage::recording())
        CCFrameDamage::shared().recordClear(mask);
    else
        glClear(mask);
}
inline void ccTextureContentChanged(GLuint name) {
    CCFrameDamage::textureContentChanged(name);
}

// Narrows the scissor to a box of window pixels within whatever scissor is already on (the frame's
// redrawn box, an enclosing clip), and puts the enclosing one back when it ends.
class CCScissorScope {
  public:
    CCScissorScope(GLint x, GLint y, GLsizei width, GLsizei height);
    ~CCScissorScope();
    CCScissorScope(const CCScissorScope&) = delete;
    CCScissorScope& operator=(const CCScissorScope&) = delete;

  private:
    GLboolean wasOn_ = GL_FALSE;
    GLint previous_[4] = {0, 0, 0, 0};
};
