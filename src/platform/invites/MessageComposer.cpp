/*
 * Holds one text message while the player edits it and ends it with at most one result. Sending,
 * cancelling and failing all go through finish, which shuts out further actions, journals the
 * result and posts it to the delegate. Nothing here takes the composer off the screen; topmost
 * merely skips it once it has finished.
 */
#include "platform/invites/MessageComposer.h"

#include "platform/standins/Journal.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIWindow.h"

bool MFMessageComposeViewController::canSendText() {
    return DeviceFacts::canSendSMS();
}

MFMessageComposeViewController* MFMessageComposeViewController::topmost() {
    for (UIViewController* c = UIWindow::keyWindow()->topViewController(); c;
         c = c->presentingViewController())
        if (auto* composer = dynamic_cast<MFMessageComposeViewController*>(c);
            composer && !composer->finished_)
            return composer;
    return nullptr;
}

void MFMessageComposeViewController::setRecipients(const std::vector<std::string>& recipients) {
    recipients_ = recipients;
    markChanged();
}

void MFMessageComposeViewController::setBody(const std::string& body) {
    body_ = body;
    markChanged();
}

bool MFMessageComposeViewController::removeRecipientAtIndex(int index) {
    if (finished_ || index < 0 || index >= int(recipients_.size())) return false;
    recipients_.erase(recipients_.begin() + index);
    markChanged();
    return true;
}

bool MFMessageComposeViewController::send() {
    if (finished_) return false;
    // Copied before finish, so the delegate finds in sentRecipients just those left after any
    // removals.
    sent_ = recipients_;
    Journal::record("sms-outbox", "send", {{"recipients", sent_}, {"body", body_}});
    return finish(MessageComposeResultSent);
}

bool MFMessageComposeViewController::cancel() {
    return finish(MessageComposeResultCancelled);
}

bool MFMessageComposeViewController::fail() {
    return finish(MessageComposeResultFailed);
}

bool MFMessageComposeViewController::finish(int result) {
    if (finished_) return false;
    finished_ = true;
    markChanged();
    Journal::record("sms-outbox", "result", {{"result", result}});
    // The posted task holds the composer, which therefore lives until its result is delivered.
    Ref<MFMessageComposeViewController> self(this);
    MainQueue::post([self, result] {
        if (MFMessageComposeViewControllerDelegate* delegate = self->delegate_.get()) {
            // Holds the delegate during the call, in case its own code drops the last other
            // reference.
            Ref<Object> keep = self->delegate_.lock();
            delegate->messageComposeViewControllerDidFinishWithResult(self.get(), result);
        }
    });
    return true;
}
