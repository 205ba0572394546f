/*
 * Reads the limits and extensions of the current GL context once, in the constructor, and keeps
 * them as plain values. The extension string must be stored before the support flags are worked
 * out, because checkForGLExtension searches that stored string.
 */
#include "orrery/director/CCConfiguration.h"

#include "orrery/director/CCGL.h"
#include "platform/system/Device.h"

#include <cstdlib>

namespace {
// A function-local static, built on first use, so it does not depend on the order in which other
// statics are initialised.
std::string& extensionString() {
    static std::string text;
    return text;
}
} // namespace

const std::string& CCConfiguration::glExtensions() {
    return extensionString();
}

uint32_t CCConfiguration::packOSVersion(const std::string& version) {
    static const uint32_t weights[] = {0x1000000, 0x10000, 0x100, 0x1};
    uint32_t packed = 0;
    std::size_t start = 0;
    // With <=, an empty string or one ending in a dot still gives a last, empty component, which
    // strtoul reads as 0. Each component must stay below 256 to keep to its own byte.
    for (int i = 0; start <= version.size(); ++i) {
        std::size_t end = version.find('.', start);
        if (end == std::string::npos) end = version.size();
        if (i < 4)
            packed +=
                uint32_t(std::strtoul(version.substr(start, end - start).c_str(), nullptr, 10)) * weights[i];
        start = end + 1;
    }
    return packed;
}

CCConfiguration::CCConfiguration() {
    OSVersion_ = packOSVersion(Device::current().systemVersion);
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString can return null, from which a std::string must not be assigned.
    extensionString() = text ? text : "";
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &maxModelviewStackDepth_);
    // Asked only where the multisample extension exists: elsewhere the query is itself a GL error.
    if (OSVersion_ >= 0x04000000 && checkForGLExtension("GL_APPLE_framebuffer_multisample"))
        glGetIntegerv(GL_MAX_SAMPLES_APPLE, &maxSamplesAllowed_);
    supportsPVRTC_ = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
    supportsNPOT_ = checkForGLExtension("GL_APPLE_texture_2D_limited_npot");
    supportsBGRA8888_ = checkForGLExtension("GL_IMG_texture_format_BGRA8888") ||
                        checkForGLExtension("GL_APPLE_texture_format_BGRA8888") ||
                        checkForGLExtension("GL_EXT_texture_format_BGRA8888"); // Mesa's name for it
    supportsDiscardFramebuffer_ = checkForGLExtension("GL_EXT_discard_framebuffer");
    ccGLCheckError("-[CCConfiguration init]");
}

bool CCConfiguration::checkForGLExtension(const std::string& name) const {
    return GLExtensions::listContains(extensionString(), name);
}
