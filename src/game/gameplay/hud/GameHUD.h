#pragma once
// The run's heads-up display: the frame in the top-right corner with the coin count and the
// distance in metres, the pause button, the icon of the equipped suit's skill and the hazard
// warnings. It also carries the two ways out of normal play the HUD offers: the pause screen and
// the restart behind a white flash. One HUD per game layer, bound at every run start and unbound
// at its end.
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/RunWorld.h"
#include "game/shell/interfaces/GameHUDInterface.h"
#include "orrery/nodes/CCNode.h"

#include <string>
#include <vector>

class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
class CCSpriteBatchNode;

namespace pello {

class DelegateToLayerMenu;
class ExternalSpriteButtonMenuItem;
class HazardWarning;
class PhysicsObject;

class GameHUD : public CCNode, public GameHUDInterface {
  public:
    static constexpr int kMenuZ = 1000;
    static constexpr int kLabelZ = 1;
    static constexpr int kPauseLayerZ = 1001;
    static constexpr int kFlashZ = 2000;
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr int kPauseButtonTag = 0;
    static constexpr GLubyte kPauseLayerOpacity = 220;
    static constexpr const char* kPauseName = "PauseLayer";
    static constexpr const char* kPauseSound = "clickIn";
    static constexpr const char* kFontBase = "BlairITC-Bold";

    static Ref<GameHUD> node();
    GameHUD();
    ~GameHUD() override;

    void createSkillDisplayer();
    ExternalSpriteButtonMenuItem* createButton(int tag, CGPoint point, CGSize size);
    void setSprite(const std::string& baseName, CGPoint point, CGPoint anchor,
                   ExternalSpriteButtonMenuItem* button);

    // From the run's start to its end.
    void bindToLevel(RunWorld* run);
    void unbind();
    bool isBound() const { return run_.get() != nullptr; }

    void setCoins(int coins) override;
    void updateCoins();
    void setDistance(float distance);

    void warnAboutHazard(PhysicsObject* marker);
    void removeWarning(HazardWarning* warning);
    void removeAllWarnings();
    const std::vector<Ref<HazardWarning>>& warnings() const { return warnings_; }
    std::size_t spareWarningCount() const { return spareWarnings_.size(); }

    void buttonClicked(Object* sender);
    void pauseGame(Object* sender);
    // Opens the pause screen, when the run can pause (also when the application resigns).
    void pauseGame() override;
    void enableButton();

    // The restart: behind a white flash (0.15 s in, the reset, 0.15 s out), or at once.
    void userResetGameWithFade(bool fade);
    void userResetGame() { userResetGameWithFade(true); }
    void realUserResetGame();
    void resetGame();

    CCSpriteBatchNode* batchNode() const { return batchNode_.get(); }
    DelegateToLayerMenu* menu() const { return menu_.get(); }
    ExternalSpriteButtonMenuItem* pauseButton() const { return pauseButton_; }
    CCLabelBMFont* coinsLabel() const { return coinsLabelBM_; }
    CCLabelBMFont* distanceLabel() const { return distanceLabelBM_; }
    // The coin label's text ("" without the font).
    std::string coinsText() const;
    std::string distanceText() const;
    CCSprite* skillIcon() const { return skillIcon_; }
    CCSprite* skillFrame() const { return skillFrame_; }
    CCLayerColor* restartFlash() const { return flash_; }

    // The bitmap font of the labels, as the bundle names it for this device.
    static std::string fontFile();

  private:
    // A sprite of the frame, or none when the bundle has no such frame (logged).
    static Ref<CCSprite> spriteOfFrame(const std::string& frameName);
    CCLabelBMFont* addLabel(const std::string& text, CGPoint anchor, CGPoint position);
    void flashReset();
    void flashDone();

    Ref<CCSpriteBatchNode> batchNode_;
    CCSprite* pauseFrame_ = nullptr; // held by sprites_
    Ref<DelegateToLayerMenu> menu_;
    ExternalSpriteButtonMenuItem* pauseButton_ = nullptr; // a child of the menu
    CCLabelBMFont* coinsLabelBM_ = nullptr;               // children of the HUD
    CCLabelBMFont* distanceLabelBM_ = nullptr;
    CCLabelBMFont* unitLabel_ = nullptr;
    std::vector<Ref<CCSprite>> sprites_;
    CCSprite* skillFrame_ = nullptr; // held by sprites_
    CCSprite* skillIcon_ = nullptr;  // a child of the HUD
    std::vector<Ref<HazardWarning>> warnings_;
    // Warnings gone from the screen, kept for the next hazards: each hazard cluster of a long run
    // would otherwise make a new node and signs.
    std::vector<Ref<HazardWarning>> spareWarnings_;
    CCLayerColor* flash_ = nullptr; // a child while it runs
    WeakRunWorld run_;
};

} // namespace pello
