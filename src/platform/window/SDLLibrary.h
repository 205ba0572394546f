#pragma once
// SDL, loaded when the first window is made rather than when the program starts: a headless run
// (and the first frame of any run) needs none of SDL's window-system and sound libraries.
#include <SDL.h>

#include <string>

struct SDLLibrary {
    // The loaded library; null (with `error` set) when it cannot be loaded.
    static const SDLLibrary* load(std::string* error = nullptr);

    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_CreateWindow) CreateWindow;
    decltype(&::SDL_DestroyWindow) DestroyWindow;
    decltype(&::SDL_GetWindowID) GetWindowID;
    decltype(&::SDL_GL_SetAttribute) GL_SetAttribute;
    decltype(&::SDL_GL_CreateContext) GL_CreateContext;
    decltype(&::SDL_GL_DeleteContext) GL_DeleteContext;
    decltype(&::SDL_GL_MakeCurrent) GL_MakeCurrent;
    decltype(&::SDL_GL_SetSwapInterval) GL_SetSwapInterval;
    decltype(&::SDL_GL_SwapWindow) GL_SwapWindow;
    decltype(&::SDL_GL_GetProcAddress) GL_GetProcAddress;
    decltype(&::SDL_PollEvent) PollEvent;
    decltype(&::SDL_GetTicks) GetTicks;
    decltype(&::SDL_DisableScreenSaver) DisableScreenSaver;
    decltype(&::SDL_EnableScreenSaver) EnableScreenSaver;
    decltype(&::SDL_StartTextInput) StartTextInput;
    decltype(&::SDL_StopTextInput) StopTextInput;
};
