#pragma once
// The director's calls into engine classes that live beside it (the touch dispatcher, the
// frame-rate label, the texture format, the shared caches), gathered in one place.
class CCNode;
class EAGLView;

namespace CCDirectorLinks {
// Makes the touch dispatcher the view's touch delegate and switches its dispatching on.
void connectTouchDispatcher(EAGLView* view);
void removeAllTouchDelegates();
// The frame-rate label ("00.0" over "fps_images.png"), built in RGBA4444; nothing when it cannot be made.
CCNode* makeFPSLabel();
void setFPSLabelText(CCNode* label, const char* text);
// Drops the shared caches in the order the director's end needs.
void purgeSharedCaches();
// Drops bitmap-font configurations and unused textures.
void purgeCachedData();
} // namespace CCDirectorLinks
