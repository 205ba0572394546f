#pragma once
// The reward pop-up of coins only: a pile of coins on its support under a shine, and the bonus
// texts.
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/progression/levelup/RewardPopup.h"

namespace pello {

class LevelUpCoinsRewardPopup : public RewardPopup, public VSZAnimationProtocol {
  public:
    static Ref<LevelUpCoinsRewardPopup> layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                       int coins);
    bool initWithColor(ccColor4B color, Invocation* finishInvocation, int coins);
    using RewardPopup::initWithColor;
    void createContent(CGSize window, int coins);
    using RewardPopup::createContent;
    void onExit() override;
    // The shine plays on; its passes need nothing.
    void vszAnimationEnded(VSZAnimationNode*) override {}

    VSZAnimationNode* starsAnim() const { return starsAnim_.get(); }

  private:
    Ref<CCSprite> iconSupport_;
    Ref<VSZAnimationNode> starsAnim_;
};

} // namespace pello
