#pragma once
// Gives file names the suffix of the device class before the resource search: "-ipad" on a
// single-density tablet, "@2x~ipad" on a double-density one, "@2x" on a double-density phone,
// nothing on a single-density phone.
#include "foundation/objects/Object.h"

#include <string>

namespace pello {

class CustomBundle : public Object {
  public:
    explicit CustomBundle(std::string suffix) : customSufix_(std::move(suffix)) {} // initWithCustomSufix:

    // The suffix for this device (from Utils::isIPad and Utils::isRetinaDisplay).
    static std::string deviceSuffix();

    const std::string& customSufix() const { return customSufix_; }
    void setCustomSufix(const std::string& suffix) { customSufix_ = suffix; }

    // A name without extension: unchanged when it already ends with the suffix, else suffixed.
    std::string processResourceName(const std::string& name) const;
    // name + suffix + "." + type, with no check for an existing suffix.
    std::string processResourceName(const std::string& name, const std::string& type) const;
    // The resource search of the file name with the suffix inserted before its extension. No
    // fallback to the name without suffix: the image kinds do their own.
    std::string sharedResourcePath(const std::string& fileName) const;

  private:
    std::string customSufix_;
};

} // namespace pello
