#pragma once
// The social network's dialogs, drawn by the engine's overlay host over everything presented:
// the embedded login dialog (Log in, Cancel) and the web dialogs "apprequests" and "feed" (Send,
// Cancel, Error). The player's answer reaches the delegate (not held) through MainQueue, in the
// client's order: Send gives completed-with-URL (a query naming the request and its recipients)
// then completed; Cancel not-completed; Error failed-with-error. The control channel's
// "social login ok|cancel|error" and "dialog send|cancel|error" act as the player. Journal "social".
#include "platform/invites/SocialSession.h"
#include "platform/system/WeakDelegate.h"
#include "platform/views/UIViewController.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class SocialWebDialog;

class SocialDialogDelegate {
  public:
    virtual ~SocialDialogDelegate() = default;
    virtual void dialogCompleteWithUrl(SocialWebDialog* dialog, const std::string& url) {}
    virtual void dialogDidComplete(SocialWebDialog* dialog) {}
    virtual void dialogDidNotComplete(SocialWebDialog* dialog) {}
    virtual void dialogDidNotCompleteWithUrl(SocialWebDialog* dialog, const std::string& url) {}
    virtual void dialogDidFailWithError(SocialWebDialog* dialog, const SocialError& error) {}
};

// What both dialogs show: a heading, lines of text and buttons.
class SocialDialogView : public UIViewController {
  public:
    virtual std::string heading() const = 0;
    virtual std::vector<std::string> lines() const = 0;
    virtual std::vector<std::string> buttonTitles() const = 0;
    // A tap on a button by index; false once answered or for no such button.
    virtual bool pressButton(int index) = 0;
    bool isAnswered() const { return answered_; }
    std::string kindName() const override { return "social-dialog"; }
    // The topmost dialog not yet answered.
    static SocialDialogView* topmost();

  protected:
    // Takes the dialog off the screen.
    void close();
    bool answered_ = false;
};

class SocialLoginDialog : public SocialDialogView {
  public:
    // `answer` gets true for Log in, false for Cancel.
    static Ref<SocialLoginDialog> create(const std::string& appID, std::function<void(bool)> answer);
    std::string heading() const override { return "Log in"; }
    std::vector<std::string> lines() const override;
    std::vector<std::string> buttonTitles() const override { return {"Cancel", "Log in"}; }
    bool pressButton(int index) override;

  private:
    std::string appID_;
    std::function<void(bool)> answer_;
};

class SocialWebDialog : public SocialDialogView {
  public:
    static Ref<SocialWebDialog> create(const std::string& name,
                                       const std::map<std::string, std::string>& parameters,
                                       SocialDialogDelegate* delegate);
    const std::string& name() const { return name_; }
    const std::map<std::string, std::string>& parameters() const { return parameters_; }
    std::string heading() const override;
    std::vector<std::string> lines() const override;
    // "Error" (a failing network) only where the fault controls are offered.
    std::vector<std::string> buttonTitles() const override;
    bool pressButton(int index) override;
    bool send() { return pressButton(1); }
    bool cancel() { return pressButton(0); }
    bool failWithError() { return pressButton(2); }
    // The address a sent dialog completes with.
    std::string completionURL() const;

  private:
    std::string name_;
    std::map<std::string, std::string> parameters_;
    WeakDelegate<SocialDialogDelegate> delegate_;
};

// The client's web-dialog object: made from the app identifier and scheme suffix, given the
// session's token once logged in; opens a dialog over the top presented controller.
class SocialWebDialogs : public Object {
  public:
    static Ref<SocialWebDialogs> create(const std::string& appID, const std::string& urlSchemeSuffix);
    void setAccessToken(const std::string& token, double expirationDate);
    const std::string& accessToken() const { return token_; }
    Ref<SocialWebDialog> dialog(const std::string& name, const std::map<std::string, std::string>& parameters,
                                SocialDialogDelegate* delegate);

  private:
    std::string appID_;
    std::string suffix_;
    std::string token_;
    double expires_ = 0;
};

// The platform's native share sheet does not exist here: it can never be shown.
namespace SocialShareSheet {
inline bool canPresent(SocialSession*) {
    return false;
}
} // namespace SocialShareSheet
