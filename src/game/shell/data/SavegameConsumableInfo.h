#pragma once
// The saved state of one consumable: only its count and level.
#include "game/shell/data/SavegameMissionInfo.h"

namespace pello {

class SavegameConsumableInfo : public SavegameMissionInfo {
  public:
    SavegameConsumableInfo() = default;
    static Ref<SavegameConsumableInfo> create() { return makeRef<SavegameConsumableInfo>(); }
    static Ref<SavegameConsumableInfo> createWithDictionary(Dictionary* dictionary);

    void initWithDictionary(Dictionary* dictionary) override;
    void writeToDictionary(Dictionary* dictionary) const override;
    void validateData() override { validData_ = true; }
};

} // namespace pello
