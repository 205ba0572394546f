/*
 * Carries out the control lines that act on what is on screen. run splits a line into two words
 * and a remainder, finds the topmost alert, sheet, store sheet or web view, and passes the action
 * on. Its return value says only whether the line belongs here: a line that was recognised but
 * could not be carried out still returns true, with the reason in the log and in the reply.
 */
#include "platform/standins/OverlayCommands.h"

#include "foundation/Log.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"

#include <sstream>

namespace {
// A whole number, or false.
bool number(const std::string& word, int& value) {
    // Nine characters at most keep stoi within int: 999999999 fits, while ten digits might not and
    // would throw.
    if (word.empty() || word.size() > 9) return false;
    std::size_t at = word[0] == '-' ? 1 : 0;
    // A lone minus sign has no digits, and stoi would throw on it.
    if (at == word.size()) return false;
    for (std::size_t i = at; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    value = std::stoi(word);
    return true;
}

// The last web view that shows a page in the views of the presented chain, topmost first.
UIWebView* findWebView(UIView* view) {
    // Later subviews are drawn over earlier ones, so going backwards meets the topmost first.
    // Children are searched before the view itself, since they lie on top of it.
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (UIWebView* found = findWebView(it->get())) return found;
    }
    auto* web = dynamic_cast<UIWebView*>(view);
    return web && !web->address().empty() ? web : nullptr;
}

// Starts at the top controller and steps down to the one that presented it, so a page under a
// presented screen is found only when nothing above shows one.
UIWebView* topmostWebView() {
    for (UIViewController* c = UIWindow::keyWindow()->topViewController(); c;
         c = c->presentingViewController())
        if (UIWebView* web = findWebView(c->view())) return web;
    return nullptr;
}

SKStoreProductViewController* topmostStoreSheet() {
    for (UIViewController* c = UIWindow::keyWindow()->topViewController(); c;
         c = c->presentingViewController())
        if (auto* sheet = dynamic_cast<SKStoreProductViewController*>(c)) return sheet;
    return nullptr;
}
} // namespace

bool OverlayCommands::run(const std::string& line, std::string* reply) {
    std::istringstream words(line);
    std::string first, second, third;
    words >> first >> second;
    // Takes the rest of the line whole, so a link containing blanks stays in one piece. Without a
    // third word it stays empty, which number refuses.
    std::getline(words >> std::ws, third);
    std::string answer = "ok";
    int value = 0;
    if (first == "alert" && second == "press") {
        UIAlertView* alert = UIAlertView::topmostAlert();
        if (!alert)
            answer = "no alert is shown";
        else if (!number(third, value) || !alert->pressButtonAtIndex(value))
            answer = "no button \"" + third + "\" on the alert";
    } else if (first == "sheet" && (second == "press" || second == "cancel")) {
        UIActionSheet* sheet = UIActionSheet::topmostSheet();
        if (!sheet)
            answer = "no action sheet is shown";
        else if (second == "cancel")
            sheet->cancel();
        else if (!number(third, value) || !sheet->pressButtonAtIndex(value))
            answer = "no button \"" + third + "\" on the sheet";
    } else if (first == "store" && second == "done") {
        if (SKStoreProductViewController* sheet = topmostStoreSheet())
            sheet->pressDone();
        else
            answer = "no store sheet is presented";
    } else if (first == "web" && second == "click") {
        if (UIWebView* web = topmostWebView())
            web->clickLink(third);
        else
            answer = "no web view shows a page";
    } else if (first == "orientation") {
        // The argument is the second word here: "orientation 3" leaves the remainder empty.
        if (!number(second, value) || !UIWindow::setStatusBarOrientation(value))
            answer = "orientation is 1 to 4";
    } else {
        // Returns before the log and the reply, so a line meant for someone else leaves no trace
        // here.
        return false;
    }
    if (answer != "ok")
        logLine(LogLevel::Warning, "control: \"%s\" refused: %s", line.c_str(), answer.c_str());
    if (reply) *reply = answer;
    return true;
}
