#pragma once
// An off-screen GL surface: an ES 1.1 context on EGL's surfaceless Mesa platform, drawing only
// into framebuffer objects.
#include "platform/window/GLSurface.h"

class HeadlessSurface : public GLSurface {
  public:
    HeadlessSurface(int pixelWidth, int pixelHeight, CGSize points);
    ~HeadlessSurface() override;
    // Whether an ES 1.1 context can be made on this machine; sets `error` when not.
    static bool available(std::string* error);

    bool isHeadless() const override { return true; }
    void* createContext(void* share) override;
    void destroyContext(void* context) override;
    bool makeCurrent(void* context) override;
    void* procAddress(const char* name) const override;
    bool allocateColorStorage(GLuint renderbuffer, GLenum internalFormat) override;
    bool present(GLuint framebuffer) override;

  private:
    void* frameInFlight_ = nullptr; // the previous frame's fence (EGLSyncKHR)
};
