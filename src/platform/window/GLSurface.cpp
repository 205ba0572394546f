/*
 * Chooses between an off-screen surface and a window for a program, and turns a failure into a
 * message for the user. Both branches collect their reason in a local string, which is copied out
 * only when no surface was made and the caller passed somewhere to put it.
 */
#include "platform/window/GLSurface.h"

#include <cstdlib>

std::unique_ptr<GLSurface> GLSurface::createForProgram(const std::string& title, const DeviceProfile& device,
                                                       bool headless, std::string* error,
                                                       CGSize framePixels) {
    std::string why;
    std::unique_ptr<GLSurface> surface;
    // Both sides must be positive: 100 by 0 counts as no override, and the device's own size is
    // used.
    const bool smallFrame = framePixels.width > 0 && framePixels.height > 0;
    if (headless) {
        CGSize pixels = smallFrame ? framePixels : device.landscapeSizeInPixels();
        // The points stay the device's even for a smaller frame, so layout does not depend on the
        // override.
        surface = createHeadless(int(pixels.width), int(pixels.height), device.landscapeSizeInPoints(), &why);
        if (!surface) why = "cannot draw off-screen: " + why;
    } else {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as missing; either display variable with a value
        // is enough to try a window.
        if ((!display || !*display) && (!wayland || !*wayland)) {
            why =
                "no display to open a window on (DISPLAY is not set); run with --headless to draw off-screen";
        } else {
            surface = createWindow(title, device.landscapeSizeInPoints(), device.scale, &why,
                                   smallFrame ? framePixels : CGSize{});
            if (!surface) why += "; run with --headless to draw off-screen";
        }
    }
    if (!surface && error) *error = why;
    return surface;
}
