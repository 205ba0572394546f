#pragma once
// The pop-up of the suits screen that presents a suit and its skill: the icon, the suit's name
// and the skill's description in a framed panel over a darkened screen, with one button. The
// button runs the owner's invocation, which closes the pop-up with exitAnimation.
#include "foundation/objects/Callable.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/frames/FramedSprite.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace pello {

class SkillPopup : public CCLayer {
  public:
    static constexpr const char* kFont = "prometheanbe.ttf";
    static constexpr const char* kFrameName = "FramedSprite1Desc";
    static constexpr GLubyte kBlackOpacity = 220;

    // At the window's centre. The colour is not used: the dark layer is always black.
    static Ref<SkillPopup> layerWithColor(ccColor4B color, int suitId, Invocation* finishInvocation);
    static Ref<SkillPopup> layerWithColor(ccColor4B color, int suitId);
    static Ref<SkillPopup> layerWithColor(ccColor4B color, CGPoint position, int suitId,
                                          Invocation* finishInvocation);
    bool initWithColor(ccColor4B color, CGPoint position, int suitId, Invocation* finishInvocation);

    void acceptPressed();
    void onEnter() override;
    void onExit() override;
    void animatePopup();
    void exitAnimation();
    void removeSelf();
    void removeSelfAfterDelay(float seconds);

    // The suit's name from the suit list, or the generic name for a suit the list lacks.
    static std::string getSuitName(int suitId);

    CGSize frameRequestSize() const { return CGSizeMake(float(contentMaxWidth_), float(contentMaxHeight_)); }
    CCNode* content() const { return content_.get(); }
    FramedSprite* frame() const { return frame_.get(); }
    CCMenu* menu() const { return menu_.get(); }
    HexagonGenericButton* acceptButton() const { return acceptButton_.get(); }
    CCLabelTTF* title() const { return title_.get(); }
    CCLabelTTF* descriptionLabel() const { return description_.get(); }
    CCSprite* suitImage() const { return suitImage_.get(); }
    CCLayerColor* blackLayer() const { return blackLayer_.get(); }
    // The frame name the icon was asked for.
    const std::string& iconName() const { return iconName_; }

  private:
    void createFrame(CGSize window, CGPoint position);
    void createMenuAtPosition(CGPoint position);
    void createContent(CGSize window, int suitId);
    void updateFrameSize();

    Ref<FramedSprite> frame_;
    int contentMaxWidth_ = 0;
    int contentMaxHeight_ = 0;
    Ref<CCMenu> menu_;
    Ref<HexagonGenericButton> acceptButton_;
    Ref<Invocation> finishInvocation_;
    Ref<CCLabelTTF> title_;
    Ref<CCLabelTTF> description_;
    Ref<CCSprite> suitImage_;
    Ref<CCNode> content_;
    Ref<CCLayerColor> blackLayer_;
    std::string iconName_;
};

} // namespace pello
