/*
 * Runs the login and web dialogs from creation to the player's single answer. Creating one
 * journals it; pressing a button journals the choice, closes the dialog and posts the answer to
 * the main queue, so the caller hears of it only after pressButton has returned. answered_ is the
 * shared guard that refuses further presses and hides the dialog from topmost. SocialWebDialogs
 * creates web dialogs and presents them over the top controller, while a login dialog is only
 * created here and must be presented by its caller.
 */
#include "platform/invites/SocialDialog.h"

#include "platform/standins/Journal.h"
#include "platform/standins/StandInControls.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIWindow.h"

namespace {
// Escapes square brackets and nothing else, which is enough for the keys completionURL builds:
// "to[0]" becomes "to%5B0%5D".
std::string encodeBrackets(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '[')
            out += "%5B";
        else if (c == ']')
            out += "%5D";
        else
            out += c;
    }
    return out;
}

// Drops empty parts, so "a,,b," gives a and b, and an empty text gives no parts. That keeps stray
// commas out of the friend count and the numbering of ids.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(separator, at);
        if (end == std::string::npos) end = text.size();
        // Skips the empty stretch between two separators or at either end.
        if (end > at) parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}
} // namespace

SocialDialogView* SocialDialogView::topmost() {
    for (UIViewController* c = UIWindow::keyWindow()->topViewController(); c;
         c = c->presentingViewController())
        if (auto* dialog = dynamic_cast<SocialDialogView*>(c); dialog && !dialog->answered_) return dialog;
    return nullptr;
}

void SocialDialogView::close() {
    // Set before the dismissal, so topmost already passes over this dialog while it leaves the
    // screen.
    answered_ = true;
    markChanged();
    // A dialog that was never presented can still be answered; there is just nothing to dismiss.
    if (presentingViewController()) dismissViewControllerAnimated(true);
}

Ref<SocialLoginDialog> SocialLoginDialog::create(const std::string& appID, std::function<void(bool)> answer) {
    Ref<SocialLoginDialog> dialog = makeRef<SocialLoginDialog>();
    dialog->appID_ = appID;
    dialog->answer_ = std::move(answer);
    Journal::record("social", "loginDialog", {{"appID", appID}});
    return dialog;
}

std::vector<std::string> SocialLoginDialog::lines() const {
    return {"Pellodrome would like to use your social network account.",
            "You will be able to like the game and invite your friends."};
}

bool SocialLoginDialog::pressButton(int index) {
    if (answered_ || index < 0 || index > 1) return false;
    Journal::record("social", "loginDialog", {{"pressed", index == 1 ? "login" : "cancel"}});
    close();
    // Taken out of the member, so the dialog no longer holds whatever the callback captured. A
    // moved-from std::function has no guaranteed state, hence the explicit null after it.
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    // Keeps the dialog alive until the posted answer has run, even if the dismissal dropped the
    // last other reference.
    Ref<SocialLoginDialog> keep(this);
    MainQueue::post([answer, index, keep] {
        if (answer) answer(index == 1);
    });
    return true;
}

Ref<SocialWebDialog> SocialWebDialog::create(const std::string& name,
                                             const std::map<std::string, std::string>& parameters,
                                             SocialDialogDelegate* delegate) {
    Ref<SocialWebDialog> dialog = makeRef<SocialWebDialog>();
    dialog->name_ = name;
    dialog->parameters_ = parameters;
    dialog->delegate_.reset(delegate);
    // The parameters are copied into a JSON object so that the journal line shows them by key.
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [key, value] : parameters)
        shown[key] = value;
    Journal::record("social", "dialog", {{"name", name}, {"parameters", shown}});
    return dialog;
}

std::string SocialWebDialog::heading() const {
    return name_ == "apprequests" ? "Send a request" : name_ == "feed" ? "Post to your wall" : name_;
}

