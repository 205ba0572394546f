// The bundle's own service values pass the game's own checks: the free-coins configuration is
// taken by the module, its like object names a page the social client asks about, and the store
// sheet knows the products its default services file names.
#include "BundleFiles.h"

#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "coins/social/SocialManagersGateway.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/services/CoinServiceManager.h"
#include "platform/net/Services.h"
#include "platform/views/SKStoreProductViewController.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
const std::string kServicesFile = BundleFiles::bundlePath() + "/services.json";
const std::string kCoinsConfiguration =
    BundleFiles::bundlePath() + "/org.pellodrome.game_coins_service_configuration.plist";
} // namespace

TEST(BundleServiceDefaultsTest, TheFreeCoinsConfigurationAndItsLikeObjectPassTheModulesChecks) {
    ASSERT_TRUE(Services::load(kServicesFile));
    Ref<Dictionary> configuration =
        Decrypt::dictionaryByDecryptingFile(kCoinsConfiguration, CipherKeys::kTableKey);
    ASSERT_TRUE(configuration);
    CoinServiceManager::addIdentifiersFromServicesFile(configuration.get());
    EXPECT_EQ(SimpleFreeCoinsManagerImpl::configurationProblem(configuration.get()), "");

    // The like button asks the graph host about the page the object names, and only a page
    // identifier names one.
    const std::string object = configuration->valueForKey("FBLikeObject").stringValue();
    Ref<SocialManagersGateway> gateway = makeRef<SocialManagersGateway>(nullptr);
    EXPECT_EQ(gateway->pageAddressForObject(object), Services::url("graph", object))
        << "the like object \"" << object << "\" is refused";
    EXPECT_FALSE(gateway->pageAddressForObject(object).empty());
}

TEST(BundleServiceDefaultsTest, TheStoreSheetKnowsTheProductsOfTheDefaultServicesFile) {
    ASSERT_TRUE(Services::load(kServicesFile));
    const std::vector<std::string>& products = Services::current().storeProducts;
    ASSERT_FALSE(products.empty()) << "the store sheet would fail for every product";
    for (const std::string& product : products)
        EXPECT_TRUE(SKStoreProductViewController::hasItem(product)) << product;
    EXPECT_FALSE(SKStoreProductViewController::hasItem("1")) << "only the named products load";
}
