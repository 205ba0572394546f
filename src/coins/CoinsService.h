#pragma once
// The free-coins module's front: class operations over the one SimpleFreeCoinsManagerImpl.
#include "coins/FreeCoinsProtocol.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <string>

class CCNode;

namespace pello {

class CoinsService {
  public:
    static bool setupWithDelegate(FreeCoinsProtocol* delegate, Dictionary* configuration,
                                  Array* facebookAdditionalPermissions, Object* viewController);
    // The configuration read from a plain property-list file.
    static bool setupWithDelegate(FreeCoinsProtocol* delegate, const std::string& configurationPlistPath,
                                  Array* facebookAdditionalPermissions, Object* viewController);
    static bool start();
    static void show(CCNode* parent);
    static void showDirectlyToFacebookInvites(CCNode* parent);
    static void showDirectlyToFacebookLike(CCNode* parent);
    static void hide();
    static bool handleOpenURL(const std::string& url);
    static Object* getRootViewController();
    static void setFacebookAdditionalPermissions(Array* permissions);

    static bool isSetUp();
    static bool hasStarted();
    // Drops the module (tests).
    static void reset();
};

} // namespace pello
