#pragma once
// A desktop window with an OpenGL ES 1.1 context (SDL; SDL makes every ES 1.x context through
// EGL). The engine draws into a framebuffer object whose colour buffer is a texture; presenting
// draws that texture into the window and swaps, so a frame stays readable after it was shown,
// exactly as in a headless run.
#include "platform/window/GLSurface.h"

struct SDL_Window;

class WindowSurface : public GLSurface {
  public:
    ~WindowSurface() override;
    // Nothing, with `error` set, when SDL has no display or the window or context fails.
    // `pixels`, when not zero, is the window's size in place of points times scale.
    static std::unique_ptr<WindowSurface> create(const std::string& title, CGSize points, float scale,
                                                 std::string* error, CGSize pixels = {});

    bool isHeadless() const override { return false; }
    void* createContext(void* share) override;
    void destroyContext(void* context) override;
    bool makeCurrent(void* context) override;
    void* procAddress(const char* name) const override;
    bool allocateColorStorage(GLuint renderbuffer, GLenum internalFormat) override;
    bool present(GLuint framebuffer) override;
    void pollEvents() override;
    void setScreenSaverEnabled(bool enabled) override;

    SDL_Window* window() const { return window_; }
    // Keeps the display from dimming or locking while the program runs.
    static void disableScreenSaver();
    unsigned windowId() const;

  private:
    WindowSurface() = default;
    void handleWindowEvent(int event);

    SDL_Window* window_ = nullptr;
    GLuint colorTexture_ = 0;
    bool minimized_ = false;
};
