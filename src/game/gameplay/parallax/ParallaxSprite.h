#pragma once
// A sprite tile of a parallax layer. It is clipped at a vertical line by moving its own quad's
// corners and texture coordinates, starting from the corners its texture rectangle gave it, so a
// tile can be cut again and again as the line moves.
#include "game/gameplay/parallax/ParallaxItem.h"
#include "orrery/sprites/CCSprite.h"

class CCSpriteFrame;

namespace pello {

class ParallaxSprite : public CCSprite, public ParallaxItem {
  public:
    // Released when the current event ends; nothing when there is no frame or picture.
    static Ref<ParallaxSprite> spriteWithSpriteFrame(CCSpriteFrame* frame);
    static Ref<ParallaxSprite> spriteWithFile(const std::string& path);

    void setTextureRectInPixels(CGRect rect, bool rotated, CGSize untrimmedSize) override;

    // x in the parent's coordinates.
    void cutToTheLeftOf(float x) override;
    void cutToTheRightOf(float x) override;
    void internalCutToTheLeftOf(float x);
    void internalCutToTheRightOf(float x);
    float leftBound() const override { return position().x; }
    float width() const override { return contentSize().width; }

    ccV3F_C4B_T2F_Quad* getQuadPointer() { return &quad_; }
    const ccV3F_C4B_T2F_Quad& quadBackup() const { return quadBackup_; }

  protected:
    template <class T> static Ref<T> withFrame(CCSpriteFrame* frame);
    template <class T> static Ref<T> withFile(const std::string& path);

  private:
    // The tile's left edge in its parent's coordinates.
    float leftEdge() const { return position().x - contentSize().width * anchorPoint().x; }

    ccV3F_C4B_T2F_Quad quadBackup_{};
    bool backedup_ = false;
};

template <class T> Ref<T> ParallaxSprite::withFrame(CCSpriteFrame* frame) {
    if (!frame) return nullptr;
    Ref<T> made = makeAutoreleased<T>();
    if (!made->initWithSpriteFrame(frame)) return nullptr;
    return made;
}

template <class T> Ref<T> ParallaxSprite::withFile(const std::string& path) {
    if (path.empty()) return nullptr;
    Ref<T> made = makeAutoreleased<T>();
    if (!made->initWithFile(path)) return nullptr;
    return made;
}

} // namespace pello
