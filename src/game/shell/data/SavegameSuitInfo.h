/*
 * Keeps one ownership flag and moves it between memory and a record dictionary, using the same key
 * for reading and writing.
 */
#pragma once
// The saved state of one suit: whether the player owns it.
#include "foundation/objects/Dictionary.h"

namespace pello {

class SavegameSuitInfo : public Object {
  public:
    SavegameSuitInfo() = default;
    static Ref<SavegameSuitInfo> create() { return makeRef<SavegameSuitInfo>(); }
    static Ref<SavegameSuitInfo> createWithDictionary(Dictionary* dictionary) {
        Ref<SavegameSuitInfo> info = create();
        // A null dictionary leaves the flag at its default, so the suit reads as not purchased.
        if (dictionary) info->purchased_ = dictionary->boolForKey("purchased");
        return info;
    }

    void writeToDictionary(Dictionary* dictionary) const { dictionary->set("purchased", purchased_); }

    bool purchased() const { return purchased_; }
    void setPurchased(bool value) { purchased_ = value; }

  private:
    bool purchased_ = false;
};

} // namespace pello
