/*
 * Watches the presented frame count from a poll source on the main run loop and ends the program
 * when the limit is reached. The end runs in a fixed order: polling stops, the caller's hook runs,
 * the screenshot is written, then the application is told to terminate. A failed screenshot is
 * remembered in succeeded_ but does not hold up the end.
 */
#include "platform/window/FrameLimit.h"

#include "foundation/events/RunLoop.h"
#include "platform/system/Application.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <cstdio>

FrameLimit::FrameLimit(Application& application, std::function<GLSurface*()> surface, unsigned frames,
                       std::string screenshot, std::string program, std::function<void()> beforeEnd)
    : application_(application), surface_(std::move(surface)), frames_(frames),
      screenshot_(std::move(screenshot)), program_(std::move(program)), beforeEnd_(std::move(beforeEnd)) {
    // With no limit poll_ stays 0, which the destructor reads as nothing to remove.
    if (frames_ > 0) poll_ = RunLoop::main()->addPollSource([this] { check(); });
}

FrameLimit::~FrameLimit() {
    if (poll_) RunLoop::main()->removePollSource(poll_);
}

void FrameLimit::check() {
    GLSurface* surface = surface_();
    // With a limit of 3, counts 0 to 2 return here and 3 or more goes on.
    if (!surface || surface->presentedFrames() < frames_) return;
    RunLoop::main()->removePollSource(poll_);
    // Cleared so that the destructor does not remove the same source twice.
    poll_ = 0;
    if (beforeEnd_) beforeEnd_();
    if (!screenshot_.empty()) {
        // The framebuffer still holds the last frame presented.
        std::string error;
        int w = surface->pixelWidth(), h = surface->pixelHeight();
        if (!Screenshot::writePNG(screenshot_, w, h, Screenshot::readRGB(w, h), &error)) {
            std::fprintf(stderr, "%s: cannot save the screenshot: %s\n", program_.c_str(), error.c_str());
            succeeded_ = false;
        }
    }
    application_.terminate();
}
