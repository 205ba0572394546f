/*
 * Runs the contacts list on screen on top of a `ContactsPickerModel`. `viewDidLoad` hands a copy
 * of the model to the reading thread, and `contactsRead` puts the filled one in its place on the
 * main thread. From then on taps and the random pick change one row at a time through
 * `selectedContact`, and Done passes the chosen numbers to the delegate. `reading_` is both the
 * stop switch and the busy mark: while it is set, taps, select-50 and Done do nothing. Blocked
 * numbers must be set before `viewDidLoad`, since a later change is lost when the model is
 * replaced.
 */
#include "coins/social/Kerrowpick.h"

#include "foundation/Random.h"
#include "foundation/TextTemplate.h"
#include "foundation/storage/Paths.h"
#include "platform/invites/AddressBook.h"
#include "platform/system/MainQueue.h"

namespace pello {

Ref<Kerrowpick> Kerrowpick::create(const std::string& resourceBundlePathFormat) {
    Ref<Kerrowpick> picker = makeRef<Kerrowpick>();
    PickerLayout defaults;
    defaults.progressHeight = 120;
    std::string name = TextTemplate::fill(resourceBundlePathFormat, {"Kerrowpick"}) + ".json";
    picker->setLayout(PickerLayout::load(Paths::join(Paths::bundle(), name), defaults));
    return picker;
}

Kerrowpick::~Kerrowpick() {
    // The timer and the reading hold only weak references, so neither keeps the picker alive. The
    // stop flag is shared, which lets the reading thread go on testing it after the picker has
    // gone.
    if (timer_) timer_->invalidate();
    if (reading_) reading_->store(true);
}

void Kerrowpick::setDelegate(KerrowpickDelegate* delegate, Object* owner) {
    // The delegate is a plain pointer; the weakly held owner tells whether it still exists, and
    // must be tested before each call.
    delegate_ = delegate;
    delegateOwner_ = owner;
}

void Kerrowpick::viewDidLoad() {
    // A repeated call stops the reading before it. Each reading gets a flag of its own, so a late
    // result can be told from the current one.
    if (reading_) reading_->store(true);
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    reading_ = stopped;
    setLoading(true);
    setShowsSelect50(false);
    updateProgressBar();
    // The model as set so far (its blocked numbers) is filled on the reading thread; a book of the
    // largest size takes far longer than a frame to read, check and sort.
    WeakRef<Kerrowpick> weak(this);
    AddressBook::shared()->runOnReader(
        [weak, stopped, model = model_](const AddressBook::StopRequest& ending) mutable {
            // Either the picker or the address book can end the reading. The lambda refers to
            // locals of this call, so it must not be kept beyond it.
            const AddressBook::StopRequest stop = [&] { return stopped->load() || ending(); };
            auto contacts = std::make_shared<Contacts>();
            contacts->model = std::move(model);
            contacts->model.setPeople(AddressBook::shared()->people(stop), stop);
            // A stopped reading may have left the list incomplete, so it is dropped here and not
            // posted.
            if (stop()) return;
            contacts->sections = sectionsOf(contacts->model);
            if (stop()) return;
            MainQueue::post([weak, stopped, contacts] {
                Ref<Kerrowpick> self = weak.lock();
                // The flag is compared by identity: a result already queued when a newer reading
                // began no longer matches and is discarded.
                if (self && self->reading_ == stopped && !stopped->load())
                    self->contactsRead(std::move(*contacts));
            });
        });
}

void Kerrowpick::contactsRead(Contacts contacts) {
    reading_ = nullptr;
    // The model goes first because `updateTable` reads the button label and the valid numbers from
    // it. The progress comes after the table, which switches Done off, so that Done ends up
    // matching the count.
    model_ = std::move(contacts.model);
    updateTable(std::move(contacts.sections));
    updateProgressBar();
    setLoading(false);
}

// Static and given its model, so the reading thread can build rows without touching the picker.
PickerRow Kerrowpick::lookOf(const ContactsPickerModel& model, std::size_t rowIndex) {
    const ContactsPickerModel::Row& row = model.rows()[rowIndex];
    PickerRow look;
    look.name = row.name;
    bool selectable = model.isSelectable(row);
    look.greyed = !selectable;
    look.status = selectable ? "Invite to play now!" : "Already invited";
    look.showsCheck = selectable;
    look.checked = row.checked;
    return look;
}

// An address book without a usable number shows a line in the list's place rather than 27 empty
// sections.
std::vector<PickerSection> Kerrowpick::sectionsOf(const ContactsPickerModel& model) {
    std::vector<PickerSection> sections;
    if (model.rows().empty()) return sections;
    for (const ContactsPickerModel::Section& section : model.sections()) {
        // Sections and rows keep the model's order and count; `tapRow` and `placeOf` use the same
        // positions for the screen and the model.
        PickerSection shown{section.title, {}};
        shown.rows.reserve(section.rows.size());
        for (std::size_t index : section.rows)
            shown.rows.push_back(lookOf(model, index));
        sections.push_back(std::move(shown));
    }
    return sections;
}

// No select-50 strip while there is nothing it could pick.
void Kerrowpick::updateTable(std::vector<PickerSection> sections) {
    std::vector<std::string> titles;
    for (const PickerSection& section : sections)
        titles.push_back(section.title);
    const bool anyone = !sections.empty();
    setEmptyText(anyone ? "" : kNoContactsText);
    setSections(std::move(sections));
    setSectionIndex(titles);
    setSelect50Title(model_.select50Label(select50Format_, ratio_));
    setShowsSelect50(model_.validNumbersCount() > 0);
    setDoneEnabled(false);
}

void Kerrowpick::updateProgressBar() {
    ContactsPickerModel::Progress level = ContactsPickerModel::progressFor(model_.count(), bonus1_, bonus2_);
    PickerProgress shown;
    shown.shown = true;
    shown.value = level.value;
    shown.highlightedStep = level.highlightedStep;
    shown.message = level.message;
    shown.pulsingBonus = level.pulsingBonus;
    shown.bonus1 = bonus1_;
    shown.bonus2 = bonus2_;
    setProgress(shown);
    setDoneEnabled(level.doneEnabled);
}

void Kerrowpick::selectedContact(std::size_t rowIndex) {
    // A toggle that the model refuses leaves the row and the progress as they are.
    if (!model_.toggle(rowIndex)) return;
    auto [section, row] = model_.placeOf(rowIndex);
    updateRow(section, row, lookOf(model_, rowIndex));
    updateProgressBar();
}

void Kerrowpick::tapRow(int section, int row) {
    if (reading_) return;
    const auto& sections = model_.sections();
    if (section < 0 || section >= int(sections.size()) || row < 0 ||
        row >= int(sections[std::size_t(section)].rows.size()))
        return;
    selectedContact(sections[std::size_t(section)].rows[std::size_t(row)]);
}

void Kerrowpick::afterTimer(void (Kerrowpick::*operation)()) {
    // The work waits for a later turn of the run loop, which gives the loading cover a chance to
    // appear before the main thread is busy. The picker may go in the meantime, hence the weak
    // reference.
    setLoading(true);
    WeakRef<Kerrowpick> weak(this);
    timer_ = RunLoop::main()->scheduleTimer(0.01, false, [weak, operation](Timer*) {
        if (Ref<Kerrowpick> self = weak.lock()) {
            self->timer_ = nullptr;
            (self.get()->*operation)();
        }
    });
}

void Kerrowpick::pressSelect50() {
    if (reading_) return;
    afterTimer(&Kerrowpick::actuallySelect50);
}

void Kerrowpick::actuallySelect50() {
    // The whole pick is made before the first row is toggled, so the changing selection does not
    // affect it.
    for (std::size_t index : model_.pickUpTo50([] { return Random::arc4random(); }))
        selectedContact(index);
    setLoading(false);
}

void Kerrowpick::pressDone() {
    if (reading_ || !delegate_ || !delegateOwner_.get()) return;
    // The cover stays up after the answer; `SMSManager::sendSMS` takes it down once the message
    // composer is presented.
    afterTimer(&Kerrowpick::respondInviteDelegate);
}

void Kerrowpick::respondInviteDelegate() {
    // Tested again because the owner may have gone while the timer ran.
    if (delegate_ && delegateOwner_.get())
        delegate_->numberOfRowsSelected(model_.count(), model_.selectedNumbers());
}

void Kerrowpick::pressCancel() {
    // The delegate may drop its reference in `dismissed`, as `SMSManager` does; without this one
    // the picker could be destroyed before it dismisses itself.
    Ref<Kerrowpick> keep(this);
    if (delegate_ && delegateOwner_.get()) delegate_->dismissed();
    if (presentingViewController()) dismissViewControllerAnimated(true);
}

} // namespace pello
