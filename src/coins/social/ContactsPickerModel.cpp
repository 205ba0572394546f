/*
 * Turns address-book people into rows the player can invite, and keeps the selection and reward
 * figures that go with them. setPeople builds everything in one pass: it filters, sorts, then
 * files row indices into sections, so sections and places refer to positions in rows_ and hold
 * good only until the next setPeople. Blocked numbers live apart from the people and survive a
 * refill, and a change to either recounts the valid numbers. toggle is what moves the selection;
 * pickUpTo50 only proposes row indices and leaves the checking to its caller.
 */
#include "coins/social/ContactsPickerModel.h"

#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "foundation/TextTemplate.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pello {

// An "iPhone" label ends the search at once, while a "mobile" one replaces whatever was held and
// shuts out later numbers of other labels. With home 1, mobile 2, work 3, mobile 4, the answer is
// 4. No phones gives an empty string, which setPeople skips.
std::string ContactsPickerModel::bestPhoneNumber(const std::vector<AddressBookPhone>& phones) {
    std::string chosen;
    bool mobileSeen = false;
    for (const AddressBookPhone& phone : phones) {
        if (phone.label == "iPhone") return phone.number;
        if (phone.label == "mobile") {
            chosen = phone.number;
            mobileSeen = true;
        } else if (!mobileSeen && chosen.empty()) {
            chosen = phone.number;
        }
    }
    return chosen;
}

void ContactsPickerModel::setPeople(const std::vector<AddressBookPerson>& people,
                                    const AddressBook::StopRequest& stop) {
    rows_.clear();
    sections_.clear();
    places_.clear();
    selected_.clear();
    count_ = 0;
    validCount_ = 0;
    // Asked before each person and around the sort, the steps that take long. The counts and the
    // selection are already reset above, so clearing these three is enough to leave an empty
    // model.
    auto stopped = [&] {
        if (!stop || !stop()) return false;
        rows_.clear();
        sections_.clear();
        places_.clear();
        return true;
    };
    std::size_t refused = 0;
    for (const AddressBookPerson& person : people) {
        if (stopped()) return;
        std::string name = person.first + " " + person.last;
        std::string number = bestPhoneNumber(person.phones);
        std::string compact = InviteText::withoutSpaces(name);
        if (number.empty() || InviteText::containsNullString(number) || compact.empty()) continue;
        // A number goes to the composer as it stands: a control character, a direction override
        // or a letter in it would reach the message's recipients.
        if (!InviteText::isPlainTelephone(number)) {
            ++refused;
            continue;
        }
        rows_.push_back({compact.substr(0, 1), name, number, false});
    }
    if (refused > 0)
        logLine(LogLevel::Warning,
                "Contacts: %zu numbers are longer than %zu bytes or hold other characters than the digits, "
                "\"+\", \"-\", \" \", \"(\" and \")\"; not offered",
                refused, InviteText::kMaximumTelephoneLength);
    if (stopped()) return;
    // Must come before the sections are filled, since they store row indices. The comparison is by
    // bytes, so "Zoe" precedes "adam"; people of the same name keep their address-book order.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    if (stopped()) return;
    for (const std::string& title : InviteText::alphabetWithOther())
        sections_.push_back({title, {}});
    // A row that ends up in no section keeps {-1, -1}, the same answer placeOf gives for an index
    // out of range.
    places_.assign(rows_.size(), {-1, -1});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        std::string compact = InviteText::withoutSpaces(rows_[i].name);
        unsigned char first = static_cast<unsigned char>(compact[0]);
        // One past the last section stands for "no section". An ASCII letter is placed by its
        // distance from 'A', so "bob" gives 1; this relies on the titles starting with A to Z in
        // order, with the catch-all last.
        std::size_t section = sections_.size();
        if (InviteText::isLetter(compact) && first < 0x80)
            section = std::size_t(std::toupper(first) - 'A');
        else if (!InviteText::containsNullString(rows_[i].name))
            section = sections_.size() - 1;
        // The row stays in rows_ and in the valid count, but pickUpTo50 walks the sections and so
        // won't pick it.
        if (section == sections_.size()) continue;
        // The section's size before the push is the position the row is about to take.
        places_[i] = {int(section), int(sections_[section].rows.size())};
        sections_[section].rows.push_back(i);
    }
    countValidNumbers();
}

// Replaces the former set rather than adding to it. The entries must be in the form
// reformatTelephone gives, because that is what isValidNumber looks up.
void ContactsPickerModel::setBlocked(const std::vector<std::string>& numbers) {
    blocked_ = std::set<std::string>(numbers.begin(), numbers.end());
    countValidNumbers();
}

