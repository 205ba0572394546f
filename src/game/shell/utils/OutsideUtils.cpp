// Utils: message-box values, colour dictionaries, outside addresses, level resources from an
// address, the game service's availability and property type names.
#include "game/shell/utils/OutsideUtils.h"
#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/interfaces/MessageBoxInterface.h"
#include "game/shell/services/AlertView.h"
#include "game/shell/services/EditorFolder.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelProtocol.h"
#include "platform/system/URLOpener.h"

#include <cctype>
#include <cstring>
#include <optional>

namespace pello {

namespace {
// strchr also finds the terminator of the set, so a zero character has to be ruled out first.
bool isOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// The pattern with `value` in place of its first integer placeholder ("%d", "%i", "%u", "%@",
// with flags, width and length as printf writes them; a zero flag and width pad the number),
// "%%" as "%". Later placeholders stay as they are: there is one value.
std::string fillIntegerPlaceholder(const std::string& pattern, int value) {
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end has nothing after it and is copied like ordinary text.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool leftAlign = false, zeroPad = false;
        // Of the flags, "-" and "0" affect the result; the others are read past.
        while (j < pattern.size() && isOneOf(pattern[j], "-+ 0#'")) {
            leftAlign |= pattern[j] == '-';
            zeroPad |= pattern[j] == '0';
            ++j;
        }
        std::size_t width = 0;
        // The bound stops the width from overflowing. In "%12345d" reading ends after 1234, the
        // "5" is no conversion letter, and the text is copied as it stands.
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && width < 1000)
            width = width * 10 + std::size_t(pattern[j++] - '0');
        while (j < pattern.size() && isOneOf(pattern[j], "hlqzjt"))
            ++j;
        // Only the "%" is copied here. The index has not moved, so the following rounds copy the
        // rest, and something like "%.2f" comes through unchanged.
        if (filled || j >= pattern.size() || !isOneOf(pattern[j], "diu@")) {
            out += pattern[i];
            continue;
        }
        // With "%u" a negative value wraps: -1 is written 4294967295.
        std::string number =
            pattern[j] == 'u' ? std::to_string(static_cast<unsigned>(value)) : std::to_string(value);
        if (number.size() < width) {
            std::size_t pad = width - number.size();
            // Left alignment wins over zero padding. Zeros go in after a minus sign, so "%05d"
            // turns 42 into "00042" and -42 into "-0042".
            if (leftAlign)
                number.append(pad, ' ');
            else if (zeroPad)
                number.insert(number[0] == '-' ? 1 : 0, pad, '0');
            else
                number.insert(0, pad, ' ');
        }
        out += number;
        filled = true;
        // Leaves the index on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return out;
}

void setIntValueOn(CCNode* node, int value) {
    // The label's current text is the pattern, so filling it uses the placeholder up: "Score %d"
    // becomes "Score 7", and a later call finds nothing to replace. Nodes that are not labels, and
    // null, are passed over.
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node))
        label->setString(fillIntegerPlaceholder(label->string(), value));
}

// A plain property-list dictionary at a "file://" address.
Ref<Dictionary> dictionaryAtFileAddress(const std::string& address) {
    static const std::string kFileScheme = "file://";
    // A remembered dictionary is preferred for any address, before the scheme is looked at.
    if (Ref<Dictionary> fetched = EditorFolder::rememberedDictionary(address)) return fetched;
    if (address.rfind(kFileScheme, 0) != 0) return nullptr;
    std::optional<Value> read = PropertyList::readFile(address.substr(kFileScheme.size()));
    if (!read || !read->dictionary()) return nullptr;
    // The new reference holds the dictionary beyond the life of the value that was read, which
    // ends with this function.
    return Ref<Dictionary>(read->dictionary());
}
} // namespace

void Utils::setIntValue(int value, MessageBoxInterface* messageBox, int tag) {
    CCNode* background = messageBox ? messageBox->bg() : nullptr;
    CCNode* node = background ? background->getChildByTag(tag) : nullptr;
    if (!node) return;
    // A tagged label takes the value itself. Any other tagged node passes it to its direct
    // children, and labels nested deeper are not reached.
    if (dynamic_cast<CCLabelProtocol*>(node)) {
        setIntValueOn(node, value);
        return;
    }
    if (CCArray* children = node->children())
        for (Object* child : *children)
            setIntValueOn(static_cast<CCNode*>(child), value);
}

Ref<Dictionary> Utils::nsColorMakeDictionaryRepresentation(const ccColor4F& color) {
    // The channels are stored as they are, without rounding, under the keys that the reader below
    // uses.
    return Dictionary::create({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

ccColor4F Utils::nsColorFromDictionaryRepresentation(const Dictionary* dictionary) {
    // With no dictionary all four channels are 0, alpha included.
    if (!dictionary) return {0, 0, 0, 0};
    return {dictionary->floatForKey("r"), dictionary->floatForKey("g"), dictionary->floatForKey("b"),
            dictionary->floatForKey("a")};
}

bool Utils::openURL(const std::string& address) {
    return URLOpener::shared()->openURL(address);
}

void Utils::showErrorDialog(const std::string& message) {
    AlertView::alertWithTitle("Error", message, "Ok")->show();
}

void Utils::loadLevelResourcesFromURL(const std::string& address) {
    Ref<Dictionary> level = dictionaryAtFileAddress(address);
    if (!level) {
        // No network layer yet: the bundle's level of the same name stands in.
        std::string name = Paths::deletingPathExtension(Paths::lastPathComponent(address));
        // An address without a file name would otherwise start a bundle lookup for an empty name.
        std::string path = name.empty() ? std::string() : Utils::bundlePathForResource(name, "plist");
        // The bundle's copy is enciphered, unlike the plain list read from a file address, so it
        // goes through decryption.
        if (!path.empty()) level = Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
    }
    if (!level) logLine("Level %s cannot be read; no resources declared from it", address.c_str());
    // This call is made even when both attempts failed, and then receives null. The local
    // reference keeps the dictionary alive while it runs.
    Utils::loadLevelResourcesFromDictionary(level.get());
}

bool Utils::isGameCenterAvailable() {
    return Manager::sharedManager()->isGameCenterPossible();
}

// Extracts the type from a property attribute string, whose items are separated by commas and
// whose type item begins with "T". "Ti,N" gives "i", and a string without such an item gives an
// empty name.
std::string propertyTypeName(const std::string& attributes) {
    std::size_t start = 0;
    while (start <= attributes.size()) {
        std::size_t comma = attributes.find(',', start);
        // The last item has no comma after it, so the end of the string stands in; start then
        // passes the size and the loop ends.
        if (comma == std::string::npos) comma = attributes.size();
        std::string item = attributes.substr(start, comma - start);
        start = comma + 1;
        if (item.empty() || item[0] != 'T') continue;
        if (item == "T@") return "id";
        // An object type is quoted after "T@". Four characters are not part of the name, the three
        // in front and the closing quote: T@"NSString" has 12 characters and yields the 8 of
        // NSString. With empty quotes the name is empty.
        if (item.rfind("T@", 0) == 0)
            return item.size() > 4 ? item.substr(3, item.size() - 4) : std::string();
        return item.substr(1);
    }
    return "";
}

} // namespace pello
