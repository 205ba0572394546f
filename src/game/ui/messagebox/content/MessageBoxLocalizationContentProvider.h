#pragma once
// Localises each text through the localisation table and, when the tag dictionary has a value for
// the content's tag, puts that value into the text's placeholder. The localised text is never
// used as a format: the first placeholder ("%@", "%d", "%i", "%s" or "%f") is replaced by the
// value's text and "%%" becomes "%", so a damaged table cannot make the program read arguments
// that are not there.
#include "foundation/objects/Dictionary.h"
#include "game/ui/messagebox/content/NullContentProvider.h"

#include <string>

namespace pello {

class MessageBoxLocalizationContentProvider : public NullContentProvider {
  public:
    // Tag (the dictionary key is the tag's decimal text) -> value; may be none.
    static Ref<MessageBoxLocalizationContentProvider> contentProviderWithTagDictonary(Dictionary* tags);
    explicit MessageBoxLocalizationContentProvider(Dictionary* tags) : tags_(tags) {}

    std::string stringContentFormat(const std::string& text, int tag) override;
    // The text with its first placeholder filled by the value's text.
    static std::string fillPlaceholder(const std::string& text, const Value& value);

  private:
    Ref<Dictionary> tags_;
};

} // namespace pello
