#pragma once
// A named sequence of sprite frames with a frame rate and a loop flag. The frames are those the
// engine's frame cache knows, in order, up to the first name it does not know.
#include "foundation/objects/Dictionary.h"
#include "orrery/sprites/CCSpriteFrame.h"

#include <string>
#include <vector>

namespace pello {

class AnimationDefinition : public Object {
  public:
    static Ref<AnimationDefinition> definitionWithName(const std::string& name, float fps,
                                                       const std::vector<std::string>& frames, bool loop);
    // "fps" (float), "frames" (names), "loop" (NO when absent).
    static Ref<AnimationDefinition> definitionWithName(const std::string& name, const Dictionary* dictionary);
    AnimationDefinition(const std::string& name, float fps, const std::vector<std::string>& frames,
                        bool loop);

    std::string getFirstFrameName() const { return frameNames_.empty() ? "" : frameNames_.front(); }
    CCSpriteFrame* getFirstFrame() const { return frames_.empty() ? nullptr : frames_.front().get(); }
    // Empty / none when the index is not below numFrames (or no frame was found for it).
    std::string getFrameName(int index) const;
    CCSpriteFrame* getFrame(int index) const;

    float spf() const { return spf_; }
    int numFrames() const { return numFrames_; }
    bool isLoopable() const { return isLoopable_; }
    const std::string& name() const { return name_; }
    std::size_t foundFrames() const { return frames_.size(); }

  private:
    int numFrames_ = 0;
    std::string name_;
    float spf_ = 0;
    bool isLoopable_ = false;
    std::vector<std::string> frameNames_;
    std::vector<Ref<CCSpriteFrame>> frames_;
};

} // namespace pello
