/*
 * Plays a layout by turning elapsed time into a frame number and drawing that frame's key of each
 * object. update() applies the pause test and the speed, then advanceFrames() moves the counter
 * and reports a finished pass through animationEnded(). draw() shares frameIndex() with the
 * pointer and draw-call helpers, so all objects show the same frame. The node holds its data and
 * texture, but neither its delegate nor its game layer.
 */
#include "game/gameplay/animation/VSZAnimationNode.h"

#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/shell/Manager.h"
#include "orrery/director/CCGL.h"
#include "orrery/textures/CCTexture2D.h"

#include <vector>

namespace pello {

void VSZAnimationProtocol::prepareLinks(std::size_t count) {
    // Links made and dropped leave their blocks waiting for the delegates to come.
    std::vector<std::shared_ptr<VSZAnimationProtocol*>> links;
    links.reserve(count);
    // All links are held together until the function returns; dropping each before the next is
    // made would let one block serve them all.
    for (std::size_t i = 0; i < count; ++i)
        links.push_back(makeLink(nullptr));
}

Ref<VSZAnimationNode> VSZAnimationNode::vszAnimationNodeWithAnimationName(const std::string& name) {
    VSZAnimationData* data = VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(name);
    if (!data) return nullptr;
    return vszAnimationNodeWithAnimation(data);
}

Ref<VSZAnimationNode> VSZAnimationNode::vszAnimationNodeWithAnimation(VSZAnimationData* data) {
    Ref<VSZAnimationNode> created = nodeWithAnimationData(data, true);
    created->retain()->autorelease();
    return created;
}

Ref<VSZAnimationNode> VSZAnimationNode::node() {
    auto* created = new VSZAnimationNode();
    // Without a Manager the layer stays null, and update() then skips its pause test.
    if (Manager::isInitialized()) created->gameLayer_ = Manager::sharedManager()->gameLayer();
    created->autorelease();
    return Ref<VSZAnimationNode>(created);
}

Ref<VSZAnimationNode> VSZAnimationNode::nodeWithAnimationData(VSZAnimationData* data, bool play) {
    Ref<VSZAnimationNode> created = Ref<VSZAnimationNode>::adopt(new VSZAnimationNode());
    if (play)
        created->playNewAnimationData(data);
    else
        created->currentVSZAnimation_ = data;
    return created;
}

void VSZAnimationNode::playNewAnimationData(VSZAnimationData* data) {
    currentVSZAnimation_ = data;
    // Only the frame counter is rewound; time already gathered in frameDt_ carries into the new
    // animation. restartAsNew() clears it separately for that reason.
    reset();
    play();
}

void VSZAnimationNode::restartAsNew(VSZAnimationData* data) {
    setDelegate(nullptr);
    texture_ = nullptr;
    speed_ = 1.0f;
    frameDt_ = 0;
    gameLayer_ = nullptr;
    playNewAnimationData(data);
    setVisible(true);
    setScale(1.0f);
    setRotation(0);
    setTag(kCCInvalidTag);
}

void VSZAnimationNode::setDelegate(VSZAnimationProtocol* delegate) {
    delegate_ = delegate;
    delegateLink_ = delegate ? delegate->weakLink() : std::weak_ptr<VSZAnimationProtocol*>();
    if (delegate) delegate->setToNode(this);
}

VSZAnimationProtocol* VSZAnimationNode::delegate() const {
    // The link expires with the delegate's own shared pointer, so the raw pointer is handed out
    // only while its object exists.
    return delegateLink_.expired() ? nullptr : delegate_;
}

uint32_t VSZAnimationNode::frameIndex() const {
    const uint32_t frames = totalFrames();
    // The modulo keeps the key number in range, and zero frames give 0 instead of a division by
    // zero.
    return frames ? uint32_t(frameCount_) % frames : 0;
}

void VSZAnimationNode::onEnter() {
    CCNode::onEnter();
    // Updates come only while the node is on stage. Leaving it keeps the frame and the playing
    // flag, so a node put back goes on where it was.
    scheduleUpdateWithPriority(0);
}

void VSZAnimationNode::onExit() {
    CCNode::onExit();
    unscheduleUpdate();
}

void VSZAnimationNode::update(float dt) {
    if (!isAnimationRunning_) return;
    // A node made during a run stands still while that run is paused; once the run is gone its
    // layer is no longer asked.
    if (gameLayer_ && Manager::sharedManager()->gameLayer() == gameLayer_ && !(gameLayer_->delta() > 0))
        return;
    // An animation its file could not give (damaged, refused, empty) lasts no time: it ends once,
    // so that whoever waits for its end (the runner's death, a landing) goes on.
    if (!currentVSZAnimation_ || totalFrames() == 0) {
        // Stopped before the delegate hears of it, so that an animation the delegate starts in its
        // callback keeps running.
        stop();
        animationEnded();
        return;
    }
    advanceFrames(dt * speed_);
}

void VSZAnimationNode::advanceFrames(float dt) {
    const uint32_t frames = totalFrames();
    // A refused or empty animation has no frame to go to.
    if (!currentVSZAnimation_ || frames == 0) return;
    frameDt_ += dt;
    const float duration = currentVSZAnimation_->frameDuration();
    // At most one frame passes per call, and the rest of the time is kept. With 0.1 s frames, a
    // step of 0.25 s moves one frame and leaves 0.15 s for later calls.
    if (frameDt_ > duration) {
        ++frameCount_;
        frameDt_ -= duration;
    }
    // With 3 frames, counts 0 to 2 are shown and 3 ends the pass. The zero test above keeps frames
    // - 1 from wrapping.
    if (uint32_t(frameCount_) > frames - 1) {
        // Rewound before the call, so the delegate sees frame 0 and whatever it changes is not
        // overwritten afterwards.
        reset();
        animationEnded();
    }
}

void VSZAnimationNode::animationEnded() {
    if (VSZAnimationProtocol* target = delegate()) target->vszAnimationEnded(this);
}

void VSZAnimationNode::setArrayPointers(const vsz_layout& layout, uint32_t o) {
    const VSZFrameKey& key = layout.objects[o].keys[frameIndex()];
    // first_vertex and first_texcoord count single floats, not pairs. The stride of 8 bytes is two
    // packed floats, the same spacing that 0 means for the coordinates.
    glVertexPointer(2, GL_FLOAT, 8, layout.vertices.data() + key.first_vertex);
    glTexCoordPointer(2, GL_FLOAT, 0, layout.texcoords.data() + key.first_texcoord);
}

void VSZAnimationNode::draw() {
    const vsz_layout* layout = currentVSZAnimation_ ? currentVSZAnimation_->layout() : nullptr;
    if (!texture_ || !layout || layout->objects.empty()) return;
    glColor4f(1, 1, 1, 1);
    // The layout has no colours per vertex, so the constant white above applies; the array is
    // enabled again at the end for the nodes drawn next.
    glDisableClientState(GL_COLOR_ARRAY);
    // The arrays lie in ordinary memory. With a buffer bound, GL would take their addresses as
    // offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, texture_->name());
    // Coordinates are stored over the picture; the engine pads a picture to a power-of-two
    // texture, so the texture matrix maps them into the part the picture fills.
    const bool padded = texture_->maxS() != 1.0f || texture_->maxT() != 1.0f;
    if (padded) {
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
        // With maxS 0.75, a stored coordinate of 1.0 becomes 0.75, the picture's right edge.
        glScalef(texture_->maxS(), texture_->maxT(), 1);
        glMatrixMode(GL_MODELVIEW);
    }
    for (uint32_t o = 0; o < layout->object_count(); ++o) {
        setArrayPointers(*layout, o);
        makeDrawCallR(o);
    }
    if (padded) {
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glEnableClientState(GL_COLOR_ARRAY);
}

void VSZAnimationNode::makeDrawCallR(uint32_t o) {
    const vsz_layout& layout = *currentVSZAnimation_->layout();
    const VSZFrameKey& key = layout.objects[o].keys[frameIndex()];
    if (key.triangle_count == 0) return;
    ccDrawElements(GL_TRIANGLES, GLsizei(3 * key.triangle_count), GL_UNSIGNED_SHORT,
                   layout.indices.data() + key.first_index);
}

// Sets neither texture nor other GL state, unlike draw(): the caller prepares these first.
void VSZAnimationNode::drawObjectR(uint32_t o) {
    const vsz_layout* layout = currentVSZAnimation_ ? currentVSZAnimation_->layout() : nullptr;
    if (!layout || o >= layout->object_count()) return;
    setArrayPointers(*layout, o);
    makeDrawCallR(o);
}

} // namespace pello
