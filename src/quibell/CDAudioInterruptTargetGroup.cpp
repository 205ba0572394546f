/*
 * Keeps one mute and one enabled state for a set of children: add pushes both into a newcomer, and
 * the setters forward only a real change, so a child switched on its own stays different until the
 * group's value next flips.
 */
#include "quibell/CDAudioInterruptTargetGroup.h"

#include <algorithm>

void CDAudioInterruptTargetGroup::add(Object* object, CDAudioInterruptProtocol* target) {
    if (!object || !target) return;
    target->setMute(mute_);
    target->setEnabled(enabled_);
    children_.push_back({Ref<Object>(object), target});
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(const Object* interruptTarget) {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [interruptTarget](const Child& child) {
                                       return child.object.get() == interruptTarget;
                                   }),
                    children_.end());
}

void CDAudioInterruptTargetGroup::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    // Loops over a copy whose Refs keep the children alive, so a child's setter may add or remove
    // targets.
    for (const Child& child : std::vector<Child>(children_))
        child.target->setMute(mute);
}

void CDAudioInterruptTargetGroup::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    for (const Child& child : std::vector<Child>(children_))
        child.target->setEnabled(enabled);
}
