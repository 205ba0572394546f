#pragma once
// What the contacts picker shows and lets the player choose, without any drawing: one row per
// address-book person with a usable name and number, the 27 sections "A" to "Z" and "#", which
// numbers can be invited, the selection, the reward progress (ten steps, Done from 5) and picking
// up to 50 at random. A model may be filled on any thread and then handed over whole: the
// contacts picker builds it on the address book's reading thread.
#include "platform/invites/AddressBook.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pello {

class ContactsPickerModel {
  public:
    static constexpr int kPickLimit = 50;
    static constexpr int kFirstBonusLevel = 5;
    static constexpr int kSecondBonusLevel = 10;

    struct Row {
        std::string letter;
        std::string name;
        std::string telephone; // as the address book writes it; several joined by ","
        bool checked = false;
    };
    struct Section {
        std::string title;
        std::vector<std::size_t> rows; // into rows()
    };
    struct Progress {
        float value = 0;
        int highlightedStep = 0;
        std::string message;
        bool doneEnabled = false;
        int pulsingBonus = 0;
    };

    // The first "iPhone" number; else the last "mobile" one; else the first number of another label.
    static std::string bestPhoneNumber(const std::vector<AddressBookPhone>& phones);

    // One row per person with a name and a number that is a plain telephone number
    // (`InviteText::isPlainTelephone`); the other numbers are counted in one line. Costs in
    // proportion to the people (and a sort): not for the frame loop. Once `stop` answers true the
    // model is left empty.
    void setPeople(const std::vector<AddressBookPerson>& people, const AddressBook::StopRequest& stop = {});
    void setBlocked(const std::vector<std::string>& numbers);
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<Section>& sections() const { return sections_; }
    // Section and row position of a row index.
    std::pair<int, int> placeOf(std::size_t rowIndex) const;

    // Longer than 5 characters, not "-1" and not already invited (compared without "-", " ", "(", ")").
    bool isValidNumber(const std::string& number) const;
    // Every number of the row is valid.
    bool isSelectable(const Row& row) const;
    // Counted when the people or the blocked numbers are set.
    int validNumbersCount() const { return validCount_; }
    // The select-50 title: the format's two placeholders filled with "all" or "50" and the coins
    // for that many numbers (cut to a whole number); never used as a printf format.
    std::string select50Label(const std::string& format, float coinsPerNumber) const;

    // Flips a selectable row; answers false (nothing changes) for a row that is not.
    bool toggle(std::size_t rowIndex);
    int count() const { return count_; }
    // The first number of each chosen row, in the order chosen.
    const std::vector<std::string>& selectedNumbers() const { return selected_; }

    static Progress progressFor(int level, const std::string& bonus1Message,
                                const std::string& bonus2Message);

    // The rows that picking 50 chooses, in order (see the friends picker's): one draw for each
    // row looked at, until enough are chosen.
    std::vector<std::size_t> pickUpTo50(const std::function<uint32_t()>& random) const;

  private:
    static std::string firstNumber(const Row& row);
    void countValidNumbers();

    std::vector<Row> rows_;
    std::vector<Section> sections_;
    std::vector<std::pair<int, int>> places_; // by row index
    std::set<std::string> blocked_;
    std::vector<std::string> selected_;
    int count_ = 0;
    int validCount_ = 0;
};

} // namespace pello
