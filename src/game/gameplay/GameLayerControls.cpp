// The run's touch controls and on-screen tap areas (GameLayer, continued).
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/controls/AutoTapArea.h"
#include "game/gameplay/controls/SplitScreenGameControls.h"
#include "game/gameplay/controls/SwipeGameControls.h"
#include "game/gameplay/controls/TutorialTapArea.h"
#include "game/shell/data/Savegame.h"

#include <algorithm>

namespace pello {

namespace {
constexpr int kTapAreaZ = 1001;
}

void GameLayer::createControls() {
    // Control type 0 gives the split-screen controls and every other value gives the swipe
    // controls.
    if (Savegame::sharedSavegame()->controlType() != 0)
        setControls(SwipeGameControls::controlsWithDelegate(this).get());
    else
        setControls(SplitScreenGameControls::controlsWithDelegate(this).get());
}

void GameLayer::createTapAreas() {
    // Clearing comes before the world node test, so a second call never leaves two sets of areas
    // and a call without a world leaves none.
    clearTapAreas();
    if (!worldNode_) return;
    tapAreas_.reserve(2);
    // The tutorial's areas start hidden; its steps fade in the ones they teach.
    if (!Savegame::sharedSavegame()->showedTutorial()) {
        for (int side : {AutoTapArea::Left, AutoTapArea::Right}) {
            Ref<TutorialTapArea> area = TutorialTapArea::tutorialAreaWithParent(worldNode_, side, kTapAreaZ);
            area->hide();
            tapAreas_.push_back(area);
        }
        // Returning here keeps the plain areas from being stacked on top of the tutorial's pair.
        return;
    }
    tapAreas_.push_back(AutoTapArea::areaWithParent(worldNode_, AutoTapArea::Left, kTapAreaZ));
    tapAreas_.push_back(AutoTapArea::areaWithParent(worldNode_, AutoTapArea::Right, kTapAreaZ));
}

void GameLayer::clearTapAreas() {
    std::vector<Ref<AutoTapArea>> areas;
    // The list is emptied before an area leaves its parent. A removeTapArea call made during the
    // removal then finds an empty list and cannot disturb this loop, and the local references keep
    // the areas alive until it ends.
    areas.swap(tapAreas_);
    for (const Ref<AutoTapArea>& area : areas)
        area->removeFromParentAndCleanup(true);
}

void GameLayer::removeTapArea(AutoTapArea* area) {
    // Drops only the list's reference and leaves the node in its parent. An area that is not
    // listed changes nothing.
    std::erase_if(tapAreas_, [area](const Ref<AutoTapArea>& a) { return a.get() == area; });
}

void GameLayer::tapAreasTouchesBegan(const TouchSet& touches, UIEvent* event) {
    if (pauseSystem_ && pauseSystem_->isTimePaused()) return;
    // An index with a freshly read size survives removeTapArea being called from a handler, where
    // iterators would become invalid.
    for (std::size_t i = 0; i < tapAreas_.size(); ++i)
        tapAreas_[i]->notifyTouchesBegan(touches, event);
}

void GameLayer::tapAreasTouchesEnded(const TouchSet& touches, UIEvent* event) {
    if (pauseSystem_ && pauseSystem_->isTimePaused()) return;
    for (std::size_t i = 0; i < tapAreas_.size(); ++i)
        tapAreas_[i]->notifyTouchesEnd(touches, event);
}

void GameLayer::notifyResignActive() {
    // Unlike the touch handlers, this also runs while time is paused.
    for (std::size_t i = 0; i < tapAreas_.size(); ++i)
        tapAreas_[i]->notifyResignActive();
}

} // namespace pello
