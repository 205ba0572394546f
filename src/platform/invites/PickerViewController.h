#pragma once
// The platform's table pickers as the engine draws them: a top bar (Cancel, title, Done with its
// enabled state), an optional search field, scrolling sections with a section index, rows with a
// name, a status line, a greyed look, a check mark and a 40 x 40 picture, a select-50 strip, an
// optional progress area (bar, ten steps, message, two bonuses) and a loading cover. What it shows
// is set by its owner; the player's actions (taps, typing, scrolling) come in through the virtual
// operations, which the owner overrides. While the search field has the focus, the keyboard types
// into it (text input runs from `beginSearch` to `endSearch`); dragging the list scrolls it. Sizes come from
// a layout file of ours (JSON, see `PickerLayout`); a missing or damaged one logs a line and the defaults
// stand.
#include "platform/media/ImageDecoder.h"
#include "platform/views/UIViewController.h"
#include "platform/window/TextInput.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct PickerRow {
    std::string name;
    std::string status;
    bool greyed = false;
    bool showsCheck = false;
    bool checked = false;
    bool hasPicture = false;              // the row has a picture's place
    std::shared_ptr<const Image> picture; // nothing: the placeholder
};

struct PickerSection {
    std::string title;
    std::vector<PickerRow> rows;
};

struct PickerProgress {
    bool shown = false;
    float value = 0;         // 0 to 1
    int highlightedStep = 0; // 1 to 10, 0 none
    std::string message;
    int pulsingBonus = 0; // 1, 2 or 0
    std::string bonus1;
    std::string bonus2;
};

struct PickerLayout {
    float topBarHeight = 64;
    float searchBarHeight = 0;
    float select50Height = 64;
    float progressHeight = 0;
    float rowHeight = 56;
    float headerHeight = 28;
    float indexWidth = 30;
    float pictureSide = 40;

    // The file's keys are the fields' names; unknown keys are ignored, bad values keep the default.
    static PickerLayout load(const std::string& path, const PickerLayout& defaults);
};

class PickerViewController : public UIViewController, public TextInputClient {
  public:
    static PickerViewController* topmost();

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    bool isDoneEnabled() const { return doneEnabled_; }
    void setDoneEnabled(bool enabled);
    const std::string& doneTitle() const { return doneTitle_; }
    const std::string& select50Title() const { return select50Title_; }
    void setSelect50Title(const std::string& title);
    bool showsSelect50() const { return showsSelect50_; }
    void setShowsSelect50(bool shows);
    bool isSearching() const { return searching_; }
    const std::string& searchText() const { return searchText_; }
    bool isLoading() const { return loading_; }
    void setLoading(bool loading);
    // Said in the list's place while it has no entry (and nothing is loading).
    const std::string& emptyText() const { return emptyText_; }
    void setEmptyText(const std::string& text);
    const std::vector<PickerSection>& sections() const { return sections_; }
    void setSections(std::vector<PickerSection> sections);
    const std::vector<std::string>& sectionIndex() const { return sectionIndex_; }
    void setSectionIndex(std::vector<std::string> titles);
    const PickerProgress& progress() const { return progress_; }
    void setProgress(const PickerProgress& progress);
    const PickerLayout& layout() const { return layout_; }
    void setLayout(const PickerLayout& layout);
    // Changes one row's look without rebuilding the sections.
    void updateRow(int section, int row, const PickerRow& look);
    void setPicture(int section, int row, std::shared_ptr<const Image> picture);

    // Scrolling: the first entry on screen in the list of headers and rows.
    int firstEntry() const { return firstEntry_; }
    // Clamped to the list; then `scrollEnded`.
    void scrollToEntry(int entry);
    // The rows on screen, as (section, row).
    std::vector<std::pair<int, int>> visibleRows() const;
    int entryOfSection(int section) const;
    float listHeight() const;

    // Dragging the list: `distance` is how far the finger has moved since the drag began, in the
    // layout's points, positive toward the later entries; the entries follow it whole, an entry
    // passing once the finger has covered half its height. The scroll ends (`scrollEnded`) when
    // the finger lifts. No scrolling while a search is typed.
    void beginDrag();
    void dragTo(float distance);
    void endDrag();
    bool isDragging() const { return dragging_; }

    // The player's actions.
    virtual void tapRow(int section, int row) {}
    virtual void pressDone() {}
    virtual void pressCancel() {}
    virtual void pressSelect50() {}
    virtual void beginSearch();
    virtual void changeSearchText(const std::string& text);
    virtual void endSearch();
    virtual void scrollEnded() {}

    // Typing into the search field while it has the focus.
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnPressed() override;

    std::string kindName() const override { return "picker"; }

  protected:
    bool searching_ = false;
    std::string searchText_;
    std::string doneTitle_ = "Done";

  private:
    std::string title_;
    bool doneEnabled_ = false;
    std::string select50Title_;
    bool showsSelect50_ = true;
    bool loading_ = false;
    std::string emptyText_;
    std::vector<PickerSection> sections_;
    std::vector<std::string> sectionIndex_;
    PickerProgress progress_;
    PickerLayout layout_;
    int firstEntry_ = 0;
    bool dragging_ = false;
    int dragStartEntry_ = 0;

    float entryHeight(int entry) const;
};
