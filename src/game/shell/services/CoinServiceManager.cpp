/*
 * Connects the free-coins service to the game. At start-up it reads the service's configuration
 * from the bundle, puts entries of the wrong type right, adds the identifiers from the services
 * file and hands the result to CoinsService with itself as delegate. The remaining methods either
 * pass the game's requests on to the service or answer its needs from the game: the bank for
 * coins, the savegame for its data, the sound settings and analytics.
 */
#include "game/shell/services/CoinServiceManager.h"

#include "coins/AnalyticsMixpanel.h"
#include "coins/CoinsService.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "platform/net/Services.h"
#include "platform/system/Device.h"

namespace pello {

std::string CoinServiceManager::configurationFileName() {
    return Utils::getBundleId() + "_coins_service_configuration";
}

void CoinServiceManager::initCoinServiceWithController(Object* viewController) {
    std::string path = Utils::bundlePathForResource(configurationFileName(), "plist");
    Ref<Dictionary> configuration;
    // The table's enciphering only keeps the configuration from being read at a glance: the key
    // ships with the game, so it protects nothing. No secret belongs in it (the services' keys
    // come from the services file).
    if (!path.empty()) configuration = Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
    if (!configuration) {
        logLine(LogLevel::Warning, "CoinServiceManager: no free-coins configuration %s.plist",
                configurationFileName().c_str());
    } else {
        // Repair comes first, so the identifiers set afterwards replace entries of the same name.
        repairConfiguration(configuration.get());
        addIdentifiersFromServicesFile(configuration.get());
    }
    // Setup is tried even without a configuration, with null in its place; the service is started
    // only if setup answers true.
    if (CoinsService::setupWithDelegate(this, configuration.get(), Array::create().get(), viewController))
        CoinsService::start();
}

void CoinServiceManager::repairConfiguration(Dictionary* configuration) {
    if (!configuration) return;
    TableEntryReader reader(configuration, configurationFileName(), "");
    for (const char* key : {"cs-facebook-like-coin-reward", "cs-facebook-login-coin-reward",
                            "cs-fbinvites-coin-reward", "cs-sms-coin-reward", "cs-video-ads-coin-reward"})
        if (reader.has(key))
            configuration->set(key, Value(reader.readInt(key, 0, 0, TableLimits::kMaximumPrice)));
    for (const char* key : {"cs-flurryads-priority", "cs-adcolonyads-priority", "cs-vungleads-priority"})
        if (reader.has(key)) configuration->set(key, Value(reader.readInt(key, -1)));
    if (reader.has("cs-sms-enabled")) {
        const Value& enabled = configuration->valueForKey("cs-sms-enabled");
        // The switch may be written as a boolean or a number, but it is passed on as a number:
        // true and 1 both become 1. The answer is worked out before set replaces the entry that
        // enabled refers to.
        bool on = enabled.type() == Value::Type::Bool ? enabled.boolValue()
                                                      : reader.readInt("cs-sms-enabled", 0, 0, 1) == 1;
        configuration->set("cs-sms-enabled", Value(on ? 1 : 0));
    }
    for (const char* key : {"AdColonyZoneID", "FlurryZoneID", "FBLikeObject", "FBLikePage", "FBSchemeSuffix",
                            "cs-sms-message"}) {
        // string() gives null for a value that is not text, and such an entry is removed; missing
        // entries and proper texts are passed over.
        if (!reader.has(key) || configuration->valueForKey(key).string()) continue;
        logLine(LogLevel::Warning, "%s has a wrong \"%s\" (a text expected); it is left out",
                reader.place().c_str(), key);
        configuration->remove(key);
    }
}

void CoinServiceManager::addIdentifiersFromServicesFile(Dictionary* configuration) {
    // The networks' identifiers are the services file's, never the bundle's.
    for (const char* name : {"FlurryAppID", "AdColonyAppID", "VungleAppID", "FBAppID"}) {
        std::string identifier = Services::key(name);
        if (!identifier.empty()) configuration->set(name, Value(identifier));
    }
}

void CoinServiceManager::start() {
    CoinsService::start();
}
void CoinServiceManager::show(CCNode* parent) {
    CoinsService::show(parent);
}
bool CoinServiceManager::handleOpenURL(const std::string& url) {
    return CoinsService::handleOpenURL(url);
}

// Double density gives 2 for a tablet and 0 for a phone; without it a tablet gives 0 and a phone
// 1. So 0 alone does not tell the two devices apart.
int CoinServiceManager::getScreenType() {
    bool tablet = Device::current().model == "iPad";
    bool doubleDensity = Utils::isRetinaDisplay();
    if (doubleDensity) return tablet ? 2 : 0;
    return tablet ? 0 : 1;
}

CGSize CoinServiceManager::getScreenSize() {
    return Utils::winSize();
}

void CoinServiceManager::credit(int coins) {
    if (BankInterface* bank = Manager::sharedManager()->bank())
        bank->addIncome(coins);
    else
        logLine(LogLevel::Warning, "CoinServiceManager: no bank to credit %d coins to", coins);
    // Posted whether or not there was a bank, with the amount under "coins".
    NotificationCenter::defaultCenter()->post("coinsRefunded", nullptr,
                                              Dictionary::create({{"coins", Value(coins)}}));
}

void CoinServiceManager::handlePopupHide() {
    NotificationCenter::defaultCenter()->post(kScreenHidden);
}

void CoinServiceManager::disableSound() {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    // Must be paired with enableSound: a second call before it would remember the music as off,
    // and enableSound would then leave it off.
    rememberedMusicEnabled_ = sound->musicEnabled();
    sound->setMusicEnabled(false);
}

void CoinServiceManager::enableSound() {
    SoundUtils::sharedSoundUtils()->setMusicEnabled(rememberedMusicEnabled_);
}

void CoinServiceManager::saveData(Dictionary* data) {
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setCoinsServiceInfo(data);
    // Written out at once, so the service's data does not wait for the game's next save.
    savegame->writeSavegameInfo();
}

Ref<Dictionary> CoinServiceManager::loadData() {
    return Ref<Dictionary>(Savegame::sharedSavegame()->coinsServiceInfo());
}

void CoinServiceManager::logEvent(const std::string& name, Dictionary* params) {
    // Only events that carry a "coins" parameter reach analytics; others are dropped without a log
    // line.
    if (!params || !params->contains("coins")) return;
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->logEvent(name, params);
}

} // namespace pello
