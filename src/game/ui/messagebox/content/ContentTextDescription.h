#pragma once
// A text piece: one "text", or a "multiline" list of lines, each passed through the content
// provider in force for the box being built.
#include "foundation/objects/Array.h"
#include "game/ui/messagebox/content/ContentDescription.h"

#include <string>
#include <vector>

namespace pello {

class ContentTextDescription : public ContentDescription {
  public:
    const std::string& text() const { return text_; }
    const std::vector<std::string>& textLines() const { return textLines_; }
    // The joined text without keeping the lines; empty when there is none.
    static std::string readText(const Dictionary* data, int tag);

  protected:
    // False when the dictionary yields no text.
    bool readText(const Dictionary* data);

    std::string text_;
    std::vector<std::string> textLines_;
};

} // namespace pello
