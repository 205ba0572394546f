/*
 * Picks an off-screen surface or a window for the program and words a failure so that the user
 * knows what to try next.
 */
#include "platform/GLSurface.h"

#include <cstdlib>

std::unique_ptr<GLSurface> GLSurface::createForProgram(const std::string& title, const DeviceProfile& device,
                                                       bool headless, std::string* error) {
    std::string why;
    std::unique_ptr<GLSurface> surface;
    if (headless) {
        // The off-screen surface is sized in pixels, while the window below takes points and a
        // scale.
        CGSize pixels = device.landscapeSizeInPixels();
        surface = createHeadless(int(pixels.width), int(pixels.height), &why);
        if (!surface) why = "cannot draw off-screen: " + why;
    } else {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as unset; either display system is enough.
        if ((!display || !*display) && (!wayland || !*wayland)) {
            why =
                "no display to open a window on (DISPLAY is not set); run with --headless to draw off-screen";
        } else {
            surface = createWindow(title, device.landscapeSizeInPoints(), device.scale, &why);
            if (!surface) why += "; run with --headless to draw off-screen";
        }
    }
    // The message is written only on failure, and a null error pointer is allowed.
    if (!surface && error) *error = why;
    return surface;
}
