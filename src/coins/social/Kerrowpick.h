#pragma once
// The contacts picker: the address book's people in the 27 sections "A" to "Z" and "#", numbers
// already invited greyed, a ten-step reward progress (Done from 5 numbers), and a button that picks
// up to 50 numbers at random. Drawn by the engine as a platform picker; its sizes come from the
// layout file named by the module's resource-bundle format applied to "Kerrowpick" (".json" appended).
// The address book is read, checked, sorted and made into rows on the book's reading thread while
// the picker shows its loading cover; the main thread only takes the finished list over.
#include "coins/social/ContactsPickerModel.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/WeakRef.h"
#include "platform/invites/PickerViewController.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace pello {

class KerrowpickDelegate {
  public:
    virtual ~KerrowpickDelegate() = default;
    virtual void numberOfRowsSelected(int count, const std::vector<std::string>& numbers) = 0;
    virtual void dismissed() = 0;
};

class Kerrowpick : public PickerViewController {
  public:
    static constexpr const char* kNoContactsText =
        "There are no contacts with a phone number in your address book.";

    static Ref<Kerrowpick> create(const std::string& resourceBundlePathFormat);
    ~Kerrowpick() override;

    void setDelegate(KerrowpickDelegate* delegate, Object* owner);
    void setSendTo50BonusRatio(float ratio) { ratio_ = ratio; }
    void setBlockedNumbers(const std::vector<std::string>& numbers) { model_.setBlocked(numbers); }
    void setBonus1Message(const std::string& text) { bonus1_ = text; }
    void setBonus2Message(const std::string& text) { bonus2_ = text; }
    void setSelect50ButtonLabelFormat(const std::string& format) { select50Format_ = format; }
    // Starts reading the address book on its reading thread, against the blocked numbers set
    // before. The loading cover shows until the list arrives; a picker that has gone by then is
    // skipped, and one that goes stops the reading.
    void viewDidLoad();
    // The address book is being read.
    bool isReadingContacts() const { return static_cast<bool>(reading_); }
    void hideLoadingFeedback() { setLoading(false); }

    ContactsPickerModel& model() { return model_; }
    void actuallySelect50();
    void respondInviteDelegate();

    void tapRow(int section, int row) override;
    void pressDone() override;
    void pressCancel() override;
    void pressSelect50() override;

  private:
    struct Contacts {
        ContactsPickerModel model;
        std::vector<PickerSection> sections;
    };
    static PickerRow lookOf(const ContactsPickerModel& model, std::size_t rowIndex);
    static std::vector<PickerSection> sectionsOf(const ContactsPickerModel& model);
    void contactsRead(Contacts contacts);
    void updateTable(std::vector<PickerSection> sections);
    void selectedContact(std::size_t rowIndex);
    void updateProgressBar();
    void afterTimer(void (Kerrowpick::*operation)());

    ContactsPickerModel model_;
    KerrowpickDelegate* delegate_ = nullptr;
    WeakRef<Object> delegateOwner_;
    float ratio_ = 0;
    std::string bonus1_, bonus2_, select50Format_;
    Ref<Timer> timer_;
    // Set to stop the reading under way.
    std::shared_ptr<std::atomic<bool>> reading_;
};

} // namespace pello
