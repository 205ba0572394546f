#pragma once
// The platform's text-message composer, drawn by the engine's overlay host: the recipients, the
// body and Send, Cancel and Fail. The player may take recipients off before sending; the result
// says who the message really went to (`sentRecipients`), so a reward can count them. Results
// reach the delegate (not held) through MainQueue: 0 cancelled, 1 sent, 2 failed. A sent message
// is appended to "sms-outbox.jsonl" with its recipients and body.
#include "platform/system/WeakDelegate.h"
#include "platform/views/UIViewController.h"

#include <string>
#include <vector>

class MFMessageComposeViewController;

enum MessageComposeResult : int {
    MessageComposeResultCancelled = 0,
    MessageComposeResultSent = 1,
    MessageComposeResultFailed = 2,
};

class MFMessageComposeViewControllerDelegate {
  public:
    virtual ~MFMessageComposeViewControllerDelegate() = default;
    virtual void messageComposeViewControllerDidFinishWithResult(MFMessageComposeViewController* controller,
                                                                 int result) = 0;
};

class MFMessageComposeViewController : public UIViewController {
  public:
    // Only a phone sends text messages.
    static bool canSendText();
    // The composer the player sees: the topmost one presented, or nothing.
    static MFMessageComposeViewController* topmost();

    void setRecipients(const std::vector<std::string>& recipients);
    const std::vector<std::string>& recipients() const { return recipients_; }
    void setBody(const std::string& body);
    const std::string& body() const { return body_; }
    void setMessageComposeDelegate(MFMessageComposeViewControllerDelegate* delegate) {
        delegate_.reset(delegate);
    }

    // The player's actions; each answers false (changing nothing) once a result was given.
    bool removeRecipientAtIndex(int index);
    bool send();
    bool cancel();
    bool fail();
    bool hasFinished() const { return finished_; }
    // Whom the sent message went to (empty unless sent).
    const std::vector<std::string>& sentRecipients() const { return sent_; }

    std::string kindName() const override { return "composer"; }

  private:
    bool finish(int result);

    std::vector<std::string> recipients_;
    std::vector<std::string> sent_;
    std::string body_;
    WeakDelegate<MFMessageComposeViewControllerDelegate> delegate_;
    bool finished_ = false;
};
