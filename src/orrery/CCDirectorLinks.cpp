// The engine classes named here are built beside the director; each link is compiled in when its
// class is part of the engine, so the director builds and runs before all of them exist.
#include "orrery/CCDirectorLinks.h"

#include "foundation/Ref.h"
#include "orrery/CCActionManager.h"
#include "orrery/CCNode.h"
#include "orrery/CCScheduler.h"
#include "orrery/EAGLView.h"

#include <type_traits>

#if __has_include("orrery/CCTouchDispatcher.h")
#include "orrery/CCTouchDispatcher.h"
#define PELLO_HAS_TOUCH_DISPATCHER 1
#endif
#if __has_include("orrery/CCLabelAtlas.h") && __has_include("orrery/CCTexture2D.h")
#include "orrery/CCLabelAtlas.h"
#include "orrery/CCTexture2D.h"
#define PELLO_HAS_LABEL_ATLAS 1
#endif
#if __has_include("orrery/CCLabelBMFont.h")
#include "orrery/CCLabelBMFont.h"
#define PELLO_HAS_LABEL_BMFONT 1
#endif
#if __has_include("orrery/CCAnimationCache.h")
#include "orrery/CCAnimationCache.h"
#define PELLO_HAS_ANIMATION_CACHE 1
#endif
#if __has_include("orrery/CCSpriteFrameCache.h")
#include "orrery/CCSpriteFrameCache.h"
#define PELLO_HAS_SPRITE_FRAME_CACHE 1
#endif
#if __has_include("orrery/CCTextureCache.h")
#include "orrery/CCTextureCache.h"
#define PELLO_HAS_TEXTURE_CACHE 1
#endif

namespace {
#ifdef PELLO_HAS_TOUCH_DISPATCHER
// The test sits in a template so that the untaken branch is discarded at compile time. A
// dispatcher type that does not derive from EAGLTouchDelegate therefore still compiles and yields
// null.
template <class Dispatcher> EAGLTouchDelegate* asTouchDelegate(Dispatcher* dispatcher) {
    if constexpr (std::is_base_of_v<EAGLTouchDelegate, Dispatcher>)
        return dispatcher;
    else
        return nullptr;
}
#endif
} // namespace

// The view must not be null when the dispatcher is built in. It gets its delegate first, and only
// then is event dispatch switched on. Without the dispatcher the call does nothing.
void CCDirectorLinks::connectTouchDispatcher(EAGLView* view) {
#ifdef PELLO_HAS_TOUCH_DISPATCHER
    CCTouchDispatcher* dispatcher = CCTouchDispatcher::sharedDispatcher();
    view->setTouchDelegate(asTouchDelegate(dispatcher));
    dispatcher->setDispatchEvents(true);
#endif
}

void CCDirectorLinks::removeAllTouchDelegates() {
#ifdef PELLO_HAS_TOUCH_DISPATCHER
    CCTouchDispatcher::sharedDispatcher()->removeAllDelegates();
#endif
}

CCNode* CCDirectorLinks::makeFPSLabel() {
#ifdef PELLO_HAS_LABEL_ATLAS
    // The default alpha format is shared by the whole texture class. It is saved here and put back
    // right after the label is made, so RGBA4444 applies to this label's creation and not to later
    // textures.
    CCTextureFormat previous = CCTexture2D::defaultAlphaPixelFormat();
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    Ref<CCLabelAtlas> label = CCLabelAtlas::labelWithString("00.0", "fps_images.png", 16, 24, '.');
    CCTexture2D::setDefaultAlphaPixelFormat(previous);
    return label.get();
#else
    return nullptr;
#endif
}

// The cast is unchecked, so the node has to be a label that came from makeFPSLabel().
void CCDirectorLinks::setFPSLabelText(CCNode* label, const char* text) {
#ifdef PELLO_HAS_LABEL_ATLAS
    static_cast<CCLabelAtlas*>(label)->setString(text);
#endif
}

// The texture cache is purged last, after the font, animation and sprite frame caches. The
// scheduler and action manager need no guard because their headers are included unconditionally.
void CCDirectorLinks::purgeSharedCaches() {
#ifdef PELLO_HAS_LABEL_BMFONT
    CCLabelBMFont::purgeCachedData();
#endif
#ifdef PELLO_HAS_ANIMATION_CACHE
    CCAnimationCache::purgeSharedAnimationCache();
#endif
#ifdef PELLO_HAS_SPRITE_FRAME_CACHE
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
#endif
    CCScheduler::purgeSharedScheduler();
    CCActionManager::purgeSharedManager();
#ifdef PELLO_HAS_TEXTURE_CACHE
    CCTextureCache::purgeSharedTextureCache();
#endif
}

// The lighter counterpart of purgeSharedCaches(): it asks the texture cache to drop only unused
// textures and leaves the scheduler, action manager, animations and sprite frames alone.
void CCDirectorLinks::purgeCachedData() {
#ifdef PELLO_HAS_LABEL_BMFONT
    CCLabelBMFont::purgeCachedData();
#endif
#ifdef PELLO_HAS_TEXTURE_CACHE
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
#endif
}
