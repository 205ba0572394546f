/*
 * Runs grid effects on a node and shapes their strength over time. Starting a grid action either
 * installs a fresh active grid on the node or, when a reuse count is pending, carries on with the
 * one already there; the vertex and tile helpers then reach that grid through the node. The
 * amplitude wrappers drive an inner action, setting its amplitude rate before each update. The two
 * instant actions act between effects: one switches the grid off, the other raises the reuse
 * count.
 */
#include "orrery/extras/grids/CCActionGrid.h"

#include "orrery/extras/grids/CCGrid3D.h"
#include "orrery/extras/grids/CCTiledGrid3D.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/CCException.h"
#include "orrery/support/ccUtils.h"

#include <cmath>

// --- CCGridAction

Ref<Object> CCGridAction::copy() const {
    return makeRef<CCGridAction>(gridSize_, duration_);
}

CCNode* CCGridAction::targetNode() const {
    return dynamic_cast<CCNode*>(target_);
}

void CCGridAction::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    // Made before the target is checked, so a class that does not override grid() throws here even
    // without a node. On reuse this new grid is simply dropped.
    Ref<CCGridBase> newGrid = grid();
    CCNode* node = targetNode();
    if (!node) return;
    CCGridBase* current = node->grid();
    if (current && current->reuseGrid() > 0) {
        // An effect can continue on the existing grid only if that grid is active, has the same
        // size and is of the class this action works on. With a reuse pending, a 10x10 action
        // after a 15x10 one throws instead.
        if (current->active() && current->gridSize() == gridSize_ && isOwnKind(current)) {
            current->reuse();
            return;
        }
        throw CCException("GridBase", "Cannot reuse grid");
    }
    if (current && current->active()) current->setActive(false);
    node->setGrid(newGrid.get());
    if (newGrid) newGrid->setActive(true);
}

Ref<CCFiniteTimeAction> CCGridAction::reverse() const {
    return CCReverseTime::actionWithAction(const_cast<CCGridAction*>(this)).get();
}

Ref<CCGridBase> CCGridAction::grid() {
    throw CCException("GridBase", "Abstract class needs implementation");
}

bool CCGridAction::isOwnKind(const CCGridBase*) const {
    // Refuses every grid, so an action class must override this to be able to reuse one.
    return false;
}

// --- CCGrid3DAction

Ref<CCGridBase> CCGrid3DAction::grid() {
    return CCGrid3D::gridWithSize(gridSize_).get();
}

bool CCGrid3DAction::isOwnKind(const CCGridBase* grid) const {
    return isKindOf<CCGrid3D>(grid);
}

// Looked up afresh on each call, so the action follows whatever grid the node has now. The result
// is null if that grid is of another class; reads then give a zero vertex and writes are dropped.
CCGrid3D* CCGrid3DAction::targetGrid() const {
    CCNode* node = targetNode();
    return node ? dynamic_cast<CCGrid3D*>(node->grid()) : nullptr;
}

ccVertex3F CCGrid3DAction::vertex(ccGridSize pos) const {
    CCGrid3D* g = targetGrid();
    return g ? g->vertex(pos) : ccVertex3F{0, 0, 0};
}

ccVertex3F CCGrid3DAction::originalVertex(ccGridSize pos) const {
    CCGrid3D* g = targetGrid();
    return g ? g->originalVertex(pos) : ccVertex3F{0, 0, 0};
}

void CCGrid3DAction::setVertex(ccGridSize pos, ccVertex3F vertex) {
    if (CCGrid3D* g = targetGrid()) g->setVertex(pos, vertex);
}

// --- CCTiledGrid3DAction

Ref<CCGridBase> CCTiledGrid3DAction::grid() {
    return CCTiledGrid3D::gridWithSize(gridSize_).get();
}

bool CCTiledGrid3DAction::isOwnKind(const CCGridBase* grid) const {
    return isKindOf<CCTiledGrid3D>(grid);
}

CCTiledGrid3D* CCTiledGrid3DAction::targetGrid() const {
    CCNode* node = targetNode();
    return node ? dynamic_cast<CCTiledGrid3D*>(node->grid()) : nullptr;
}

ccQuad3 CCTiledGrid3DAction::tile(ccGridSize pos) const {
    CCTiledGrid3D* g = targetGrid();
    return g ? g->tile(pos) : ccQuad3{};
}

ccQuad3 CCTiledGrid3DAction::originalTile(ccGridSize pos) const {
    CCTiledGrid3D* g = targetGrid();
    return g ? g->originalTile(pos) : ccQuad3{};
}

void CCTiledGrid3DAction::setTile(ccGridSize pos, const ccQuad3& coords) {
    if (CCTiledGrid3D* g = targetGrid()) g->setTile(pos, coords);
}

// --- Amplitude wrappers

CCAmplitudeAction::CCAmplitudeAction(CCActionInterval* action, float duration)
    : CCActionInterval(duration), other_(action) {}

CCAmplitudeAction::~CCAmplitudeAction() = default;

