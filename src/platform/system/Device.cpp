/*
 * Holds a constant table of device profiles and one changeable copy for the run; setting the
 * current device overwrites that copy and leaves the table and the default alone.
 */
#include "platform/system/Device.h"

namespace {
const std::vector<DeviceProfile> kProfiles = {
    {"phone", "iPhone2,1", "iPhone", {320, 480}, 1.0f, "6.0"},
    {"phone-retina", "iPhone3,1", "iPhone", {320, 480}, 2.0f, "6.0"},
    {"phone-tall", "iPhone5,1", "iPhone", {320, 568}, 2.0f, "6.0"},
    {"tablet", "iPad1,1", "iPad", {768, 1024}, 1.0f, "6.0"},
    {"tablet-retina", "iPad3,1", "iPad", {768, 1024}, 2.0f, "6.0"},
};
// A position counted from 0, so 3 is "tablet"; a row inserted above it would change the default.
constexpr std::size_t kDefaultIndex = 3;

DeviceProfile& currentProfile() {
    // current() hands out a reference to this one object, so its holders see a later setCurrent().
    static DeviceProfile profile = kProfiles[kDefaultIndex];
    return profile;
}
} // namespace

const std::vector<DeviceProfile>& Device::profiles() {
    return kProfiles;
}

std::optional<DeviceProfile> Device::profileNamed(const std::string& name) {
    for (const DeviceProfile& p : kProfiles)
        if (p.name == name) return p;
    return std::nullopt;
}

const DeviceProfile& Device::defaultProfile() {
    return kProfiles[kDefaultIndex];
}

const DeviceProfile& Device::current() {
    return currentProfile();
}

void Device::setCurrent(const DeviceProfile& profile) {
    currentProfile() = profile;
}
