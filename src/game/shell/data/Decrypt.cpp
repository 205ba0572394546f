/*
 * Reads an enciphered table through EncipheredPropertyList::readFile and checks that its root is
 * of the kind the caller asked for, giving null otherwise.
 */
#include "game/shell/data/Decrypt.h"

#include "foundation/Log.h"
#include "game/shell/data/EncipheredPropertyList.h"

namespace pello {

Ref<Dictionary> Decrypt::dictionaryByDecryptingFile(const std::string& path, const char* secret) {
    std::optional<Value> value = EncipheredPropertyList::readFile(path, secret);
    // Nothing is logged here, as readFile reports the damaged files itself; only a root of the
    // wrong kind gets a line below.
    if (!value) return nullptr;
    if (!value->dictionary()) {
        logLine(LogLevel::Warning, "Table %s is not a dictionary", path.c_str());
        return nullptr;
    }
    return value->dictionary();
}

Ref<Array> Decrypt::arrayByDecryptingFile(const std::string& path, const char* secret) {
    std::optional<Value> value = EncipheredPropertyList::readFile(path, secret);
    if (!value) return nullptr;
    if (!value->array()) {
        logLine(LogLevel::Warning, "Table %s is not an array", path.c_str());
        return nullptr;
    }
    return value->array();
}

} // namespace pello
