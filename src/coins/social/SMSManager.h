#pragma once
// The SMS invitation: the address-book permission (its answer, which comes on another thread, is
// handed to the main thread first), the contacts picker, the message composer with the chosen
// numbers, the list of numbers already invited, and the module told how many recipients the
// message really went to. State goes to the delegate (stored under "smsmanager").
#include "coins/social/Kerrowpick.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "platform/invites/MessageComposer.h"
#include "platform/views/UIAlertView.h"

#include <string>
#include <vector>

class UIViewController;

namespace pello {

class SMSDelegate {
  public:
    virtual ~SMSDelegate() = default;
    virtual void handleSMSExitWithReward(int numberSent) = 0;
    virtual void handleSMSExitWithoutReward() = 0;
    virtual void saveDataForTheSMSManager(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadDataForTheSMSManager() = 0;
};

struct SMSInvitation {
    std::string resourceBundlePathFormat;
    std::string message;
    std::string bonus1Format; // one placeholder: the coins at 5 numbers
    std::string bonus2Format; // one placeholder: the coins at 10 numbers
    float coinsPerNumber = 0;
    std::string title;
    std::string select50Format; // two placeholders: how many, how many coins
};

class SMSManager : public Object,
                   public KerrowpickDelegate,
                   public MFMessageComposeViewControllerDelegate,
                   public UIAlertViewDelegate {
  public:
    static constexpr const char* kSentNumbersKey = "SENT_SMS_PHONE_NUMBERS";
    // Numbers invited kept at most, as the friends invited are: past it the numbers invited first
    // are forgotten first (and can be invited again), so no address book grows the savegame for good.
    static constexpr std::size_t kMaximumSentNumbers = 5000;

    // The delegate (the module) outlives the manager.
    static Ref<SMSManager> create(SMSDelegate* delegate);
    static bool canDeviceSendSMS();
    // The bonus texts for a coins-per-number value.
    static std::string bonusMessage(const std::string& format, float coinsPerNumber, int numbers);

    void showWithParent(UIViewController* parent, const SMSInvitation& invitation);
    Kerrowpick* controller() const { return controller_.get(); }

    void numberOfRowsSelected(int count, const std::vector<std::string>& numbers) override;
    void dismissed() override;
    void messageComposeViewControllerDidFinishWithResult(MFMessageComposeViewController* composer,
                                                         int result) override;
    void alertViewClickedButtonAtIndex(UIAlertView* alertView, int buttonIndex) override;

    // The stored list, its newest `kMaximumSentNumbers` at most.
    std::vector<std::string> retrieveSentNumbers();

  private:
    void permissionAnswered(bool granted);
    void showPermissionAlert();
    void showPicker();
    void sendSMS(const std::vector<std::string>& numbers);
    void saveNumbers(const std::vector<std::string>& numbers);
    void save();
    void load();

    SMSDelegate* delegate_ = nullptr;
    UIViewController* parent_ = nullptr; // not held: the module's root controller
    Ref<Kerrowpick> controller_;
    Ref<MFMessageComposeViewController> composer_;
    SMSInvitation invitation_;
    std::vector<std::string> currentNumbers_;
    int rotation_ = 3;
    Ref<Dictionary> saveData_;
};

} // namespace pello