std::pair<int, int> ContactsPickerModel::placeOf(std::size_t rowIndex) const {
    return rowIndex < places_.size() ? places_[rowIndex] : std::pair<int, int>(-1, -1);
}

bool ContactsPickerModel::isValidNumber(const std::string& number) const {
    // The length is that of the text as written, separators included.
    if (number.size() <= 5 || number == "-1") return false;
    return blocked_.count(InviteText::reformatTelephone(number)) == 0;
}

std::string ContactsPickerModel::firstNumber(const Row& row) {
    return InviteText::split(row.telephone, ',').front();
}

bool ContactsPickerModel::isSelectable(const Row& row) const {
    for (const std::string& number : InviteText::split(row.telephone, ','))
        if (!isValidNumber(number)) return false;
    return true;
}

// Looks at each row's first number, the one toggle would select, whereas isSelectable wants all of
// them valid.
void ContactsPickerModel::countValidNumbers() {
    validCount_ = 0;
    for (const Row& row : rows_)
        if (isValidNumber(firstNumber(row))) ++validCount_;
}

std::string ContactsPickerModel::select50Label(const std::string& format, float coinsPerNumber) const {
    int invitable = validNumbersCount();
    // Exactly 50 invitable numbers read "50", not "all". With 30 numbers at 2.5 coins the label
    // gets "all" and 75; with 80 at 0.25 it gets "50" and 12, cut from 12.5.
    bool all = invitable < kPickLimit;
    int numbers = all ? invitable : kPickLimit;
    long long coins = static_cast<long long>(float(numbers) * coinsPerNumber);
    return TextTemplate::fill(format, {all ? "all" : "50", coins});
}

bool ContactsPickerModel::toggle(std::size_t rowIndex) {
    if (rowIndex >= rows_.size() || !isSelectable(rows_[rowIndex])) return false;
    Row& row = rows_[rowIndex];
    row.checked = !row.checked;
    std::string number = firstNumber(row);
    if (row.checked) {
        selected_.push_back(number);
        ++count_;
    } else {
        // Two rows may share a number and then have an entry each; removing a single one keeps
        // selected_ as long as count_.
        auto it = std::find(selected_.begin(), selected_.end(), number);
        if (it != selected_.end()) selected_.erase(it);
        --count_;
    }
    return true;
}

ContactsPickerModel::Progress ContactsPickerModel::progressFor(int level, const std::string& bonus1Message,
                                                               const std::string& bonus2Message) {
    // Indexed by level. The null at 5 is not read, because that level takes bonus1Message first.
    // Level 7 gives a value of 0.7, step 7, "Almost there...", Done enabled and bonus 1 pulsing.
    static const char* const messages[] = {
        "",      "Good Start!",    "Just a few more", "Halfway there...",   "Just one more...",
        nullptr, "On to bonus #2", "Almost there...", "You're so popular!", "Just one more..."};
    Progress progress;
    progress.value = std::clamp(float(level) * 0.1f, 0.0f, 1.0f);
    progress.highlightedStep = level <= 0 ? 0 : std::min(level, 10);
    if (level >= kSecondBonusLevel)
        progress.message = bonus2Message;
    else if (level == kFirstBonusLevel)
        progress.message = bonus1Message;
    else if (level > 0)
        progress.message = messages[level];
    progress.doneEnabled = level >= kFirstBonusLevel;
    progress.pulsingBonus = level >= kSecondBonusLevel ? 2 : level >= kFirstBonusLevel ? 1 : 0;
    return progress;
}

std::vector<std::size_t> ContactsPickerModel::pickUpTo50(const std::function<uint32_t()>& random) const {
    std::vector<std::size_t> picked;
    // Rows already chosen count towards the 50: with 12 checked, at most 38 are picked.
    int wanted = kPickLimit - count_;
    if (wanted <= 0) return picked;
    // Every row of every section, in section order.
    std::vector<std::size_t> order;
    for (const Section& section : sections_)
        order.insert(order.end(), section.rows.begin(), section.rows.end());
    // The shuffle swaps each position with one at or after it, so the row at a position is final
    // once its swap is made: the rows are looked at as they fall into place, and the shuffle stops
    // with the last one needed. The picks are those of the whole shuffle, without a draw for every
    // row of a long address book.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The divisor is at least 1, as i stays below the size. With 4 rows, i = 1 and a draw of
        // 8, position 1 swaps with 1 + 8 % 3 = 3. A row skipped below has still used up its draw.
        std::swap(order[i], order[i + random() % (order.size() - i)]);
        const Row& row = rows_[order[i]];
        if (row.checked || !isSelectable(row)) continue;
        picked.push_back(order[i]);
        if (int(picked.size()) == wanted) break;
    }
    return picked;
}

} // namespace pello
