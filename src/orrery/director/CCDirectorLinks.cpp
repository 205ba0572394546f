// The director's calls into the engine classes built beside it, kept in one place so that the
// director's own files need none of their headers.
#include "orrery/director/CCDirectorLinks.h"

#include "foundation/Log.h"
#include "foundation/objects/Ref.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelAtlas.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"
#include "orrery/touch/CCTouchDispatcher.h"

void CCDirectorLinks::connectTouchDispatcher(EAGLView* view) {
    CCTouchDispatcher* dispatcher = CCTouchDispatcher::sharedDispatcher();
    view->setTouchDelegate(dispatcher);
    dispatcher->setDispatchEvents(true);
}

void CCDirectorLinks::removeAllTouchDelegates() {
    CCTouchDispatcher::sharedDispatcher()->removeAllDelegates();
}

CCNode* CCDirectorLinks::makeFPSLabel() {
    CCTextureFormat previous = CCTexture2D::defaultAlphaPixelFormat();
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    Ref<CCLabelAtlas> label = CCLabelAtlas::labelWithString("00.0", "fps_images.png", 16, 24, '.');
    CCTexture2D::setDefaultAlphaPixelFormat(previous);
    return label.get();
}

void CCDirectorLinks::setFPSLabelText(CCNode* label, const char* text) {
    static_cast<CCLabelAtlas*>(label)->setString(text);
}

void CCDirectorLinks::purgeSharedCaches() {
    CCLabelBMFont::purgeCachedData();
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCScheduler::purgeSharedScheduler();
    CCActionManager::purgeSharedManager();
    // A loading thread must not outlive the program's end while it still reads a file; the
    // pictures in hand are given up, as nobody will see them.
    CCTextureCache::stopLoadingThreads();
    if (!CCTextureCache::waitForLoadingThreads(5))
        logLine(LogLevel::Warning, "TextureCache: a picture is still loading at the end");
    CCTextureCache::purgeSharedTextureCache();
}

void CCDirectorLinks::purgeCachedData() {
    CCLabelBMFont::purgeCachedData();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}
