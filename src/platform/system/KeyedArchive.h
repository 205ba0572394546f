#pragma once
// The platform's keyed archive of a property-list object: a binary property list of the root
// object, written atomically. The maker's library keeps "cv.dat" and "rateSavedInfo.dat" so, in the
// documents folder. Sets are kept as arrays.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Value.h"

#include <string>

// What an object that codes itself writes and reads by key. The archive keeps a coder's values as
// a dictionary, so what is encoded reaches a file only when it has a property-list form.
class KeyedCoder {
  public:
    // An empty coder, to encode into.
    KeyedCoder();
    // A coder over archived values, to decode from; nil reads as empty.
    explicit KeyedCoder(Ref<Dictionary> values);

    void encodeObject(const Value& value, const std::string& key);
    // Nil when nothing was encoded under the key.
    const Value& decodeObjectForKey(const std::string& key) const;

    const Ref<Dictionary>& values() const { return values_; }

  private:
    Ref<Dictionary> values_;
};

namespace KeyedArchive {
// Answers whether the file was written (a value with no property-list form is logged and refused).
bool archiveRootObject(const Value& root, const std::string& path);
// Nil when the file is missing; an unreadable file is logged and reads as missing.
Value unarchiveObjectWithFile(const std::string& path);
} // namespace KeyedArchive
