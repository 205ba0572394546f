/*
 * Runs an OpenGL ES 1.1 window on SDL. create() loads SDL, opens the window and connects text
 * input; a context must then be made current, which also loads the GL extension functions that the
 * drawing code calls. allocateColorStorage() gives the bound framebuffer object a texture to draw
 * into, and present() draws that texture into the window and swaps. pollEvents() passes SDL's
 * events to the touch tracker, the focused text field and the listener. The destructor shuts down
 * all of SDL.
 */
#define EGL_NO_X11
#include "platform/window/WindowSurface.h"

#include "platform/window/GLExtensions.h"

#include "platform/window/SDLLibrary.h"
#include "platform/window/TextInput.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace {
// Windows exist only once SDL has loaded.
const SDLLibrary& sdl() {
    // load() answers null when SDL is missing, so this may be called only after a load that
    // succeeded, which create() checks first.
    return *SDLLibrary::load();
}

void* sdlLookup(const char* name) {
    return sdl().GL_GetProcAddress(name);
}
} // namespace

std::unique_ptr<GLSurface> GLSurface::createWindow(const std::string& title, CGSize points, float scale,
                                                   std::string* error, CGSize pixels) {
    return WindowSurface::create(title, points, scale, error, pixels);
}

std::unique_ptr<WindowSurface> WindowSurface::create(const std::string& title, CGSize points, float scale,
                                                     std::string* error, CGSize pixels) {
    std::string loadError;
    if (!SDLLibrary::load(&loadError)) {
        if (error) *error = loadError;
        return nullptr;
    }
    // The mouse stands in for a finger: SDL turns it into finger events, which the window takes;
    // the mouse events themselves are ignored.
    sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl().SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
#if defined(__SANITIZE_ADDRESS__)
    // Kept loaded after SDL lets it go, so that the leak checker can name it (see below).
    dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NODELETE);
#endif
    if (sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot open a display (") + sdl().GetError() + ")";
        return nullptr;
    }
    // SDL uses these attributes when it creates the window and its contexts, so they must be set
    // before CreateWindow.
    sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    std::unique_ptr<WindowSurface> surface(new WindowSurface());
    // An explicit pixel size wins only when both sides are positive: 320 x 480 points at scale 2
    // give 640 x 960, and `pixels` of 800 x 0 changes nothing. Fractions are cut off, so 333
    // points at 1.5 give 499.
    const bool sized = pixels.width > 0 && pixels.height > 0;
    surface->pixelWidth_ = int(sized ? pixels.width : points.width * scale);
    surface->pixelHeight_ = int(sized ? pixels.height : points.height * scale);
    surface->points_ = points;
    surface->window_ =
        sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           surface->pixelWidth_, surface->pixelHeight_, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!surface->window_) {
        if (error) *error = std::string("cannot create the window (") + sdl().GetError() + ")";
        // Balances InitSubSystem here, because the destructor does nothing for a surface without a
        // window.
        sdl().QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL starts text input with the video; it runs only while a field has the focus.
    TextInput::setSwitch([](bool on) { on ? sdl().StartTextInput() : sdl().StopTextInput(); });
    return surface;
}

void WindowSurface::setScreenSaverEnabled(bool enabled) {
    // Through the loaded library: a direct call would link SDL, and all its window-system and
    // sound libraries, into every start.
    if (enabled)
        sdl().EnableScreenSaver();
    else
        sdl().DisableScreenSaver();
}

WindowSurface::~WindowSurface() {
    if (window_) {
        // The switch goes first: it calls into SDL, and a field focused later would otherwise
        // start text input after the shutdown.
        TextInput::setSwitch(nullptr);
        sdl().DestroyWindow(window_);
        // All of SDL: its session-bus connection goes only with a full quit.
        sdl().Quit();
    }
}

void WindowSurface::disableScreenSaver() {
    if (const SDLLibrary* library = SDLLibrary::load()) library->DisableScreenSaver();
}

unsigned WindowSurface::windowId() const {
    return sdl().GetWindowID(window_);
}

void* WindowSurface::createContext(void* share) {
    if (share) {
        // SDL shares objects with whichever context is current, so `share` has to be made current
        // first; a context created below then takes its place.
        sdl().GL_MakeCurrent(window_, static_cast<SDL_GLContext>(share));
        sdl().GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    }
    SDL_GLContext context = sdl().GL_CreateContext(window_);
    // The attribute is global to SDL and would make the next context share as well.
    sdl().GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (context) sdl().GL_SetSwapInterval(0); // the display link paces the frames
    return context;
}

void WindowSurface::destroyContext(void* context) {
    if (context) sdl().GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

bool WindowSurface::makeCurrent(void* context) {
    if (sdl().GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context)) != 0) return false;
    // Looking up the functions needs a current context, so it waits for the first one and is
    // skipped once they are loaded.
    if (context && !GLExtensions::isLoaded()) GLExtensions::load(sdlLookup);
    return true;
}

void* WindowSurface::procAddress(const char* name) const {
    return sdlLookup(name);
}

