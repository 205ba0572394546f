#pragma once
// What the friends picker shows and lets the player choose, without any drawing: the friend list
// filed in sections by first letter, the search filter, which friends are greyed (already invited,
// already playing), the selection with its Done state, and picking up to 50 at random.
#include "foundation/objects/Array.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pello {

struct FriendRecord {
    std::string id;
    std::string name;
    bool hasName = false;
    bool installed = false;
    std::string pictureURL;

    // The social network's friend records ("id", "name", "installed", "picture" {"data" {"url"}});
    // entries without an identifier are skipped, and those whose identifier is not a friend's
    // (`InviteText::isFriendId`) are left out with one line for the list.
    static std::vector<FriendRecord> fromList(const Array* list);
};

class FriendsPickerModel {
  public:
    static constexpr int kPickLimit = 50;
    enum class Status { Invitable, AlreadyInvited, AlreadyPlaying };

    struct Row {
        std::string letter;
        std::string name;
        std::size_t friendIndex;
    };
    struct Section {
        std::string title;
        std::vector<Row> rows;
    };

    void setFriends(std::vector<FriendRecord> friends);
    const std::vector<FriendRecord>& friends() const { return friends_; }
    void setBlocked(const std::vector<std::string>& ids);

    // Keeps the friends whose name contains the text ignoring case, and those without a name; an
    // empty text keeps all. Rebuilds the sections.
    void setSearchText(const std::string& text);
    const std::vector<Section>& sections() const { return sections_; }
    // The section titles when there are more than 4 sections, else none.
    std::vector<std::string> indexTitles() const;

    Status statusOf(const FriendRecord& record) const;
    static const char* statusText(Status status);
    // A tap selects only an invitable friend, and none while a search is typed.
    bool canTap(const FriendRecord& record, bool searching) const;

    // Adds or removes; answers whether it was added.
    bool toggle(const std::string& id);
    bool isSelected(const std::string& id) const { return selected_.count(id) > 0; }
    int count() const { return count_; }
    bool isDoneEnabled() const { return doneEnabled_; }
    // In the order they were chosen.
    const std::vector<std::string>& selectedIds() const { return order_; }

    // The friends that picking 50 chooses, in order: the whole list shuffled (each position i
    // swapped with i + random % (n - i)), passing over friends selected, playing or already
    // invited, until 50 are selected.
    std::vector<std::string> pickUpTo50(const std::function<uint32_t()>& random) const;

  private:
    void rebuild();

    std::vector<FriendRecord> friends_;
    std::vector<std::size_t> filtered_;
    std::set<std::string> blocked_;
    std::set<std::string> selected_;
    std::vector<std::string> order_;
    std::vector<Section> sections_;
    int count_ = 0;
    bool doneEnabled_ = false;
};

} // namespace pello
