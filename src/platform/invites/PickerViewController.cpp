/*
 * Keeps what a table picker shows and works out which part of its list is on screen. Headers and
 * rows share one numbering, the entries, and firstEntry_ is the scroll position in it; scrolling,
 * dragging and the search for visible rows all count in entries. Setters store a value and mark
 * the view changed, while the player's actions reach the owner through virtual methods. Searching
 * and dragging exclude each other: starting a search ends a drag, and no drag starts during a
 * search.
 */
#include "platform/invites/PickerViewController.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "platform/views/UIView.h"
#include "platform/views/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

PickerLayout PickerLayout::load(const std::string& path, const PickerLayout& defaults) {
    PickerLayout layout = defaults;
    std::optional<std::string> text = FileUtils::readTextFile(path);
    // With exceptions turned off, damaged text parses to a discarded value, and a missing file
    // leaves a null one. Neither is an object, so the one test below catches both.
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        logLine(LogLevel::Warning, "Picker: the layout %s %s; using the built-in one", path.c_str(),
                text ? "is damaged" : "is missing");
        return layout;
    }
    // Copies one number into its field if it lies within low and high, both included. An absent
    // key keeps the default silently; a wrong type or range keeps it with a warning. A rowHeight
    // of 10, for instance, is below 20 and is not taken.
    auto read = [&](const char* key, float& field, float low, float high) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (it->is_number() && it->get<double>() >= low && it->get<double>() <= high)
            field = it->get<float>();
        else
            logLine(LogLevel::Warning, "Picker: the layout's \"%s\" is out of range; keeping %g", key,
                    double(field));
    };
    read("topBarHeight", layout.topBarHeight, 20, 200);
    read("searchBarHeight", layout.searchBarHeight, 0, 200);
    read("select50Height", layout.select50Height, 0, 200);
    read("progressHeight", layout.progressHeight, 0, 400);
    read("rowHeight", layout.rowHeight, 20, 200);
    read("headerHeight", layout.headerHeight, 10, 100);
    read("indexWidth", layout.indexWidth, 0, 100);
    read("pictureSide", layout.pictureSide, 0, 100);
    return layout;
}

PickerViewController* PickerViewController::topmost() {
    // Walks from the top controller down through those that presented it, passing over a picker
    // already on its way out.
    for (UIViewController* c = UIWindow::keyWindow()->topViewController(); c;
         c = c->presentingViewController())
        if (auto* picker = dynamic_cast<PickerViewController*>(c); picker && !picker->isBeingDismissed())
            return picker;
    return nullptr;
}

void PickerViewController::setTitle(const std::string& title) {
    title_ = title;
    markChanged();
}

void PickerViewController::setDoneEnabled(bool enabled) {
    if (doneEnabled_ == enabled) return;
    doneEnabled_ = enabled;
    markChanged();
}

void PickerViewController::setSelect50Title(const std::string& title) {
    select50Title_ = title;
    markChanged();
}

void PickerViewController::setEmptyText(const std::string& text) {
    if (emptyText_ == text) return;
    emptyText_ = text;
    markChanged();
}

void PickerViewController::setShowsSelect50(bool shows) {
    showsSelect50_ = shows;
    markChanged();
}

void PickerViewController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    markChanged();
}

void PickerViewController::setSections(std::vector<PickerSection> sections) {
    sections_ = std::move(sections);
    // A shorter list may end before the old scroll position, so it is pulled back to the last
    // entry. The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs
    // bounds in order. scrollEnded is not called here.
    firstEntry_ = std::clamp(firstEntry_, 0, std::max(0, entryOfSection(int(sections_.size())) - 1));
    markChanged();
}

void PickerViewController::setSectionIndex(std::vector<std::string> titles) {
    sectionIndex_ = std::move(titles);
    markChanged();
}

void PickerViewController::setProgress(const PickerProgress& progress) {
    progress_ = progress;
    markChanged();
}

void PickerViewController::setLayout(const PickerLayout& layout) {
    layout_ = layout;
    markChanged();
}

// Replaces the whole row, picture included, so look must carry the picture if it is to stay. A
// position outside the list is ignored.
void PickerViewController::updateRow(int section, int row, const PickerRow& look) {
    if (section < 0 || section >= int(sections_.size())) return;
    auto& rows = sections_[std::size_t(section)].rows;
    if (row < 0 || row >= int(rows.size())) return;
    rows[std::size_t(row)] = look;
    markChanged();
}

void PickerViewController::setPicture(int section, int row, std::shared_ptr<const Image> picture) {
    if (section < 0 || section >= int(sections_.size())) return;
    auto& rows = sections_[std::size_t(section)].rows;
    if (row < 0 || row >= int(rows.size())) return;
    rows[std::size_t(row)].picture = std::move(picture);
    markChanged();
}

