#pragma once
// A node that plays one vector animation with one texture: its frame counter advances with time
// (looping by itself, telling the delegate of every completed pass) and its draw points the GL at
// the current frame's windows of the animation's shared arrays, one draw call per object.
#include "foundation/objects/Ref.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/textures/CCTexture2D.h"

#include <memory>
#include <string>

namespace pello {

class GameLayerInterface;

class VSZAnimationNode : public CCNode {
  public:
    // A node playing the cached animation of that name or path from frame 0; nothing when there is
    // no such animation.
    static Ref<VSZAnimationNode> vszAnimationNodeWithAnimationName(const std::string& name);
    static Ref<VSZAnimationNode> vszAnimationNodeWithAnimation(VSZAnimationData* data);
    // An idle node without data that takes the current run's game layer: while that run is paused
    // or time-frozen it stands still.
    static Ref<VSZAnimationNode> node();
    // With `play` NO the data is only held (frame 0, not playing).
    static Ref<VSZAnimationNode> nodeWithAnimationData(VSZAnimationData* data, bool play);

    void playNewAnimationData(VSZAnimationData* data);
    // For a node taken off the stage and kept to be shown again: back to what
    // nodeWithAnimationData(data, true) makes (frame 0, playing at speed 1, no delegate, texture
    // or run to stand still with, shown, unscaled, unrotated). Its place is set by the new owner.
    void restartAsNew(VSZAnimationData* data);
    void play() { isAnimationRunning_ = true; }
    void stop() { isAnimationRunning_ = false; }
    void reset() { frameCount_ = 0; }
    // Whether frames advance (the engine's own isRunning says whether the node is on stage).
    bool isAnimationRunning() const { return isAnimationRunning_; }
    void setIsAnimationRunning(bool running) { isAnimationRunning_ = running; }

    // Not held: a delegate that goes away is no longer called.
    void setDelegate(VSZAnimationProtocol* delegate);
    VSZAnimationProtocol* delegate() const;
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    CCTexture2D* texture() const { return texture_.get(); }
    void setTexture(CCTexture2D* texture) { texture_ = texture; }
    VSZAnimationData* currentVSZAnimation() const { return currentVSZAnimation_.get(); }
    uint32_t totalFrames() const { return currentVSZAnimation_ ? currentVSZAnimation_->totalFrames() : 0; }
    int32_t frameCount() const { return frameCount_; }
    float frameDt() const { return frameDt_; }
    // The key every object draws now.
    uint32_t frameIndex() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void advanceFrames(float dt);
    void animationEnded();
    void draw() override;
    // Sets both array pointers for object `o` and draws it.
    void drawObjectR(uint32_t o);

  protected:
    VSZAnimationNode() = default;
    // Draws object `o`'s triangles of the current frame; the pointers are already set.
    virtual void makeDrawCallR(uint32_t o);
    void setArrayPointers(const vsz_layout& layout, uint32_t o);

  private:
    Ref<VSZAnimationData> currentVSZAnimation_;
    bool isAnimationRunning_ = false;
    Ref<CCTexture2D> texture_;
    int32_t frameCount_ = 0;
    float frameDt_ = 0;
    VSZAnimationProtocol* delegate_ = nullptr;
    std::weak_ptr<VSZAnimationProtocol*> delegateLink_;
    float speed_ = 1.0f;
    // The run at creation by node(); not held, consulted only while it is still the current run.
    GameLayerInterface* gameLayer_ = nullptr;
};

} // namespace pello
