// The "skillsList" reader on arbitrary table contents: whatever the deciphered table holds
// (unknown classes, missing keys, values of any type), the skills are made or skipped and every
// skill answers its questions.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/skills/SkillsManager.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Log::setSink([](const Log::Line&) {});            // damaged tables log by design
        static const TemporaryFolder home{"fuzz-skills"}; // removed when the process ends
        Paths::setHome(home.path());
        return true;
    }();
    (void)ready;
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value) return 0;
    for (const Ref<Skill>& skill : SkillsManager::createSkillsFromDictionary(value->dictionary())) {
        for (bool active : {false, true}) {
            skill->setIsActive(active);
            (void)skill->applySkillInValue(7);
            (void)skill->applySkillInValue(-2147483647);
            (void)skill->applySkillInValue(2147483647);
            (void)skill->getReadableDescription();
        }
        if (auto* slots = dynamic_cast<SlotsSkillProtocol*>(skill.get()))
            (void)slots->revertSkillInValue(1000);
    }
    return 0;
}
