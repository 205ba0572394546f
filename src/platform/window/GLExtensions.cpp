/*
 * Defines the extension pointers and fills them from one macro list, so a function added to that
 * list is both defined and loaded here. The pointers are shared by the whole process, not kept per
 * context.
 */
#include "platform/window/GLExtensions.h"

namespace GLExt {
#define PELLO_DEFINE_GL_EXTENSION(name, type) type name = nullptr;
PELLO_GL_EXTENSION_FUNCTIONS(PELLO_DEFINE_GL_EXTENSION)
#undef PELLO_DEFINE_GL_EXTENSION
} // namespace GLExt

namespace {
// Tells that load() has run, not that each lookup found something.
bool loaded = false;
}

void GLExtensions::load(ProcAddressLookup lookup) {
#define PELLO_LOAD_GL_EXTENSION(name, type) GLExt::name = reinterpret_cast<type>(lookup(#name));
    PELLO_GL_EXTENSION_FUNCTIONS(PELLO_LOAD_GL_EXTENSION)
#undef PELLO_LOAD_GL_EXTENSION
    loaded = true;
}

bool GLExtensions::isLoaded() {
    return loaded;
}

bool GLExtensions::listContains(const std::string& list, const std::string& extension) {
    // An empty name would otherwise match the gap between two adjacent spaces.
    if (extension.empty()) return false;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        // The last word has no space after it: in "ab abc" the second word starts at 3 and ends at
        // 6, the list's size.
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, extension) == 0 && end - start == extension.size()) return true;
        start = end + 1;
    }
    return false;
}

bool GLExtensions::has(const char* extension) {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString gives null on failure, which counts as not having the extension.
    return text && listContains(text, extension);
}
