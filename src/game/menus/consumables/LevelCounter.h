#pragma once
// The clone number and the player's level in two small frames at the top left of the
// consumables screen; the numbers fade in whenever the panel enters or refreshes.
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class LevelCounter : public CCNode {
  public:
    static Ref<LevelCounter> counterWithPosition(CGPoint position, CGPoint anchor, CGSize size);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size);

    void onEnter() override;
    void refreshContentWithAnimation(bool animated);
    void enterAnimation();
    void exitAnimation();
    void refreshStats();

    CCLabelTTF* levelValue() const { return levelValue_; }
    CCLabelTTF* cloneValue() const { return cloneValue_; }

  private:
    void createBackground(CGSize size);
    void createStatsInfo(CGSize size);

    CCSprite* backgroundR_ = nullptr;
    CCSprite* backgroundL_ = nullptr;
    CCLabelTTF* levelValue_ = nullptr;
    CCLabelTTF* cloneValue_ = nullptr;
};

} // namespace pello
