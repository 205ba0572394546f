#pragma once
// The local game service's achievements and leaderboards views, drawn by the engine over the
// current screen: what the service holds for the signed-in player (each achievement's reported
// percentage, each leaderboard's best score) under the game's titles and pictures. The view takes
// every touch until its button closes it.
#include "orrery/nodes/CCLayer.h"

#include <functional>
#include <string>

class CCMenu;

namespace pello {

class GKGameCenterSubmitter;

class LocalGameServiceView : public CCLayer {
  public:
    enum class Kind { Achievements, Leaderboards };
    static constexpr int kZOrder = 100000;

    // `done` runs when the player closes the view.
    static Ref<LocalGameServiceView> viewWithKind(Kind kind, GKGameCenterSubmitter* submitter,
                                                  std::function<void()> done);

    Kind kind() const { return kind_; }
    // The texts the rows show, top to bottom (titles and values), for tests.
    const std::vector<std::string>& rowTexts() const { return rowTexts_; }
    // What earns each achievement shown, in row order (empty where the table gives none), and the
    // line naming the player (empty when none shows), for tests.
    const std::vector<std::string>& descriptions() const { return descriptions_; }
    const std::string& playerLine() const { return playerLine_; }
    void close();

  private:
    void build(GKGameCenterSubmitter* submitter);
    void addAchievementRows(GKGameCenterSubmitter* submitter, CGPoint origin, CGSize area);
    void addLeaderboardRows(GKGameCenterSubmitter* submitter, CGPoint origin, CGSize area);
    void addText(const std::string& text, const std::string& font, float size, CGPoint at, CGPoint anchor,
                 ccColor3B colour, float width = 0);

    Kind kind_ = Kind::Achievements;
    std::function<void()> done_;
    Ref<CCMenu> menu_;
    std::vector<std::string> rowTexts_;
    std::vector<std::string> descriptions_;
    std::string playerLine_;
};

} // namespace pello
