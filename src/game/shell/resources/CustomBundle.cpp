/*
 * Works out the device suffix and places it in file names, ahead of the extension, before they go
 * to the shared resource search.
 */
#include "game/shell/resources/CustomBundle.h"

#include "foundation/Text.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"

namespace pello {

std::string CustomBundle::deviceSuffix() {
    bool retina = Utils::isRetinaDisplay();
    if (Utils::isIPad()) return retina ? "@2x~ipad" : "-ipad";
    return retina ? "@2x" : "";
}

std::string CustomBundle::processResourceName(const std::string& name) const {
    if (Text::hasSuffix(name, customSufix_)) return name;
    return name + customSufix_;
}

std::string CustomBundle::processResourceName(const std::string& name, const std::string& type) const {
    return name + customSufix_ + "." + type;
}

std::string CustomBundle::sharedResourcePath(const std::string& fileName) const {
    // The extension is the part after the last dot of the last path component.
    std::size_t slash = fileName.find_last_of('/');
    std::size_t dot = fileName.find_last_of('.');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::string stem = hasExtension ? fileName.substr(0, dot) : fileName;
    std::string extension = hasExtension ? fileName.substr(dot) : "";
    return Utils::sharedResourcePath(processResourceName(stem) + extension);
}

} // namespace pello
