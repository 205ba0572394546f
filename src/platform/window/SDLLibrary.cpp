/*
 * Opens the SDL shared library once and fills a table of its functions, so that callers reach SDL
 * through pointers. The first load() runs the opening and the lookups inside state(); later calls
 * get the remembered result, a failure included, so a failed load is not tried again. The handle
 * is never closed here, which keeps the pointers valid until the program ends.
 */
#include "platform/window/SDLLibrary.h"

#include <dlfcn.h>

namespace {
struct Loaded {
    SDLLibrary library{};
    bool ok = false;
    std::string error;
};

template <class F> bool bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

Loaded& state() {
    static Loaded loaded = [] {
        Loaded l;
        // RTLD_NOW resolves the library's own symbols here, so an unusable library fails at this
        // call rather than in the middle of a later one.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!handle) {
            const char* why = dlerror();
            l.error = std::string("SDL cannot be loaded (") + (why ? why : "unknown") + ")";
            return l;
        }
        SDLLibrary& s = l.library;
        // The chain stops at the first name not found and leaves the later pointers null; load()
        // hands out the table only when `ok` is true, so callers never meet a partly filled one.
        l.ok = bind(handle, "SDL_SetHint", s.SetHint) && bind(handle, "SDL_GetError", s.GetError) &&
               bind(handle, "SDL_InitSubSystem", s.InitSubSystem) &&
               bind(handle, "SDL_QuitSubSystem", s.QuitSubSystem) && bind(handle, "SDL_Quit", s.Quit) &&
               bind(handle, "SDL_CreateWindow", s.CreateWindow) &&
               bind(handle, "SDL_DestroyWindow", s.DestroyWindow) &&
               bind(handle, "SDL_GetWindowID", s.GetWindowID) &&
               bind(handle, "SDL_GL_SetAttribute", s.GL_SetAttribute) &&
               bind(handle, "SDL_GL_CreateContext", s.GL_CreateContext) &&
               bind(handle, "SDL_GL_DeleteContext", s.GL_DeleteContext) &&
               bind(handle, "SDL_GL_MakeCurrent", s.GL_MakeCurrent) &&
               bind(handle, "SDL_GL_SetSwapInterval", s.GL_SetSwapInterval) &&
               bind(handle, "SDL_GL_SwapWindow", s.GL_SwapWindow) &&
               bind(handle, "SDL_GL_GetProcAddress", s.GL_GetProcAddress) &&
               bind(handle, "SDL_PollEvent", s.PollEvent) && bind(handle, "SDL_GetTicks", s.GetTicks) &&
               bind(handle, "SDL_DisableScreenSaver", s.DisableScreenSaver) &&
               bind(handle, "SDL_EnableScreenSaver", s.EnableScreenSaver) &&
               bind(handle, "SDL_StartTextInput", s.StartTextInput) &&
               bind(handle, "SDL_StopTextInput", s.StopTextInput);
        if (!l.ok) l.error = "SDL lacks an operation the window needs";
        return l;
    }();
    return loaded;
}
} // namespace

const SDLLibrary* SDLLibrary::load(std::string* error) {
    Loaded& l = state();
    if (!l.ok && error) *error = l.error;
    return l.ok ? &l.library : nullptr;
}
