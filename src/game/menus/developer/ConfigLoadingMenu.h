#pragma once
// The developer level menu (developer builds only): lists the level, difficulty and world files of
// the level editor's folder, lets the developer pick one of each and starts a run from them; also
// switches the control scheme and the grid overlay, resets the achievements and grants or removes
// coins. The three manifests arrive asynchronously: each column says it is waiting until its
// manifest is in and shows an error line when it fails, and GO stays disabled until every column
// has a choice.
#include "foundation/objects/Ref.h"
#include "foundation/objects/Value.h"
#include "orrery/nodes/CCLayerColor.h"
#include "platform/net/HttpClient.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCMenuItemFont;
class CCNode;

namespace pello {

class ScrollMenu;
class WendmoorsGenericButton;

class ConfigLoadingMenu : public CCLayerColor {
  public:
    enum Column { kLevels = 0, kDifficulties = 1, kWorlds = 2 };
    static constexpr const char* kManifestNames[3] = {"levelListManifest.plist", "difficultyManifest.plist",
                                                      "worldManifest.plist"};
    // How long a manifest or a chosen file may take before it counts as failed.
    static double requestTimeoutSeconds();
    static void setRequestTimeoutSeconds(double seconds);

    static Ref<ConfigLoadingMenu> node();
    ConfigLoadingMenu();
    ~ConfigLoadingMenu() override;
    bool init();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;

    // Button actions.
    void backPressed();
    void gridPressed();
    void changeControls();
    void changeSplitScreenControls();
    void goPressed();
    void resetAchiev();
    void giveMoney();
    void resetMoney();
    // Column item actions.
    void lvlSelect(CCMenuItem* item) { select(kLevels, item); }
    void diffSelect(CCMenuItem* item) { select(kDifficulties, item); }
    void worldSelect(CCMenuItem* item) { select(kWorlds, item); }

    // What the tests and screenshots look at.
    enum class ColumnState { Waiting, Listed, Failed };
    ColumnState columnState(Column column) const { return columns_[column].state; }
    const std::vector<std::string>& names(Column column) const { return columns_[column].names; }
    CCMenuItemFont* selectedItem(Column column) const { return columns_[column].selected; }
    std::string selectedName(Column column) const;
    ScrollMenu* columnMenu(Column column) const { return columns_[column].menu; }
    WendmoorsGenericButton* goButton() const { return goButton_; }
    WendmoorsGenericButton* gridButton() const { return gridButton_; }
    CCLabelTTF* controlSchemeCaption() const { return controlScheme_; }
    CCLabelTTF* jumpSchemeCaption() const { return jumpScheme_; }
    WendmoorsGenericButton* jumpSchemeButton() const { return jumpButton_; }
    CCLabelTTF* statusLine() const { return status_; }
    // The red line under the columns, kept to the screen's width.
    void showStatus(const std::string& text);
    CCLabelTTF* columnTitle(Column column) const { return columns_[column].title; }
    CCLabelTTF* columnNote(Column column) const { return columns_[column].waiting; }
    int controlType() const { return controlType_; }
    int jumpType() const { return jumpType_; }
    bool isStartingRun() const { return starting_; }

    static std::string controlTypeToString(int type);
    static std::string jumpTypeToString(int type);

  private:
    void showJumpSide(bool shown);
    struct ColumnData {
        ColumnState state = ColumnState::Waiting;
        std::vector<std::string> names;
        ScrollMenu* menu = nullptr;         // a child of columnsNode_
        CCMenuItemFont* selected = nullptr; // an item of menu
        CCLabelTTF* waiting = nullptr;      // the column's waiting or error note
        CCLabelTTF* title = nullptr;
        Ref<HttpConnection> request;
    };

    void setupMenu();
    void requestManifest(Column column);
    void manifestArrived(Column column, std::optional<Value> value, const std::string& problem);
    void createSelectionColumn(Column column);
    void select(Column column, CCMenuItem* item);
    CCMenuItemFont* findSelectedItemWithIndex(int index, Column column) const;
    void restorePreviousSelection(Column column);
    void saveSelection();
    void updateControlsButton();
    void updateJumpButton();
    void updateGridButton();
    void updateGoButton();
    // Sets the text, its middle cut out as far as needed to keep it within the width.
    static void fitLabel(CCLabelTTF* label, const std::string& text, float width);
    void fileArrived(size_t slot, std::optional<Value> value, const std::string& problem);
    void cancelRequests();

    std::array<ColumnData, 3> columns_;
    CCNode* columnsNode_ = nullptr; // a child of the panel
    CCMenu* buttonMenu_ = nullptr;  // a child of the panel
    CCLabelTTF* controlScheme_ = nullptr;
    CCLabelTTF* jumpScheme_ = nullptr;
    WendmoorsGenericButton* jumpButton_ = nullptr;
    CCLabelTTF* status_ = nullptr;
    WendmoorsGenericButton* goButton_ = nullptr; // in buttonMenu_
    WendmoorsGenericButton* gridButton_ = nullptr;
    int controlType_ = 0;
    int jumpType_ = 0;
    // GO: the chosen files being fetched before the run is asked for.
    bool starting_ = false;
    std::vector<std::string> startAddresses_;
    std::vector<Ref<HttpConnection>> startRequests_;
    size_t startPending_ = 0;
    bool startFailed_ = false;
};

} // namespace pello
