/*
 * Shows one track of the tuning values by registering it with the run as a game object. Set-up
 * takes the track from the caller; each later change of the values swaps it for the one found
 * under the stored name.
 */
#include "game/gameplay/world/picking/AnimationTrackPickingObject.h"
#include "game/gameplay/world/picking/AnimationTrackPickingObjectEntity.h"

#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"

namespace pello {

Ref<AnimationTrackPickingObject> AnimationTrackPickingObject::pickingObjectWithTrack(AnimationTrack* track,
                                                                                     ChildLayer* layer) {
    Ref<AnimationTrackPickingObject> made = makeAutoreleased<AnimationTrackPickingObject>();
    made->initWithTrack(track, layer);
    return made;
}

AnimationTrackPickingObject::~AnimationTrackPickingObject() {
    // The observer's callback captures a bare this, so it is taken out before the object goes.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void AnimationTrackPickingObject::initWithTrack(AnimationTrack* track, ChildLayer* layer) {
    initInLayer(layer);
    track_ = track;
    CGSize size = CGSizeMake(kWidth, kHeight);
    setContentSize(size);
    backupSize_ = size;
    calcRectFromSize(size);
    if (track_) {
        track_->setDimensions(size);
        if (RunWorld* run = RunWorld::current()) run->registerGameObject(track_);
    }
    NotificationCenter::defaultCenter()->addObserver(this, events::DefaultVariablesChanged,
                                                     [this](const Notification&) { valuesChanged(); });
}

void AnimationTrackPickingObject::valuesChanged() {
    RunWorld* run = RunWorld::current();
    // The old track leaves the run before the look-up below overwrites the pointer to it.
    if (run && track_) run->unregisterGameObject(track_);
    track_ = GlobalVariables::sharedGlobalVariables()->trackForSlot(trackName_);
    // When no track has that name, nothing is registered and the display stays empty until a later
    // change finds one.
    if (!track_) return;
    track_->setDimensions(contentSize());
    // The track found may be a different object, so it gets this display's size and position
    // before the run takes it.
    track_->setPosition(position());
    if (run) run->registerGameObject(track_);
}

void AnimationTrackPickingObject::saveToLayersDictionary(Dictionary* layers) const {
    AnimationTrackPickingObjectEntity::saveTrack(this, layers);
}

} // namespace pello
