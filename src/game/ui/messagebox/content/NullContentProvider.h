#pragma once
// The provider that shows every text as it is written.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"
#include "game/ui/messagebox/content/ContentProviderProtocol.h"

namespace pello {

class NullContentProvider : public Object, public ContentProviderProtocol {
  public:
    static Ref<NullContentProvider> contentProvider() { return makeAutoreleased<NullContentProvider>(); }
    std::string stringContentFormat(const std::string& text, int) override { return text; }
};

} // namespace pello
