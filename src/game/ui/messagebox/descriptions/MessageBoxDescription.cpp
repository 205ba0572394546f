/*
 * Checks one entry of the message box file and turns it into the values a box is built from.
 * problemWith is the strict half: it looks at the text, the button rows and the background name in
 * that order and returns the first problem it meets as a phrase for the log. initFromData is the
 * lenient half: it returns true even when pieces are missing and leaves the fields it could not
 * read at their defaults. MessageBoxDescriptionCache runs the first while it reads the file and
 * the second for each box it builds.
 */
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/ui/messagebox/MessageBoxOperations.h"

namespace pello {

namespace {
// An empty result means the piece is usable. The kind is only the middle of a class name: "Text"
// is looked up as "ContentTextDescription".
std::string contentProblem(const Dictionary* content, const char* where) {
    if (!content) return std::string(where) + " is not a dictionary";
    const std::string* kind = content->valueForKey("content").string();
    if (!kind) return std::string(where) + " has no \"content\"";
    if (!ContentDescription::isContentClass("Content" + *kind + "Description"))
        return std::string(where) + " names the unknown kind '" + *kind + "'";
    return "";
}

// Checks one row, stopping at its first bad button. An empty list is refused just like a missing
// one, and a kind such as "GenericButton" is looked up as "MessageBoxGenericButtonDescription".
std::string buttonsProblem(const Value& list, const char* key) {
    Array* buttons = list.array();
    if (!buttons || buttons->empty()) return std::string("\"") + key + "\" is missing or empty";
    for (const Value& entry : *buttons) {
        Dictionary* button = entry.dictionary();
        if (!button) return std::string("a button of \"") + key + "\" is not a dictionary";
        const std::string* kind = button->valueForKey("content").string();
        if (!kind) return std::string("a button of \"") + key + "\" has no \"content\"";
        if (!MessageBoxButtonDescription::isButtonClass("MessageBox" + *kind + "Description"))
            return std::string("a button of \"") + key + "\" names the unknown kind '" + *kind + "'";
        std::string front = contentProblem(button->dictionaryForKey("front"), "a button's \"front\"");
        if (!front.empty()) return front;
    }
    return "";
}
} // namespace

std::string MessageBoxDescription::problemWith(const Value& value) {
    Dictionary* box = value.dictionary();
    if (!box) return "the box is missing or not a dictionary";
    std::string text = contentProblem(box->dictionaryForKey("Text"), "\"Text\"");
    if (!text.empty()) return text;
    std::string buttons = buttonsProblem(box->valueForKey("Buttons"), "Buttons");
    if (!buttons.empty()) return buttons;
    // The second row is optional, but once its key is present it must pass the same checks as the
    // first.
    if (box->contains("Buttons2")) {
        std::string second = buttonsProblem(box->valueForKey("Buttons2"), "Buttons2");
        if (!second.empty()) return second;
    }
    const std::string* framed = box->valueForKey("framedSprite").string();
    if (!framed || framed->empty()) return "\"framedSprite\" is missing";
    return "";
}

std::vector<Ref<MessageBoxButtonDescription>> MessageBoxDescription::readButtons(const Array* list) const {
    std::vector<Ref<MessageBoxButtonDescription>> buttons;
    if (!list) return buttons;
    for (const Value& entry : *list) {
        // An entry that yields no description is left out of its row.
        if (Ref<MessageBoxButtonDescription> button =
                MessageBoxButtonDescription::factoryAllocWithData(entry.dictionary(), name_))
            buttons.push_back(button);
    }
    return buttons;
}

bool MessageBoxDescription::initFromData(const Dictionary* data, const std::string& name) {
    absorbAllInput_ = true;
    // Must be set before readButtons runs, because readButtons passes name_ to each button it
    // makes.
    name_ = name;
    text_ = makeRef<MessageBoxTextDescription>();
    text_->initFromData(data ? data->dictionaryForKey("Text") : nullptr);
    // Without buttons the box keeps only its name and text: the selectors, background, borders and
    // close button stay at their defaults, and the result is still true.
    if (!data || !data->contains("Buttons")) {
        logLine("MessageBoxDescription -initFromData : could not read any button");
        return true;
    }
    buttonDescriptions_ = readButtons(data->arrayForKey("Buttons"));
    startSelector_ = MessageBoxOperations::checked(data->stringForKey("startSelector"), name);
    endSelector_ = MessageBoxOperations::checked(data->stringForKey("endSelector"), name);
    framedSprite_ = data->stringForKey("framedSprite");
    topLeftBorder_ = CGPointMake(data->floatForKey("borderLeft") * deviceScale,
                                 data->floatForKey("borderTop") * deviceScale);
    bottomRightBorder_ = CGPointMake(data->floatForKey("borderRight") * deviceScale,
                                     data->floatForKey("borderBottom") * deviceScale);
    useCloseButton_ = data->boolForKey("useCloseButton");
    closeButtonSelector_ = MessageBoxOperations::checked(data->stringForKey("closeButtonSelector"), name);
    // hasSecondRow_ follows the presence of the key, not the number of buttons read, so it can be
    // true while buttonDescriptions2_ is empty.
    if (data->contains("Buttons2")) {
        hasSecondRow_ = true;
        buttonDescriptions2_ = readButtons(data->arrayForKey("Buttons2"));
    }
    return true;
}

} // namespace pello
