/*
 * Takes an SMS invitation from the contacts permission through the picker and the message composer
 * to the reward. `showWithParent` settles the permission and opens the picker, whose chosen
 * numbers come back through `numberOfRowsSelected` and go to the composer; the composer's result
 * decides what the delegate is told. A set `controller_` marks a running invitation and blocks a
 * second one. Numbers that were sent to are stored through the delegate and come back as the
 * blocked numbers of the next picker.
 */
#include "coins/social/SMSManager.h"

#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "platform/invites/AddressBook.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/MainQueue.h"
#include "platform/system/SystemVersion.h"
#include "platform/views/UIWindow.h"

#include <algorithm>
#include <cmath>

namespace pello {

Ref<SMSManager> SMSManager::create(SMSDelegate* delegate) {
    Ref<SMSManager> manager = makeRef<SMSManager>();
    manager->delegate_ = delegate;
    // Remembered at creation and put back whenever the composer finishes.
    manager->rotation_ = UIWindow::statusBarOrientation();
    return manager;
}

bool SMSManager::canDeviceSendSMS() {
    return DeviceFacts::canSendSMS();
}

std::string SMSManager::bonusMessage(const std::string& format, float coinsPerNumber, int numbers) {
    // The product is rounded down, so the text does not promise more than was earned: 2.5 coins
    // for 5 numbers is 12.5 and shows as 12.
    return TextTemplate::fill(format, {static_cast<long long>(std::floor(double(coinsPerNumber) * numbers))});
}

void SMSManager::showWithParent(UIViewController* parent, const SMSInvitation& invitation) {
    if (controller_) {
        logLine(LogLevel::Warning, "SMSManager: an SMS invitation already runs; not starting another");
        return;
    }
    // Kept because the permission answer arrives later and starts again from these two members.
    parent_ = parent;
    invitation_ = invitation;
    // Systems before 6.0 skip the permission step and go straight to the picker.
    if (SystemVersion::compare(DeviceFacts::systemVersion(), "6.0") >= 0) {
        switch (AddressBook::shared()->authorizationStatus()) {
        case AddressBook::NotDetermined: {
            // The player may take any time to answer, and the manager can be gone by then; the
            // answer is then ignored.
            WeakRef<SMSManager> weak(this);
            AddressBook::shared()->requestAccess([weak](bool granted) {
                // The platform answers on a thread of its own: nothing is touched before the main thread.
                MainQueue::post([weak, granted] {
                    if (Ref<SMSManager> self = weak.lock()) self->permissionAnswered(granted);
                });
            });
            return;
        }
        case AddressBook::Authorized:
            break;
        default:
            showPermissionAlert();
            return;
        }
    }
    showPicker();
}

// A refusal shows the alert, whose closing tells the module once.
void SMSManager::permissionAnswered(bool granted) {
    // Starting over reads the authorization status again. No picker exists yet, so the check for a
    // running invitation lets it pass.
    if (granted)
        showWithParent(parent_, invitation_);
    else
        showPermissionAlert();
}

void SMSManager::showPermissionAlert() {
    Ref<UIAlertView> alert = UIAlertView::alertWithTitle(
        "No permission to show contacts!", "please change privacy setting in settings app", this, "ok");
    alert->show();
}

void SMSManager::alertViewClickedButtonAtIndex(UIAlertView*, int) {
    if (delegate_) delegate_->handleSMSExitWithoutReward();
}

void SMSManager::showPicker() {
    controller_ = Kerrowpick::create(invitation_.resourceBundlePathFormat);
    // The manager is both delegate and owner, so the picker's weak reference tells it when the
    // manager has gone.
    controller_->setDelegate(this, this);
    controller_->setSendTo50BonusRatio(invitation_.coinsPerNumber);
    // This and the settings below must come before `viewDidLoad`, which copies the model for the
    // reading thread and draws the bonus messages.
    controller_->setBlockedNumbers(retrieveSentNumbers());
    controller_->setBonus1Message(bonusMessage(invitation_.bonus1Format, invitation_.coinsPerNumber, 5));
    controller_->setBonus2Message(bonusMessage(invitation_.bonus2Format, invitation_.coinsPerNumber, 10));
    controller_->setTitle(invitation_.title);
    controller_->setSelect50ButtonLabelFormat(invitation_.select50Format);
    parent_->presentViewController(controller_.get(), true);
    controller_->viewDidLoad();
}

// The count is ignored because the list carries it. Separators are taken out here, so the composer
// gets bare numbers.
void SMSManager::numberOfRowsSelected(int, const std::vector<std::string>& numbers) {
    std::vector<std::string> cleaned;
    for (const std::string& number : numbers)
        cleaned.push_back(InviteText::reformatTelephone(number));
    sendSMS(cleaned);
}

void SMSManager::sendSMS(const std::vector<std::string>& numbers) {
    currentNumbers_ = numbers;
    composer_ = makeRef<MFMessageComposeViewController>();
    composer_->setMessageComposeDelegate(this);
    composer_->setRecipients(numbers);
    composer_->setBody(invitation_.message);
    // The composer goes on top of the picker, which stays beneath it for the player to return to
    // after cancelling.
    if (controller_) {
        controller_->presentViewController(composer_.get(), true);
        controller_->hideLoadingFeedback();
    }
}

void SMSManager::messageComposeViewControllerDidFinishWithResult(MFMessageComposeViewController* composer,
                                                                 int result) {
    // The delegate may release the manager from inside its callback, while members are still used
    // below.
    Ref<SMSManager> keep(this);
    // Only the recipients the message really went to count and are remembered.
    std::vector<std::string> sent = composer ? composer->sentRecipients() : std::vector<std::string>();
    // This may drop the last reference to the composer, so its recipients had to be read before.
    composer_ = nullptr;
    if (result == MessageComposeResultCancelled) {
        // Cancelling closes only the composer: the picker stays open with its selection,
        // `controller_` stays set and the delegate hears nothing yet.
        if (controller_) controller_->dismissViewControllerAnimated(true);
    } else {
        controller_ = nullptr;
        if (result == MessageComposeResultSent) {
            // Stored before the delegate is told, so the saved numbers are already up to date when
            // it handles the reward.
            saveNumbers(sent);
            if (delegate_) delegate_->handleSMSExitWithReward(int(sent.size()));
        } else if (delegate_) {
            delegate_->handleSMSExitWithoutReward();
        }
        // The parent presented the picker, so this closes the picker together with the composer on
        // top of it.
        if (parent_) parent_->dismissViewControllerAnimated(true);
    }
    currentNumbers_.clear();
    UIWindow::setStatusBarOrientation(rotation_);
}

void SMSManager::dismissed() {
    // Telling the delegate can release the manager, and `controller_` is still to be cleared. The
    // picker holds itself during this call, so letting go of it here does not cut short its own
    // dismissal.
    Ref<SMSManager> keep(this);
    if (delegate_) delegate_->handleSMSExitWithoutReward();
    controller_ = nullptr;
}

void SMSManager::load() {
    // Starting from an empty dictionary leaves `saveData_` usable even without a delegate or
    // stored data. Values are copied deeply, so later changes here do not reach the delegate's own
    // dictionary.
    saveData_ = Dictionary::create();
    if (!delegate_) return;
    if (Ref<Dictionary> stored = delegate_->loadDataForTheSMSManager())
        for (const auto& [key, value] : *stored)
            saveData_->set(key, value.deepCopy());
}

void SMSManager::save() {
    if (!saveData_) saveData_ = Dictionary::create();
    // The delegate gets a separate copy, which later changes to `saveData_` cannot alter.
    Value copy = Value(saveData_).deepCopy();
    if (delegate_ && copy.dictionary()) delegate_->saveDataForTheSMSManager(copy.dictionary());
}

std::vector<std::string> SMSManager::retrieveSentNumbers() {
    // Loaded afresh each time, so the delegate's data counts and not an earlier copy. Entries that
    // are not strings are skipped, and trimming affects only the returned list until `saveNumbers`
    // writes it back.
    load();
    std::vector<std::string> numbers;
    if (Array* stored = saveData_->arrayForKey(kSentNumbersKey))
        for (const Value& number : *stored)
            if (number.string()) numbers.push_back(*number.string());
    InviteText::keepNewest(numbers, kMaximumSentNumbers);
    return numbers;
}

void SMSManager::saveNumbers(const std::vector<std::string>& sent) {
    std::vector<std::string> numbers = retrieveSentNumbers();
    for (const std::string& number : sent) {
        std::string cleaned = InviteText::reformatTelephone(number);
        // Comparing cleaned forms makes "01-23" and "(01) 23" one number. A known number keeps its
        // old place: A, B followed by sending to B, C gives A, B, C, so inviting B again does not
        // make it newer.
        if (std::find(numbers.begin(), numbers.end(), cleaned) == numbers.end()) numbers.push_back(cleaned);
    }
    if (std::size_t dropped = InviteText::keepNewest(numbers, kMaximumSentNumbers))
        logLine(LogLevel::Info,
                "SMSManager: the invited numbers keep %zu; the %zu invited first are forgotten",
                kMaximumSentNumbers, dropped);
    Ref<Array> list = Array::create();
    for (const std::string& number : numbers)
        list->add(number);
    // Only this key is replaced; whatever else `load` brought in goes back to the delegate with
    // it.
    saveData_->set(kSentNumbersKey, list);
    save();
}

} // namespace pello
