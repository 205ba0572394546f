/*
 * Looks a text up in the localisation table and, if the tag has a value, copies it character by
 * character while putting that value in place of one placeholder. The inserted text is not scanned
 * again, so a percent sign inside a value stays as it is.
 */
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"

#include "game/shell/data/LocalizationManager.h"

namespace pello {

Ref<MessageBoxLocalizationContentProvider>
MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(Dictionary* tags) {
    return makeAutoreleased<MessageBoxLocalizationContentProvider>(tags);
}

std::string MessageBoxLocalizationContentProvider::fillPlaceholder(const std::string& text,
                                                                   const Value& value) {
    std::string result;
    result.reserve(text.size() + 16);
    bool filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" at the very end has nothing after it and is copied like any other character.
        if (text[i] != '%' || i + 1 >= text.size()) {
            result += text[i];
            continue;
        }
        char next = text[i + 1];
        if (next == '%') {
            result += '%';
            ++i;
        } else if (!filled && (next == '@' || next == 'd' || next == 'i' || next == 's' || next == 'f')) {
            result += value.stringValue(value.description());
            filled = true;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string MessageBoxLocalizationContentProvider::stringContentFormat(const std::string& text, int tag) {
    std::string localised = LocalizationManager::sharedLocalizationManager()->textForKey(text);
    if (tags_) {
        const Value& value = tags_->valueForKey(std::to_string(tag));
        // Without a value the text is returned untouched, so "%%" stays doubled.
        if (!value.isNil()) return fillPlaceholder(localised, value);
    }
    return localised;
}

} // namespace pello
