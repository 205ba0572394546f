/*
 * Pairs a surface's raw context handle with a counted object and tracks which one is current on
 * each thread.
 */
#include "platform/window/GLContext.h"

namespace {
thread_local GLContext* current = nullptr;
}

Ref<GLContext> GLContext::create(GLSurface* surface, GLContext* sharegroup) {
    if (!surface) return nullptr;
    void* handle = surface->createContext(sharegroup ? sharegroup->handle_ : nullptr);
    if (!handle) return nullptr;
    return Ref<GLContext>::adopt(new GLContext(surface, handle));
}

GLContext::~GLContext() {
    // Released first, so that `current` does not keep pointing at a destroyed object.
    if (current == this) setCurrentContext(nullptr);
    surface_->destroyContext(handle_);
}

bool GLContext::setCurrentContext(GLContext* context) {
    if (context) {
        // A refusal returns before `current` changes, so the record still names the earlier
        // context.
        if (!context->surface_->makeCurrent(context->handle_)) return false;
    } else if (current) {
        // Null carries no surface of its own, so the current context's surface does the release.
        current->surface_->makeCurrent(nullptr);
    }
    current = context;
    return true;
}

GLContext* GLContext::currentContext() {
    return current;
}
