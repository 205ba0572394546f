/*
 * Turns text lines from the control channel into the calls that act for the player on the picker,
 * composer and web dialogs, and into answers for the address book and the social session. install
 * registers one handler for the five commands; run cuts the rest of the line into words and hands
 * them to the function for that command. Those functions look up their target again for each line
 * and keep no state between lines. A false result means the line was refused.
 */
#include "platform/invites/InviteCommands.h"

#include "platform/invites/AddressBook.h"
#include "platform/invites/MessageComposer.h"
#include "platform/invites/PickerViewController.h"
#include "platform/invites/SocialDialog.h"
#include "platform/invites/SocialSession.h"
#include "platform/standins/ControlChannel.h"

#include <sstream>
#include <vector>

namespace {
// Accepts one to six decimal digits, so std::stoi can neither throw nor overflow. A sign is
// refused, which is why callers need no check for negative numbers. On refusal value stays as it
// was.
bool number(const std::string& word, int& value) {
    if (word.empty() || word.size() > 6) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    value = std::stoi(word);
    return true;
}

bool picker(const std::vector<std::string>& words, const std::string& rest) {
    PickerViewController* shown = PickerViewController::topmost();
    if (!shown || words.empty()) return false;
    const std::string& action = words[0];
    int section = 0, row = 0;
    if (action == "tap" && words.size() == 3 && number(words[1], section) && number(words[2], row)) {
        // Only the upper ends need checking, as number gives nothing below 0. With two sections,
        // section 2 is refused.
        if (section >= int(shown->sections().size()) ||
            row >= int(shown->sections()[std::size_t(section)].rows.size()))
            return false;
        shown->tapRow(section, row);
    } else if (action == "search") {
        // Cut from the raw line and not from the words, so spaces inside the text survive: "search
        // ann lee" loses its first seven characters and leaves "ann lee". A bare "search" clears
        // the text.
        std::string text = rest.size() > 6 ? rest.substr(7) : "";
        if (!shown->isSearching()) shown->beginSearch();
        shown->changeSearchText(text);
    } else if (action == "searchdone" && words.size() == 1) {
        shown->endSearch();
    } else if (action == "done" && words.size() == 1) {
        // The flag is checked here because pressDone is called directly, not through the drawn
        // button.
        if (!shown->isDoneEnabled()) return false;
        shown->pressDone();
    } else if (action == "cancel" && words.size() == 1) {
        shown->pressCancel();
    } else if (action == "select50" && words.size() == 1) {
        if (!shown->showsSelect50()) return false;
        shown->pressSelect50();
    } else if (action == "scroll" && words.size() == 2 && number(words[1], row)) {
        // No range check is needed: scrollToEntry clamps, so a number past the end goes to the
        // last entry.
        shown->scrollToEntry(row);
    } else {
        return false;
    }
    return true;
}

bool composer(const std::vector<std::string>& words) {
    MFMessageComposeViewController* shown = MFMessageComposeViewController::topmost();
    if (!shown || words.empty()) return false;
    int index = 0;
    if (words[0] == "send" && words.size() == 1) return shown->send();
    if (words[0] == "cancel" && words.size() == 1) return shown->cancel();
    if (words[0] == "fail" && words.size() == 1) return shown->fail();
    if (words[0] == "remove" && words.size() == 2 && number(words[1], index))
        return shown->removeRecipientAtIndex(index);
    return false;
}

bool addressBook(const std::vector<std::string>& words) {
    int status = 0;
    if (words.size() != 2) return false;
    if (words[0] == "status" && number(words[1], status))
        return AddressBook::shared()->setAuthorizationStatus(status);
    if (words[0] == "answer" && (words[1] == "grant" || words[1] == "deny")) {
        bool granted = words[1] == "grant";
        // Answers a request that waits, else the next one.
        if (!AddressBook::shared()->answerPendingRequest(granted))
            AddressBook::shared()->setRequestAnswer(granted);
        return true;
    }
    return false;
}

bool social(const std::vector<std::string>& words) {
    if (words.size() != 2 || words[0] != "login") return false;
    // A session must already be waiting for its login; answerLogin judges the word itself.
    SocialSession* session = SocialSession::waitingForLogin();
    return session && session->answerLogin(words[1]);
}

bool dialog(const std::vector<std::string>& words) {
    // A login dialog on top makes the cast null, so the line is refused even if a web dialog waits
    // beneath it.
    auto* shown = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
    if (!shown || words.size() != 1) return false;
    if (words[0] == "send") return shown->send();
    if (words[0] == "cancel") return shown->cancel();
    if (words[0] == "error") return shown->failWithError();
    return false;
}
} // namespace

namespace InviteCommands {
bool run(const std::string& command, const std::string& rest) {
    std::vector<std::string> words;
    std::istringstream in(rest);
    for (std::string word; in >> word;)
        words.push_back(word);
    // The picker also gets the uncut rest, which its search text is taken from.
    if (command == "picker") return picker(words, rest);
    if (command == "composer") return composer(words);
    if (command == "addressbook") return addressBook(words);
    if (command == "social") return social(words);
    if (command == "dialog") return dialog(words);
    return false;
}

void install() {
    ControlChannel* channel = ControlChannel::shared();
    // The lambda captures nothing: each line carries its own command, so one body serves all the
    // names.
    for (const char* command : {"picker", "composer", "addressbook", "social", "dialog"})
        channel->setHandler(command,
                            [](const ControlChannel::Line& line) { return run(line.command, line.rest); });
}
} // namespace InviteCommands
