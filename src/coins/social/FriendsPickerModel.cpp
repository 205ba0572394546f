/*
 * Turns the social network's friend list into a searchable, sectioned list and keeps track of
 * which friends are chosen. Records come in through `fromList` and `setFriends`; each change of
 * friends or search text refills `filtered_` with positions in `friends_`, from which `rebuild`
 * makes the sections. The selection is held by identifier, apart from the rows, so filtering does
 * not lose it. Status depends on the blocked identifiers and the installed flag alone, and the
 * random pick relies on it too.
 */
#include "coins/social/FriendsPickerModel.h"

#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "foundation/OutsideText.h"
#include "foundation/objects/Dictionary.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace pello {

namespace {
// The first character (a whole UTF-8 sequence), upper-cased when it is ASCII.
std::string firstCharacter(const std::string& text) {
    // The high bits of the lead byte give the length: "É" starts with 0xC3, and 0xC3 >> 5 is 6, so
    // two bytes are taken. A stray continuation byte counts as one character, and a sequence cut
    // short gives what is left of it.
    if (text.empty()) return "";
    unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
    std::string first = text.substr(0, std::min(length, text.size()));
    if (length == 1) first[0] = char(std::toupper(lead));
    return first;
}

std::string lowerCase(std::string text) {
    // The character goes in as unsigned because `tolower` is undefined for negative values, which
    // bytes above 0x7F can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
} // namespace

// A null list gives no records, and items that are not dictionaries are passed over. Refused
// identifiers are only counted in the loop, so that a bad list costs one log line and not one per
// friend.
std::vector<FriendRecord> FriendRecord::fromList(const Array* list) {
    std::vector<FriendRecord> records;
    if (!list) return records;
    std::size_t refused = 0;
    for (const Value& item : *list) {
        Dictionary* entry = item.dictionary();
        if (!entry) continue;
        FriendRecord record;
        record.id = entry->stringForKey("id");
        if (record.id.empty()) continue;
        // The identifier is what the invite lists keep in the savegame and what becomes a graph path.
        if (!InviteText::isFriendId(record.id)) {
            ++refused;
            continue;
        }
        const Value& name = entry->valueForKey("name");
        // Taken from the raw value before cleaning, so a name that is an empty string still counts
        // as a name; only a value that is no string sets this to false.
        record.hasName = name.string() != nullptr;
        // A name from the social network is shown in the picker as it is kept here.
        record.name = OutsideText::cleanAndLog(name.stringValue(), OutsideText::kLabel,
                                               "FriendsPicker: a friend's name");
        record.installed = entry->boolForKey("installed");
        // Both levels must be dictionaries; otherwise the record stays in the list with an empty
        // picture address.
        if (Dictionary* picture = entry->dictionaryForKey("picture"))
            if (Dictionary* data = picture->dictionaryForKey("data"))
                record.pictureURL = data->stringForKey("url");
        records.push_back(std::move(record));
    }
    if (refused > 0)
        logLine(LogLevel::Warning,
                "FriendsPicker: %zu friends whose identifier is not 1 to %zu digits; left out", refused,
                InviteText::kMaximumFriendIdDigits);
    return records;
}

void FriendsPickerModel::setFriends(std::vector<FriendRecord> friends) {
    friends_ = std::move(friends);
    // `filtered_` still holds positions in the old list, so it must be refilled before anything
    // uses it; the empty text takes in each new friend.
    setSearchText("");
}

void FriendsPickerModel::setBlocked(const std::vector<std::string>& ids) {
    blocked_ = std::set<std::string>(ids.begin(), ids.end());
}

void FriendsPickerModel::setSearchText(const std::string& text) {
    filtered_.clear();
    for (std::size_t i = 0; i < friends_.size(); ++i)
        if (text.empty() || !friends_[i].hasName || InviteText::containsIgnoringCase(friends_[i].name, text))
            filtered_.push_back(i);
    rebuild();
}

// Rows sorted by name in plain byte order, filed under the upper-cased first character of the
// name without spaces; the sections in case-insensitive order. Every rebuild turns Done off.
void FriendsPickerModel::rebuild() {
    std::vector<Row> rows;
    for (std::size_t index : filtered_) {
        // Leading spaces do not decide the section: " Ann" is filed under "A". A name that is
        // empty or only spaces gets no row, although `pickUpTo50` can still choose that friend.
        std::string compact = InviteText::withoutSpaces(friends_[index].name);
        if (compact.empty()) continue;
        rows.push_back({firstCharacter(compact), friends_[index].name, index});
    }
    // Sorting before filing is what orders the rows inside each section; friends with equal names
    // keep the order of the friend list.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    std::map<std::string, std::vector<Row>> filed;
    for (Row& row : rows)
        filed[row.letter].push_back(std::move(row));
    sections_.clear();
    for (auto& [title, sectionRows] : filed)
        sections_.push_back({title, std::move(sectionRows)});
    // The map has already ordered the titles by byte. Lower-casing moves the signs that lie
    // between "Z" and "a": "_" (0x5F) comes after "A" (0x41) in the map, but before "a" (0x61)
    // here.
    std::stable_sort(sections_.begin(), sections_.end(), [](const Section& a, const Section& b) {
        return lowerCase(a.title) < lowerCase(b.title);
    });
    doneEnabled_ = false;
}

std::vector<std::string> FriendsPickerModel::indexTitles() const {
    std::vector<std::string> titles;
    if (sections_.size() > 4)
        for (const Section& section : sections_)
            titles.push_back(section.title);
    return titles;
}

FriendsPickerModel::Status FriendsPickerModel::statusOf(const FriendRecord& record) const {
    // Blocked is tested first, so a friend who is both invited and playing shows as already
    // invited.
    if (blocked_.count(record.id)) return Status::AlreadyInvited;
    if (record.installed) return Status::AlreadyPlaying;
    return Status::Invitable;
}

const char* FriendsPickerModel::statusText(Status status) {
    switch (status) {
    case Status::AlreadyInvited:
        return "Already invited";
    case Status::AlreadyPlaying:
        return "Already playing!";
    case Status::Invitable:
        break;
    }
    return "Invite to play now!";
}

bool FriendsPickerModel::canTap(const FriendRecord& record, bool searching) const {
    return !searching && statusOf(record) == Status::Invitable;
}

bool FriendsPickerModel::toggle(const std::string& id) {
    // `selected_`, `order_` and `count_` change together here and must keep describing the same
    // identifiers. Whether the friend may be chosen is not checked; that is for `canTap` or
    // `statusOf` beforehand.
    if (selected_.erase(id)) {
        order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
        --count_;
        if (count_ <= 0) doneEnabled_ = false;
        return false;
    }
    selected_.insert(id);
    order_.push_back(id);
    ++count_;
    doneEnabled_ = true;
    return true;
}

std::vector<std::string> FriendsPickerModel::pickUpTo50(const std::function<uint32_t()>& random) const {
    std::vector<std::string> picked;
    // Friends already selected use up the limit: with 12 selected, at most 38 are picked. The
    // result is only a proposal, and nothing is selected until the caller toggles it.
    int wanted = kPickLimit - count_;
    if (wanted <= 0) return picked;
    std::vector<std::size_t> order(friends_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // At the last position the divisor is 1, so it is never zero. With 3 friends, i = 1 and a
    // random value of 7, 7 % 2 = 1 swaps positions 1 and 2.
    for (std::size_t i = 0; i < order.size(); ++i)
        std::swap(order[i], order[i + random() % (order.size() - i)]);
    for (std::size_t index : order) {
        const FriendRecord& record = friends_[index];
        // Friends already invited are passed over, as the contacts picker passes over invited numbers.
        if (selected_.count(record.id) || statusOf(record) != Status::Invitable) continue;
        // The friend list may name someone twice; a caller toggling the same identifier a second
        // time would deselect it again.
        if (std::find(picked.begin(), picked.end(), record.id) != picked.end()) continue;
        picked.push_back(record.id);
        if (int(picked.size()) == wanted) break;
    }
    return picked;
}

} // namespace pello
