#pragma once
// A named list of sprite frames shown one after another, each for the same delay.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"

#include <string>

class CCArray;
class CCSpriteFrame;
class CCTexture2D;

class CCAnimation : public Object {
  public:
    // Released when the current event ends.
    static Ref<CCAnimation> animation();
    static Ref<CCAnimation> animationWithFrames(CCArray* frames);
    static Ref<CCAnimation> animationWithFrames(CCArray* frames, float delay);
    static Ref<CCAnimation> animationWithName(const std::string& name);
    static Ref<CCAnimation> animationWithName(const std::string& name, CCArray* frames);
    static Ref<CCAnimation> animationWithName(const std::string& name, float delay);
    static Ref<CCAnimation> animationWithName(const std::string& name, float delay, CCArray* frames);

    // No name, delay 0, no frames (an empty array); the initialisers below fill the rest.
    CCAnimation();
    ~CCAnimation() override;
    void initWithName(const std::string& name, float delay, CCArray* frames);

    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    float delay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    CCArray* frames() const { return frames_.get(); }
    void setFrames(CCArray* frames);

    void addFrame(CCSpriteFrame* frame);
    void addFrameWithFilename(const std::string& filename);
    void addFrameWithTexture(CCTexture2D* texture, CGRect rect);

    std::string description() const override;

  private:
    std::string name_;
    float delay_ = 0;
    Ref<CCArray> frames_;
};