// Works on the framebuffer object the caller has bound and ignores `renderbuffer`. A second call
// reuses the same texture and replaces its storage.
bool WindowSurface::allocateColorStorage(GLuint renderbuffer, GLenum internalFormat) {
    // The window's own framebuffer cannot be a framebuffer object in ES 1.1: the colour goes into
    // a texture attached in place of the renderbuffer, which present() draws into the window.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    if (!colorTexture_) glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    // The default minifying filter wants mipmaps; with its single level this texture would count
    // as incomplete, and present() would draw without it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    while (glGetError() != GL_NO_ERROR) {
    }
    // ES 1.1 takes no sized format here: GL_RGB with the 5_6_5 type describes 16 bits a pixel. The
    // null data reserves memory without filling it.
    if (internalFormat == GL_RGB565_OES) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixelWidth_, pixelHeight_, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth_, pixelHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    GLExt::glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                     colorTexture_, 0);
    // Only an unsupported mix of formats counts against the texture; other incomplete states, such
    // as attachments of different sizes, pass.
    bool ok = glGetError() == GL_NO_ERROR &&
              GLExt::glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_UNSUPPORTED_OES;
    // A refused format is tried once more as RGBA8, and internalFormat changes with it so that
    // colorFormat_ records what was really allocated. RGBA8 itself is not retried, as that would
    // repeat the same calls.
    if (!ok && internalFormat != GL_RGBA8_OES) {
        internalFormat = GL_RGBA8_OES;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth_, pixelHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        GLExt::glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                         colorTexture_, 0);
        ok = glGetError() == GL_NO_ERROR;
    }
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    if (ok) colorFormat_ = internalFormat;
    return ok;
}

// `framebuffer` is only the object to bind again afterwards; the picture comes from colorTexture_,
// so allocateColorStorage() must have succeeded first.
bool WindowSurface::present(GLuint framebuffer) {
    // Draws the frame's texture over the whole window, leaving every piece of state the engine
    // relies on as it was.
    GLint viewport[4], matrixMode, texture, arrayBuffer, envMode;
    GLfloat color[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    glGetFloatv(GL_CURRENT_COLOR, color);
    const GLenum caps[] = {GL_BLEND, GL_DEPTH_TEST, GL_TEXTURE_2D, GL_SCISSOR_TEST, GL_ALPHA_TEST};
    GLboolean capOn[5];
    for (int i = 0; i < 5; ++i)
        capOn[i] = glIsEnabled(caps[i]);
    const GLenum arrays[] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};
    GLboolean arrayOn[3];
    for (int i = 0; i < 3; ++i)
        arrayOn[i] = glIsEnabled(arrays[i]);

    // Object 0 is the window. Leaving the frame's object also matters because colorTexture_ must
    // not be read while it is being drawn into.
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glViewport(0, 0, pixelWidth_, pixelHeight_);
    // With both matrices at identity, the corners from -1 to 1 below are clip coordinates and
    // cover the whole viewport.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor4f(1, 1, 1, 1);
    // With a buffer bound, the two pointers below would be taken as offsets into it instead of
    // addresses.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    static const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // The texture's first row is the frame's bottom row, as in the window.
    static const GLfloat texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    sdl().GL_SwapWindow(window_);

    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    // Each pop must run under the mode of its push, so the saved mode returns only after both.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GLenum(matrixMode));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    for (int i = 0; i < 5; ++i)
        capOn[i] ? glEnable(caps[i]) : glDisable(caps[i]);
    for (int i = 0; i < 3; ++i)
        arrayOn[i] ? glEnableClientState(arrays[i]) : glDisableClientState(arrays[i]);
    glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
    glColor4f(color[0], color[1], color[2], color[3]);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
    ++presentedFrames_;
    return true;
}

void WindowSurface::handleWindowEvent(int event) {
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (listener_) listener_->surfaceFocusChanged(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The lift of a finger may not be reported once the focus is gone, so touches end here,
        // before the listener hears of it. Ticks are milliseconds, on the clock that stamps the
        // events.
        touches_.cancelAll(sdl().GetTicks() / 1000.0);
        if (listener_) listener_->surfaceFocusChanged(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimized_) {
            minimized_ = true;
            if (listener_) listener_->surfaceMinimizedChanged(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // SDL can report a window both restored and shown; the flag lets only a real change
        // through to the listener.
        if (minimized_) {
            minimized_ = false;
            if (listener_) listener_->surfaceMinimizedChanged(false);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (listener_) listener_->surfaceCloseRequested();
        break;
    default:
        break;
    }
}

void WindowSurface::pollEvents() {
    SDL_Event event;
    while (sdl().PollEvent(&event)) {
        switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised to the window: scale to the view's points.
            CGPoint p{event.tfinger.x * points_.width, event.tfinger.y * points_.height};
            double t = event.tfinger.timestamp / 1000.0;
            // Finger ids are unique only within one device, so the device id is mixed in: device 1
            // with finger 3 gives 1048579.
            int64_t finger = (int64_t(event.tfinger.touchId) << 20) ^ int64_t(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                touches_.fingerDown(finger, p, t);
            else if (event.type == SDL_FINGERMOTION)
                touches_.fingerMoved(finger, p, t);
            else
                touches_.fingerUp(finger, p, t);
            break;
        }
        case SDL_TEXTINPUT:
            TextInput::typed(event.text.text);
            break;
        // Backspace and return bring no text event, so they are taken from the key itself; a held
        // key repeats, and each repeat counts.
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                TextInput::backspace();
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                TextInput::enter();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == windowId()) handleWindowEvent(event.window.event);
            break;
        case SDL_QUIT:
            // SDL also sends this after the last window's close event, so one click may ask the
            // listener twice.
            if (listener_) listener_->surfaceCloseRequested();
            break;
        default:
            break; // mouse events duplicate the fingers
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL opens for the session bus, keeps an allocation past its own shutdown: a
// leak report about it says nothing about this program.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this hook by name and drops leaks whose stack passes through a matching
    // module.
    return "leak:libdbus-1.so\n";
}
#endif
