#pragma once
// A mesh tile of a parallax layer: frame 0 of a static vector mesh, culled at a vertical line by
// drawing a prefix of its triangles sorted by their left or right ends (each triangle is drawn or
// dropped whole). The count is resumed from the previous cut, so a line that moves a little
// between refreshes costs a few comparisons. Until its first cut it draws nothing.
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/parallax/ParallaxItem.h"
#include "game/gameplay/parallax/VSZParallaxPreProcessing.h"

namespace pello {

class ParallaxVSZNode : public VSZAnimationNode, public ParallaxItem {
  public:
    // Released when the current event ends; nothing without a preprocessing.
    static Ref<ParallaxVSZNode> parallaxVSZNodeWithVSZPreprocessing(VSZParallaxPreProcessing* preprocessing);
    bool initWithVSZPreprocessing(VSZParallaxPreProcessing* preprocessing);

    // A mesh tile holds still: it takes no per-frame update.
    void onEnter() override;
    // x in the parent's coordinates.
    void cutToTheLeftOf(float x) override;
    void cutToTheRightOf(float x) override;
    float leftBound() const override { return 0; }
    float width() const override { return preprocessing_ ? preprocessing_->width() : 0; }

    VSZParallaxPreProcessing* preprocessing() const { return preprocessing_.get(); }
    // How many sorted triangles are drawn (-1 or 0: none).
    int32_t maxIndex() const { return maxIndex_; }
    bool cutToRight() const { return cutToRight_; }

    // The texture of the picture resource a mesh names (its first object's name without extension):
    // the loaded resource's texture, else its picture read through the texture cache; nothing when
    // the name is no picture resource.
    static CCTexture2D* textureForMeshNamed(const std::string& objectName);

  protected:
    ParallaxVSZNode() = default;
    template <class T> static Ref<T> withPreprocessing(VSZParallaxPreProcessing* preprocessing);
    void makeDrawCallR(uint32_t o) override;

  private:
    Ref<VSZParallaxPreProcessing> preprocessing_;
    int32_t maxIndex_ = 0;
    bool cutToRight_ = false;
    bool hadCutBefore_ = false;
};

template <class T> Ref<T> ParallaxVSZNode::withPreprocessing(VSZParallaxPreProcessing* preprocessing) {
    if (!preprocessing) return nullptr;
    Ref<T> made = Ref<T>::adopt(new T());
    if (!made->initWithVSZPreprocessing(preprocessing)) return nullptr;
    made->retain()->autorelease();
    return made;
}

} // namespace pello