std::vector<std::string> SocialWebDialog::lines() const {
    std::vector<std::string> shown;
    // A parameter that was not given reads as empty text, so its line is still there but blank.
    auto value = [this](const char* key) {
        auto it = parameters_.find(key);
        return it == parameters_.end() ? std::string() : it->second;
    };
    if (name_ == "apprequests") {
        // Counts recipients with the same split as completionURL, so the number shown matches the
        // ids sent back: "12,34" reads "To 2 friends".
        std::size_t count = split(value("to"), ',').size();
        shown.push_back("To " + std::to_string(count) + (count == 1 ? " friend" : " friends"));
        shown.push_back(value("message"));
    } else {
        shown.push_back(value("name"));
        shown.push_back(value("description"));
        shown.push_back(value("link"));
    }
    return shown;
}

// A request's address lists its recipients as numbered keys: for "12,34" the query ends in
// "&to%5B0%5D=12&to%5B1%5D=34". The ids go in as given, and without a "to" parameter none are
// added. Other dialogs get one fixed address.
std::string SocialWebDialog::completionURL() const {
    if (name_ != "apprequests") return "fbconnect://success?post_id=1";
    std::string url = "fbconnect://success?request=1";
    auto to = parameters_.find("to");
    std::vector<std::string> ids =
        to == parameters_.end() ? std::vector<std::string>() : split(to->second, ',');
    for (std::size_t i = 0; i < ids.size(); ++i)
        url += "&" + encodeBrackets("to[" + std::to_string(i) + "]") + "=" + ids[i];
    return url;
}

// The order matters: a title's place is the index pressButton takes, so Error must stay last for
// the others to keep theirs when it is left out.
std::vector<std::string> SocialWebDialog::buttonTitles() const {
    if (StandInControls::offered()) return {"Cancel", "Send", "Error"};
    return {"Cancel", "Send"};
}

// Index 0 cancels, 1 sends and 2 fails. The guard comes before the journal, so a refused press
// leaves no trace there.
bool SocialWebDialog::pressButton(int index) {
    if (answered_ || index < 0 || index > 2) return false;
    const char* names[] = {"cancel", "send", "error"};
    Journal::record("social", "dialog", {{"name", name_}, {"pressed", names[index]}});
    close();
    Ref<SocialWebDialog> self(this);
    std::string url = completionURL();
    MainQueue::post([self, index, url] {
        SocialDialogDelegate* delegate = self->delegate_.get();
        if (!delegate) return;
        // Holds the delegate across the callbacks, since the first may release the last other
        // reference before the second is due.
        Ref<Object> keep = self->delegate_.lock();
        if (index == 1) {
            delegate->dialogCompleteWithUrl(self.get(), url);
            // The first callback runs the delegate's own code, so delegate_ is asked again before
            // the second.
            if (self->delegate_.get()) delegate->dialogDidComplete(self.get());
        } else if (index == 0) {
            delegate->dialogDidNotComplete(self.get());
        } else {
            delegate->dialogDidFailWithError(self.get(), SocialError{1, 0, "The dialog failed"});
        }
    });
    return true;
}

Ref<SocialWebDialogs> SocialWebDialogs::create(const std::string& appID, const std::string& urlSchemeSuffix) {
    Ref<SocialWebDialogs> dialogs = makeRef<SocialWebDialogs>();
    dialogs->appID_ = appID;
    dialogs->suffix_ = urlSchemeSuffix;
    return dialogs;
}

void SocialWebDialogs::setAccessToken(const std::string& token, double expirationDate) {
    token_ = token;
    expires_ = expirationDate;
}

Ref<SocialWebDialog> SocialWebDialogs::dialog(const std::string& name,
                                              const std::map<std::string, std::string>& parameters,
                                              SocialDialogDelegate* delegate) {
    Ref<SocialWebDialog> dialog = SocialWebDialog::create(name, parameters, delegate);
    // Presented over whatever is on top now, so a second dialog opened before the first is
    // answered covers it and is the one topmost finds.
    UIWindow::keyWindow()->topViewController()->presentViewController(dialog.get(), true);
    return dialog;
}
