#pragma once
// The pop-up that shows a level-up reward over the consumables screen: a white flash, a frame
// that springs up behind eight slowly turning god rays, and one button that collects. While it is
// up the music is turned down and a jingle loops. The button runs the finishing invocation (the
// level-up entry pays and then calls exitAnimation); the pop-up shrinks away and removes itself.
// The kinds fill in the content between the level and coins lines and the button.
#include "foundation/objects/Callable.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/frames/FramedSprite.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>
#include <vector>

namespace pello {

class RewardPopup : public CCLayer {
  public:
    static constexpr const char* kFont = "prometheanbe.ttf";
    static constexpr const char* kFrameName = "FramedSpriteReward";
    static constexpr const char* kRayFrame = "godRay.png";
    static constexpr GLubyte kBlackOpacity = 220;
    static constexpr float kFlashInSeconds = 0.1f;
    static constexpr float kFlashOutSeconds = 1.0f;
    static constexpr float kMusicDuckVolume = 0.05f;
    static constexpr float kMusicFadeSeconds = 0.4f;
    static constexpr int kRayCount = 8;

    // The colour is not used: the background is always black at kBlackOpacity.
    virtual bool initWithColor(ccColor4B color, CGPoint position, Invocation* finishInvocation);

    void acceptPressed();
    void onEnter() override;
    void onExit() override;
    void animatePopup();
    void animateRays();
    // Starts the exit: shrinks away, then removes itself.
    void exitAnimation();
    void exitRays();
    void removeSelf();
    void removeSelfAfterDelay(float seconds);

    // The size asked of the frame: the content's size plus the frame's margins.
    CGSize frameRequestSize() const { return CGSizeMake(float(contentMaxWidth_), float(contentMaxHeight_)); }
    CCNode* content() const { return content_.get(); }
    FramedSprite* frame() const { return frame_.get(); }
    CCMenu* menu() const { return menu_.get(); }
    HexagonGenericButton* acceptButton() const { return acceptButton_.get(); }
    CCLayerColor* flash() const { return flash_.get(); }
    CCLayerColor* blackLayer() const { return blackLayer_.get(); }
    const std::vector<Ref<CCSprite>>& rays() const { return backgroundRays_; }
    unsigned loopId() const { return loopId_; }
    CCLabelTTF* levelLabel() const { return levelLabel_.get(); }
    CCLabelTTF* coinsLabel() const { return coinsLabel_.get(); }
    CCSprite* icon() const { return icon_.get(); }
    // The text labels below the coins, top to bottom.
    const std::vector<Ref<CCLabelTTF>>& textLabels() const { return textLabels_; }

    // The level-up pop-ups sit a little above the window's centre.
    static CGPoint levelUpPosition();

  protected:
    void createBackgroundWithColor(ccColor4B color);
    void createFrame(CGSize window, CGPoint position);
    void createMenuAtPosition(CGPoint position);
    void createRays();
    void updateFrameSize();
    // The empty hook; the kinds build their content with their own operations.
    virtual void createContent(CGSize) {}

    // The level and coins lines shared by the kinds, the level `a` above 0.55 H and the coins `b`
    // below the level; answers the coins line's y.
    float addLevelAndCoins(int coins, float a, float b);
    // A centred label of the content, hidden, widening the content to its width. Lines break
    // between words: a word cut in two reads badly at these sizes.
    CCLabelTTF* addTextLabel(const std::string& text, float fontSize, float y);
    // A sprite of the frame, hidden; a frame the bundle lacks is logged and shows nothing.
    Ref<CCSprite> addFrameSprite(const std::string& frameName, CGPoint position, int z);

    Ref<FramedSprite> frame_;
    int contentMaxWidth_ = 0;
    int contentMaxHeight_ = 0;
    Ref<CCMenu> menu_;
    Ref<HexagonGenericButton> acceptButton_;
    Ref<Invocation> finishInvocation_;
    Ref<CCLayerColor> flash_;
    Ref<CCLayerColor> blackLayer_;
    std::vector<Ref<CCSprite>> backgroundRays_;
    unsigned loopId_ = 0;
    float prevBackgroundMusicVolume_ = 1.0f;
    bool musicDucked_ = false;
    Ref<CCNode> content_;
    CGPoint position_ = CGPointZero;

    Ref<CCLabelTTF> levelLabel_;
    Ref<CCLabelTTF> coinsLabel_;
    Ref<CCSprite> coinImage_;
    Ref<CCSprite> icon_;
    std::vector<Ref<CCLabelTTF>> textLabels_;
};

} // namespace pello
