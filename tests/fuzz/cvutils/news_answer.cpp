// The news endpoint's answer on arbitrary bytes: it must read without crashing, keep one message
// per id and give every kept popup and message the fields the board relies on.
#include "cvutils/ServiceAnswers.h"
#include "foundation/Log.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<pello::NewsAnswer> answer = pello::NewsAnswer::read(text);
    if (!answer) return 0;
    if (!answer->isObject && (!answer->messages.empty() || !answer->popups.empty())) std::abort();
    std::set<int> ids;
    for (const pello::NewsMessageEntry& message : answer->messages) {
        if (!ids.insert(message.id).second) std::abort();
        if (!message.storeId.isNil() && !message.storeId.isNumber()) std::abort();
    }
    ids.clear();
    for (const pello::NFPopup::Fields& popup : answer->popups)
        if (!ids.insert(popup.popupId).second) std::abort();
    if (answer->urgentMessageDelay < 0) std::abort();
    return 0;
}
