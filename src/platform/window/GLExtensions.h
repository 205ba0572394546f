#pragma once
// OpenGL ES 1.1 extension entry points. libGLESv1_CM does not export them: they are looked up
// through the EGL/SDL proc-address call once a context is current. A non-null pointer does not
// mean the extension exists (Mesa hands out dispatch stubs for anything), so callers ask
// GLExtensions::has() with the extension's name first.
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <string>

// name, prototype type
#define PELLO_GL_EXTENSION_FUNCTIONS(X)                                                                      \
    X(glGenFramebuffersOES, PFNGLGENFRAMEBUFFERSOESPROC)                                                     \
    X(glDeleteFramebuffersOES, PFNGLDELETEFRAMEBUFFERSOESPROC)                                               \
    X(glBindFramebufferOES, PFNGLBINDFRAMEBUFFEROESPROC)                                                     \
    X(glIsFramebufferOES, PFNGLISFRAMEBUFFEROESPROC)                                                         \
    X(glCheckFramebufferStatusOES, PFNGLCHECKFRAMEBUFFERSTATUSOESPROC)                                       \
    X(glFramebufferRenderbufferOES, PFNGLFRAMEBUFFERRENDERBUFFEROESPROC)                                     \
    X(glFramebufferTexture2DOES, PFNGLFRAMEBUFFERTEXTURE2DOESPROC)                                           \
    X(glGenRenderbuffersOES, PFNGLGENRENDERBUFFERSOESPROC)                                                   \
    X(glDeleteRenderbuffersOES, PFNGLDELETERENDERBUFFERSOESPROC)                                             \
    X(glBindRenderbufferOES, PFNGLBINDRENDERBUFFEROESPROC)                                                   \
    X(glIsRenderbufferOES, PFNGLISRENDERBUFFEROESPROC)                                                       \
    X(glRenderbufferStorageOES, PFNGLRENDERBUFFERSTORAGEOESPROC)                                             \
    X(glGetRenderbufferParameterivOES, PFNGLGETRENDERBUFFERPARAMETERIVOESPROC)                               \
    X(glGenerateMipmapOES, PFNGLGENERATEMIPMAPOESPROC)                                                       \
    X(glDiscardFramebufferEXT, PFNGLDISCARDFRAMEBUFFEREXTPROC)                                               \
    X(glRenderbufferStorageMultisampleAPPLE, PFNGLRENDERBUFFERSTORAGEMULTISAMPLEAPPLEPROC)                   \
    X(glResolveMultisampleFramebufferAPPLE, PFNGLRESOLVEMULTISAMPLEFRAMEBUFFERAPPLEPROC)                     \
    X(glDrawTexiOES, PFNGLDRAWTEXIOESPROC)                                                                   \
    X(glDrawTexfOES, PFNGLDRAWTEXFOESPROC)                                                                   \
    X(glBlendFuncSeparateOES, PFNGLBLENDFUNCSEPARATEOESPROC)                                                 \
    X(glBlendEquationOES, PFNGLBLENDEQUATIONOESPROC)                                                         \
    X(glMapBufferOES, PFNGLMAPBUFFEROESPROC)                                                                 \
    X(glUnmapBufferOES, PFNGLUNMAPBUFFEROESPROC)

namespace GLExt {
#define PELLO_DECLARE_GL_EXTENSION(name, type) extern type name;
PELLO_GL_EXTENSION_FUNCTIONS(PELLO_DECLARE_GL_EXTENSION)
#undef PELLO_DECLARE_GL_EXTENSION
} // namespace GLExt

namespace GLExtensions {
using ProcAddressLookup = void* (*)(const char* name);
// Looks every entry point up with the given call (the current context's platform). Safe to call
// again; later calls refresh the pointers.
void load(ProcAddressLookup lookup);
bool isLoaded();
// Whether the current context's extension string names `extension` as a whole word.
bool has(const char* extension);
// Exact-word search in a space-separated extension list.
bool listContains(const std::string& list, const std::string& extension);
} // namespace GLExtensions
