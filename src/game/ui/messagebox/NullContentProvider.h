#pragma once
// The provider that shows every text as it is written.
#include "foundation/Object.h"
#include "foundation/Ref.h"
#include "game/ui/messagebox/ContentProviderProtocol.h"

namespace pello {

class NullContentProvider : public Object, public ContentProviderProtocol {
  public:
    static Ref<NullContentProvider> contentProvider() { return makeAutoreleased<NullContentProvider>(); }
    std::string stringContentFormat(const std::string& text, int) override { return text; }
};

} // namespace pello
