#pragma once
// The free-coins module's front. It keeps its host, configuration and view controller from setup
// and starts after it. Its screen and its social-network, ad and SMS providers belong to the
// free-coins module proper; until it exists the module opens no screen (a logged refusal) and
// handles no returning address.
#include "coins/FreeCoinsProtocol.h"
#include "foundation/Array.h"
#include "foundation/Dictionary.h"

#include <string>

class CCNode;

namespace pello {

class CoinsService {
  public:
    static void setupWithDelegate(FreeCoinsProtocol* delegate, Dictionary* configuration,
                                  Array* facebookAdditionalPermissions, Object* viewController);
    static void start();
    static void show(CCNode* parent);
    static bool handleOpenURL(const std::string& url);

    static bool isSetUp();
    static int startCount();
    static FreeCoinsProtocol* delegate();
    static Dictionary* configuration();
    static void reset();
};

} // namespace pello
