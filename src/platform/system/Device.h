#pragma once
// The device the desktop program stands in for: the --device choice. The game reads the machine
// identifier, the model, the main screen's bounds (in points, portrait, as the phone reports them)
// and its scale from here; the window is the landscape screen.
#include "foundation/Geometry.h"

#include <optional>
#include <string>
#include <vector>

struct DeviceProfile {
    std::string name;          // the --device name
    std::string machine;       // kernel machine identifier ("iPad1,1")
    std::string model;         // device model ("iPad", "iPhone")
    CGSize screenBounds;       // portrait, points
    float scale = 1.0f;        // pixels per point
    std::string systemVersion; // the platform's system version string

    // The window: the screen in landscape, in points and in pixels.
    CGSize landscapeSizeInPoints() const { return {screenBounds.height, screenBounds.width}; }
    CGSize landscapeSizeInPixels() const { return {screenBounds.height * scale, screenBounds.width * scale}; }
};

class Device {
  public:
    // phone, phone-retina, phone-tall, tablet, tablet-retina.
    static const std::vector<DeviceProfile>& profiles();
    static std::optional<DeviceProfile> profileNamed(const std::string& name);
    // The default: a single-density tablet.
    static const DeviceProfile& defaultProfile();

    // The device of this run (the default until set).
    static const DeviceProfile& current();
    static void setCurrent(const DeviceProfile& profile);
};