// Each section takes one entry for its header and one per row. With sections of 3 and 2 rows,
// section 1 starts at entry 4, and asking for section 2, one past the end, gives the total of 7.
int PickerViewController::entryOfSection(int section) const {
    int entry = 0;
    for (int s = 0; s < section && s < int(sections_.size()); ++s)
        entry += 1 + int(sections_[std::size_t(s)].rows.size());
    return entry;
}

float PickerViewController::listHeight() const {
    float height = UIWindow::keyWindow()->bounds().size.height - layout_.topBarHeight -
                   layout_.searchBarHeight - (showsSelect50_ ? layout_.select50Height : 0) -
                   layout_.progressHeight;
    // Never less than one row, however much of the window the bars take.
    return std::max(height, layout_.rowHeight);
}

void PickerViewController::scrollToEntry(int entry) {
    firstEntry_ = std::clamp(entry, 0, std::max(0, entryOfSection(int(sections_.size())) - 1));
    markChanged();
    scrollEnded();
}

// Spends the list's height on entries from firstEntry_ on; a row counts if at least half of it
// fits. With 150 points of room, a header of 28 and rows of 56, the header leaves 122 and two rows
// leave 10; the third needs 28 and is left out.
std::vector<std::pair<int, int>> PickerViewController::visibleRows() const {
    std::vector<std::pair<int, int>> rows;
    float room = listHeight();
    int entry = 0;
    for (int s = 0; s < int(sections_.size()) && room > 0; ++s) {
        if (entry++ >= firstEntry_) room -= layout_.headerHeight;
        // The rows above the first entry on screen are passed in one step: a list may be long.
        const int count = int(sections_[std::size_t(s)].rows.size());
        // entry now stands at this section's row 0, so the difference is the number of rows
        // scrolled past. With firstEntry_ 3 in the first section, entry is 1 and r starts at 2. A
        // section wholly above gives count, which moves entry to the next header.
        int r = std::clamp(firstEntry_ - entry, 0, count);
        entry += r;
        for (; r < count && room > 0; ++r) {
            ++entry;
            if (room < layout_.rowHeight / 2) {
                // Using up the room also stops the outer loop, so no later section is looked at.
                room = 0;
                break;
            }
            rows.emplace_back(s, r);
            room -= layout_.rowHeight;
        }
    }
    return rows;
}

void PickerViewController::beginSearch() {
    searching_ = true;
    // The drag is closed through endDrag, so the owner still gets its scrollEnded.
    if (dragging_) endDrag();
    TextInput::focus(this);
    markChanged();
}

void PickerViewController::changeSearchText(const std::string& text) {
    searchText_ = text;
    markChanged();
}

// The typed text stays; only the focus and the searching state end.
void PickerViewController::endSearch() {
    searching_ = false;
    TextInput::unfocus(this);
    markChanged();
}

void PickerViewController::insertText(const std::string& text) {
    // Goes through the virtual changeSearchText, so an owner's override sees typed text as well as
    // text set whole.
    if (searching_) changeSearchText(searchText_ + text);
}

void PickerViewController::deleteBackward() {
    if (searching_ && !searchText_.empty()) changeSearchText(TextInput::withoutLastCharacter(searchText_));
}

void PickerViewController::returnPressed() {
    if (searching_) endSearch();
}

// Finds whether the entry is a header by stepping over the sections: with 3 and 2 rows, entries 0
// and 4 are headers. An entry past the end counts as a row.
float PickerViewController::entryHeight(int entry) const {
    int first = 0;
    for (const PickerSection& section : sections_) {
        if (entry == first) return layout_.headerHeight;
        first += 1 + int(section.rows.size());
        if (entry < first) return layout_.rowHeight;
    }
    return layout_.rowHeight;
}

void PickerViewController::beginDrag() {
    if (searching_) return;
    dragging_ = true;
    dragStartEntry_ = firstEntry_;
}

// Recounts from the entry where the drag began, since distance is the whole movement and not a
// step. With rows of 56, the first passes at 28 points and the second at 84, because each passed
// row takes its full height off the distance. Moving back measures the entry before the current
// one.
void PickerViewController::dragTo(float distance) {
    if (!dragging_) return;
    const int last = std::max(0, entryOfSection(int(sections_.size())) - 1);
    int entry = dragStartEntry_;
    if (distance > 0) {
        while (entry < last && distance >= entryHeight(entry) / 2) {
            distance -= entryHeight(entry);
            ++entry;
        }
    } else {
        while (entry > 0 && -distance >= entryHeight(entry - 1) / 2) {
            distance += entryHeight(entry - 1);
            --entry;
        }
    }
    // The list may have shrunk since the drag began, leaving the start entry beyond its end.
    entry = std::clamp(entry, 0, last);
    if (entry == firstEntry_) return;
    firstEntry_ = entry;
    markChanged();
}

void PickerViewController::endDrag() {
    // Makes a second call harmless: when a search has already ended the drag, lifting the finger
    // does not report scrollEnded again.
    if (!dragging_) return;
    dragging_ = false;
    scrollEnded();
}