void CCAmplitudeAction::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    if (other_) other_->startWithTarget(target);
}

void CCAmplitudeAction::update(float t) {
    if (!other_) return;
    // The rate is set first so that the inner update at t works with the amplitude for the same t,
    // not for the previous frame.
    other_->setAmplitudeRate(amplitudeAt(t));
    other_->update(t);
}

namespace {
template <class Wrapper> Ref<Wrapper> copyWrapper(const CCAmplitudeAction& from, CCActionInterval* inner) {
    Ref<Wrapper> made = makeRef<Wrapper>(inner, from.duration());
    made->setRate(from.rate());
    return made;
}

template <class Wrapper> Ref<CCFiniteTimeAction> reverseWrapper(const CCAmplitudeAction& from) {
    CCActionInterval* inner = from.innerAction();
    // Only the inner action is reversed. Duration, rate and curve stay, so a reversed
    // CCAccelAmplitude with a positive rate still grows from 0 to 1.
    Ref<CCActionInterval> reversed = inner ? inner->reverseInterval() : nullptr;
    return ccAutoreleased(copyWrapper<Wrapper>(from, reversed.get())).get();
}

Ref<CCActionInterval> innerCopy(const CCAmplitudeAction& from) {
    // The inner action is copied as well, since two wrappers sharing one would overwrite each
    // other's target and amplitude.
    return from.innerAction() ? from.innerAction()->copyAs<CCActionInterval>() : nullptr;
}
} // namespace

Ref<CCAccelAmplitude> CCAccelAmplitude::actionWithAction(CCActionInterval* action, float duration) {
    return makeAutoreleased<CCAccelAmplitude>(action, duration);
}
Ref<Object> CCAccelAmplitude::copy() const {
    return copyWrapper<CCAccelAmplitude>(*this, innerCopy(*this).get()).get();
}
Ref<CCFiniteTimeAction> CCAccelAmplitude::reverse() const {
    return reverseWrapper<CCAccelAmplitude>(*this);
}
float CCAccelAmplitude::amplitudeAt(float t) const {
    // Rate 2 gives 0.25 at t = 0.5, a slow start; rate 1 is linear.
    return std::pow(t, rate_);
}

Ref<CCDeccelAmplitude> CCDeccelAmplitude::actionWithAction(CCActionInterval* action, float duration) {
    return makeAutoreleased<CCDeccelAmplitude>(action, duration);
}
Ref<Object> CCDeccelAmplitude::copy() const {
    return copyWrapper<CCDeccelAmplitude>(*this, innerCopy(*this).get()).get();
}
Ref<CCFiniteTimeAction> CCDeccelAmplitude::reverse() const {
    return reverseWrapper<CCDeccelAmplitude>(*this);
}
float CCDeccelAmplitude::amplitudeAt(float t) const {
    return std::pow(1 - t, rate_);
}

Ref<CCAccelDeccelAmplitude> CCAccelDeccelAmplitude::actionWithAction(CCActionInterval* action,
                                                                     float duration) {
    return makeAutoreleased<CCAccelDeccelAmplitude>(action, duration);
}
Ref<Object> CCAccelDeccelAmplitude::copy() const {
    return copyWrapper<CCAccelDeccelAmplitude>(*this, innerCopy(*this).get()).get();
}
Ref<CCFiniteTimeAction> CCAccelDeccelAmplitude::reverse() const {
    return reverseWrapper<CCAccelDeccelAmplitude>(*this);
}
float CCAccelDeccelAmplitude::amplitudeAt(float t) const {
    float f = t * 2;
    // Folds the second half back, so f climbs to 1 at t = 0.5 and falls again: t = 0.75 gives 1.5,
    // then 0.5, and with rate 2 an amplitude of 0.25.
    if (f > 1) f = 1 - (f - 1);
    return std::pow(f, rate_);
}

// --- CCStopGrid, CCReuseGrid

Ref<CCStopGrid> CCStopGrid::action() {
    return makeAutoreleased<CCStopGrid>();
}

Ref<Object> CCStopGrid::copy() const {
    return makeRef<CCStopGrid>();
}

void CCStopGrid::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    auto* node = dynamic_cast<CCNode*>(target);
    // The grid stays attached to the node and is only made inactive, so a later CCReuseGrid passes
    // over it.
    if (node && node->grid() && node->grid()->active()) node->grid()->setActive(false);
}

Ref<CCReuseGrid> CCReuseGrid::actionWithTimes(int times) {
    return makeAutoreleased<CCReuseGrid>(times);
}

Ref<Object> CCReuseGrid::copy() const {
    return makeRef<CCReuseGrid>(times_);
}

void CCReuseGrid::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    auto* node = dynamic_cast<CCNode*>(target);
    // Adds to the count, so 1 pending and a times_ of 2 make 3. This must run while the grid is
    // active and before the next grid action starts, since that start reads the count.
    if (node && node->grid() && node->grid()->active())
        node->grid()->setReuseGrid(node->grid()->reuseGrid() + times_);
}
