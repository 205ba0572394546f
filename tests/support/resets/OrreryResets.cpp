// The engine's singletons and process-wide settings, put back after every test (see
// support/TestReset.h). The director goes first: ending it leaves its scene and drops what the
// scene held; the caches go after it.
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCFrameDamage.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/menus/CCMenuItemFont.h"
#include "orrery/overlay/OverlayHost.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {
// Declares one TestReset for each engine singleton or group of settings, all in the Orrery layer,
// each pairing a name with a function that puts that state back. Objects of one file are
// constructed from top to bottom, so they register in the order written; a new one has to be
// placed with that in mind. Users come before what they use: the director before the caches, the
// overlay before the touch dispatcher. Singletons are purged, while plain static settings are
// written back to their defaults.
const TestReset director(TestResetLayer::Orrery, "CCDirector", [] {
    // A test that made no director leaves here, so that the accessor is not asked for one only to
    // end it.
    if (!CCDirector::hasSharedDirector()) return;
    // Ending needs the instance, so it comes before the purge.
    CCDirector::sharedDirector()->end();
    CCDirector::purgeSharedDirector();
});
// The overlay's panels and touch handler, before the dispatcher goes.
const TestReset overlayHost(TestResetLayer::Orrery, "OverlayHost", [] { OverlayHost::purgeShared(); });
const TestReset touchDispatcher(TestResetLayer::Orrery, "CCTouchDispatcher",
                                [] { CCTouchDispatcher::purgeSharedDispatcher(); });
const TestReset actionManager(TestResetLayer::Orrery, "CCActionManager",
                              [] { CCActionManager::purgeSharedManager(); });
const TestReset scheduler(TestResetLayer::Orrery, "CCScheduler", [] { CCScheduler::purgeSharedScheduler(); });
const TestReset fontConfigurations(TestResetLayer::Orrery, "CCBMFontConfiguration",
                                   [] { CCLabelBMFont::purgeCachedData(); });
const TestReset animationCache(TestResetLayer::Orrery, "CCAnimationCache",
                               [] { CCAnimationCache::purgeSharedAnimationCache(); });
const TestReset spriteFrameCache(TestResetLayer::Orrery, "CCSpriteFrameCache",
                                 [] { CCSpriteFrameCache::purgeSharedSpriteFrameCache(); });
// A picture still loading would hand its texture to the next test's cache.
const TestReset textureCache(TestResetLayer::Orrery, "CCTextureCache", [] {
    // The failure is not fatal: it marks the test as failed and control goes on, so the cache is
    // purged even when the wait gives up.
    if (!CCTextureCache::waitForLoadingThreads(10))
        ADD_FAILURE() << "a picture was still loading after the test";
    CCTextureCache::purgeSharedTextureCache();
});
const TestReset configuration(TestResetLayer::Orrery, "CCConfiguration",
                              [] { CCConfiguration::purgeSharedConfiguration(); });
// These defaults belong to the class and not to an instance, so no purge would undo them; both are
// written back by hand.
const TestReset textureDefaults(TestResetLayer::Orrery, "CCTexture2D", [] {
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA8888);
    CCTexture2D::PVRImagesHavePremultipliedAlpha(false);
});
const TestReset menuItemFont(TestResetLayer::Orrery, "CCMenuItemFont",
                             [] { CCMenuItemFont::resetDefaultsForTesting(); });
const TestReset mainSurface(TestResetLayer::Orrery, "EAGLView", [] { EAGLView::setMainSurface(nullptr); });
// Kept apart from the director's own reset, whose early return would skip it when a test changed
// this state without making a director.
const TestReset contentScale(TestResetLayer::Orrery, "CCDirectorIOS",
                             [] { CCDirectorIOS::resetProcessStateForTesting(); });
const TestReset frameDamage(TestResetLayer::Orrery, "CCFrameDamage",
                            [] { CCFrameDamage::resetProcessStateForTesting(); });
} // namespace
