#pragma once
// The base layer of every front-end menu: the "MainMenu" batch node, the pod and the covers, the
// menu guy of the equipped suit, the top label, and the slides by orientation code (1 from the
// left, 2 from the right, 3 from above, 4 from below) that the host scene asks for.
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"

#include <string>

namespace pello {

class MenuScene : public CCLayer, public VSZAnimationProtocol {
  public:
    static constexpr float kSlideDuration = 0.5f;

    MenuScene() = default;
    ~MenuScene() override;
    // Builds the menu; subclasses extend it. Called once by the maker of the menu.
    virtual bool init();
    virtual void prepareDeletion() {}

    void onEnter() override;
    void onExit() override;

    virtual void playAnimations() {}
    virtual void transitionEnded() {}
    // The end of every slide-in and of the host's activation: the two hooks in order.
    void doTransitionEnded();

    virtual void showWithOrientation(int orientation, float delay);
    virtual void hideWithOrientation(int orientation, float delay);
    void playTransitionSound();
    void notifyHideCompleteToMenuMaster();

    void createPlayer();
    void setupMenuWithPod(bool pod, bool arms, bool hologram, bool flipX = false);
    void setupPodWithHologram(bool hologram, bool arms);
    virtual void addTopCover(CCSprite* cover);
    virtual void addBottomCover(CCSprite* cover);
    int getNumberOfClones() const;
    int getPlayerLevel() const;
    void setupTopLabelAsCloneCount();
    void placeTopLabelOnPodPlate();
    void setupTopLabelAsPlayerLevel();
    void setupTopLabelAsLevelUpLevel();
    void createPodScanner();
    // "suitChangeNotification" with the new suit under "suitId".
    void suitChange(int suitId);

    void vszAnimationEnded(VSZAnimationNode*) override {}

    CGPoint initialPos() const { return initialPos_; }
    CGPoint finalPos() const { return finalPos_; }
    CCSpriteBatchNode* menuBatchNode() const { return menuBatchNode_; }
    VSZAnimationNode* menuGuy() const { return menuGuy_; }
    CCTexture2D* playerTexture() const { return playerTexture_; }
    CCLabelTTF* topLabel() const { return topLabel_; }
    float podOffsetX() const { return podOffsetX_; }
    int state() const { return state_; }
    CGPoint menuGuyPosition() const { return menuGuyPosition_; }

    // Localised text with one number filled in, grouped by thousands.
    static std::string textWithNumber(const std::string& key, int number);
    static std::string text(const std::string& key);
    // A sprite of the frame, or an empty sprite (logged) when the sheet lacks it.
    static Ref<CCSprite> frameSprite(const std::string& frameName);
    // The texture of an image resource, loaded on demand; none when undeclared.
    static CCTexture2D* resourceTexture(const std::string& name);
    // The menu guy's texture resource of a suit.
    static CCTexture2D* menuSuitTexture(int suitId);

  protected:
    void setupTitle();
    void replaceTopLabel(const std::string& text, float size, CGPoint anchor, CGPoint position);
    void playOnMenuGuy(const std::string& animationName);
    void addToBatch(CCSprite* sprite, int z);

    CGPoint initialPos_ = CGPointZero;
    CGPoint finalPos_ = CGPointZero;
    std::string titleStr_;
    CCSpriteBatchNode* menuBatchNode_ = nullptr; // a child
    VSZAnimationNode* menuGuy_ = nullptr;        // a child
    float podOffsetX_ = 0;
    CCTexture2D* playerTexture_ = nullptr; // held by its resource
    Ref<VSZAnimationNode> menuPod_;
    int state_ = 0;
    CCLabelTTF* topLabel_ = nullptr; // a child
    CGPoint menuGuyPosition_ = CGPointZero;
};

} // namespace pello
