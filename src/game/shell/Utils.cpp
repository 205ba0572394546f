/*
 * Gathers stateless helpers for files, device checks, random choice, interpolation, number text
 * and suit names, plus a shared object that captures the screen size. Property lists are written
 * enciphered under a "_b" suffix, and readers use that suffix to choose between the enciphered and
 * the plain format, so the writing and lookup methods must agree on it. Device checks build on one
 * another: isIPad rests on detectDevice, which reads the current device profile. The resource
 * methods declare resources first and then have the resource manager process them. Lookups that
 * fail mostly answer with an empty string, null or a fallback value instead of raising an error.
 */
#include "game/shell/Utils.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "foundation/Text.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/data/Savegame.h"
#include "orrery/director/CCDirectorIOS.h"
#include "platform/AudioSession.h"
#include "platform/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>

namespace pello {

namespace {
// Goes by the name alone; the contents are not looked at.
bool isEnciphered(const std::string& path) {
    return Text::hasSuffix(path, "_b");
}

std::optional<Value> readPropertyListFile(const std::string& path) {
    if (isEnciphered(path)) return EncipheredPropertyList::readFile(path, CipherKeys::kDocumentsKey);
    if (!Paths::fileExists(path)) return std::nullopt;
    return PropertyList::readFile(path);
}

// Takes the plain path and adds the "_b" itself: "save.plist" is written as "save.plist_b".
// Reading it back needs the suffixed name, because readPropertyListFile picks the format by it,
// and the key must be the one used there.
bool writeEnciphered(const Value& container, const std::string& path) {
    std::optional<Data> serialised = PropertyList::write(container, PropertyList::Format::Binary);
    if (!serialised) {
        logLine(LogLevel::Error, "Cannot serialise %s; the previous file is kept", path.c_str());
        return false;
    }
    std::optional<Data> file = EncipheredPropertyList::encipher(*serialised, CipherKeys::kDocumentsKey);
    if (!file) return false;
    std::string target = path + "_b";
    // The target is touched only in this last step, once serialising and enciphering have both
    // worked.
    if (!FileUtils::writeFileAtomically(target, *file)) {
        logLine(LogLevel::Error, "Cannot write %s; the previous file is kept", target.c_str());
        return false;
    }
    return true;
}
} // namespace

std::string Utils::documentsFolderPath() {
    return Paths::documents();
}

std::string Utils::cacheFolderPath() {
    return Paths::caches();
}

std::string Utils::bundleFullPath(const std::string& name) {
    // An absolute path is returned unchecked, and a relative name that the bundle lacks comes back
    // unchanged, so the result does not prove that the file exists.
    if (!name.empty() && name.front() == '/') return name;
    std::string inBundle = Paths::join(Paths::bundle(), name);
    return Paths::fileExists(inBundle) ? inBundle : name;
}

// Unlike bundleFullPath, a missing file gives an empty string. An empty type means that the name
// already carries its extension.
std::string Utils::bundlePathForResource(const std::string& name, const std::string& type) {
    std::string path = Paths::join(Paths::bundle(), type.empty() ? name : name + "." + type);
    return Paths::fileExists(path) ? path : std::string();
}

// Searches the cache, then the documents, then the bundle, so a file in an earlier place replaces
// the bundled one. Within each of the two folders the plain file wins over its "_b" form.
// Directories do not count as files.
std::string Utils::sharedResourcePath(const std::string& name, bool useOnlyLastPathComponent) {
    std::string file = useOnlyLastPathComponent ? Paths::lastPathComponent(name) : name;
    auto isFile = [](const std::string& path) {
        return Paths::fileExists(path) && !Paths::isDirectory(path);
    };
    for (const std::string& folder : {cacheFolderPath(), documentsFolderPath()}) {
        if (folder.empty()) continue;
        std::string candidate = Paths::join(folder, file);
        if (isFile(candidate)) return candidate;
        if (isFile(candidate + "_b")) return candidate + "_b";
    }
    // If the bundle lacks the file, this is the bare name, which the next test then looks up
    // relative to the working directory.
    std::string inBundle = bundleFullPath(file);
    if (isFile(inBundle)) return inBundle;
    // Nothing anywhere: the enciphered bundle name, whose read then fails like any missing file.
    return Paths::join(Paths::bundle(), file + "_b");
}

// Null when the file cannot be read or its root is not a dictionary. The second parameter is
// ignored. The returned reference takes hold of the dictionary before the local value goes away.
Ref<Dictionary> Utils::dictionaryWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Dictionary>(value->dictionary()) : nullptr;
}

Ref<Array> Utils::arrayWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Array>(value->array()) : nullptr;
}

// The path is given without "_b", which writeEnciphered appends. False means that nothing new was
// stored.
bool Utils::writeDictionary(Dictionary* dictionary, const std::string& path) {
    if (!dictionary) {
        logLine(LogLevel::Warning, "No dictionary to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(dictionary), path);
}

bool Utils::writeArray(Array* array, const std::string& path) {
    if (!array) {
        logLine(LogLevel::Warning, "No array to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(array), path);
}

std::string Utils::getBundleVersion() {
    std::string infoPath = Paths::join(Paths::bundle(), "Info.plist");
    if (!Paths::fileExists(infoPath)) return "";
    std::optional<Value> info = PropertyList::readFile(infoPath);
    Dictionary* dictionary = info ? info->dictionary() : nullptr;
    if (!dictionary) return "";
    // The short version string wins; the second key is tried only if the first holds no string.
    if (const std::string* version = dictionary->valueForKey("CFBundleShortVersionString").string())
        return *version;
    if (const std::string* version = dictionary->valueForKey("CFBundleVersionString").string())
        return *version;
    return "";
}

std::string Utils::suitNotificationFromSuitId(int suitId) {
    static const char* const kNames[] = {nullptr,           "BUY_GIRL",        "BUY_NEON", "BUY_MECH",
                                         "BUY_BEAUTYBEAST", "BUY_BEAUTYBEAST", "BUY_SLIM", "BUY_TROOP"};
    // Id 0 has no notification, so the range starts at 1 and the null entry is never read. Ids 4
    // and 5 share one name. Other ids give the error text, not an empty string, so callers cannot
    // test for emptiness.
    if (suitId >= 1 && suitId <= 7) return kNames[suitId];
    return "ERROR - unknown suit id given!";
}

std::string Utils::suitIdToIconName(int suitId) {
    static const char* const kIcons[] = {
        "CharacterSelectGuyIcon.png",    "CharacterSelectGirlIcon.png",
        "CharacterSelectNeonIcon.png",   "CharacterSelectPrototype0Icon.png",
        "CharacterSelectCatIcon.png",    "CharacterSelectBeastIcon.png",
        "CharacterSelectChubbyIcon.png", "CharacterSelectChasingGuyIcon.png"};
    // Here id 0 is valid, unlike in suitNotificationFromSuitId; ids outside 0 to 7 get the general
    // suits icon.
    if (suitId >= 0 && suitId <= 7) return kIcons[suitId];
    return "ShopMenuCategoriesSuitsIcon.png";
}

float Utils::randomBetweenMin(float min, float max) {
    // The factor lies between 0 and 1. The largest random values round up to 2^31 when turned into
    // float, which makes it exactly 1, so max itself can come out.
    float factor = static_cast<float>(random()) * 0x1p-31f;
    return lerp(min, max, factor);
}

Utils::Utils() {
    // Captured once: a later change of the content scale does not reach it.
    if (CCDirector::hasSharedDirector()) {
        // The director's size is multiplied by the content scale on a double-density screen: 480
        // by 320 at scale 2 is kept as 960 by 640.
        realWinSize_ = CCDirector::sharedDirector()->winSize();
        if (isRetinaDisplay()) {
            float scale = CCDirectorIOS::contentScaleFactorValue();
            realWinSize_.width *= scale;
            realWinSize_.height *= scale;
        }
    } else {
        // No director yet (tools, tests): the device's landscape screen in pixels.
        const DeviceProfile& device = Device::current();
        realWinSize_ = isRetinaDisplay() ? device.landscapeSizeInPixels() : device.landscapeSizeInPoints();
    }
}

double Utils::getCurrentTimestampSinceBoot() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    std::time_t now = std::time(nullptr);
    // The boot time is now minus the uptime, so the result is the uptime in whole seconds. A clock
    // set so early that the boot time would not be positive gives 0, as does a failing sysinfo.
    std::time_t boot = now - static_cast<std::time_t>(info.uptime);
    if (boot <= 0) return 0;
    return static_cast<double>(now - boot);
}

unsigned Utils::detectDevice() {
    const DeviceProfile& device = Device::current();
    // Exact machine names are tried first, then the model. A tablet whose machine name is not
    // listed still gets class 10 through the model "iPad", and a device that matches nothing gets
    // 0.
    static const std::pair<const char*, unsigned> kMachines[] = {
        {"iPhone1,1", 6}, {"iPhone1,2", 7}, {"iPhone2,1", 8}, {"iPhone3,1", 9},
        {"iPod1,1", 3},   {"iPod2,1", 4},   {"iPod3,1", 5},   {"iPad1,1", 10}};
    for (const auto& [machine, deviceClass] : kMachines)
        if (device.machine == machine) return deviceClass;
    if (device.model == "iPad") return 10;
    if (device.model == "iPad Simulator") return 2;
    return device.machine == "i386" ? 1 : 0;
}

bool Utils::isIPad() {
    unsigned deviceClass = detectDevice();
    // Class 2 is the iPad simulator, so it is treated as a tablet as well.
    return deviceClass == 10 || deviceClass == 2;
}

bool Utils::isRetinaDisplay() {
    // The limit sits a little below 2, so the comparison does not depend on an exact float value;
    // higher scales count too.
    return Device::current().scale > 1.9f;
}

namespace {
// Numeric comparison of dotted version strings ("4.10" is above "4.9").
int compareVersions(const std::string& a, const std::string& b) {
    // Each round reads one part from both strings. A string that has run out keeps giving 0, so
    // "4" equals "4.0". The step over the dot may take an index past the end, which the size
    // checks allow for.
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        long x = 0, y = 0;
        while (i < a.size() && a[i] != '.')
            x = x * 10 + (std::isdigit(static_cast<unsigned char>(a[i])) ? a[i] - '0' : 0), ++i;
        while (j < b.size() && b[j] != '.')
            y = y * 10 + (std::isdigit(static_cast<unsigned char>(b[j])) ? b[j] - '0' : 0), ++j;
        if (x != y) return x < y ? -1 : 1;
        ++i, ++j;
    }
    return 0;
}
} // namespace

bool Utils::isAtLeastIOS4() {
    return compareVersions(Device::current().systemVersion, "4.0") >= 0;
}

std::string Utils::machineModel() {
    return Device::current().machine;
}

bool Utils::isPlayingExternalMusic() {
    return AudioSession::sharedInstance()->isOtherAudioPlaying();
}

std::string Utils::getWiFiIPAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "";
    std::string address;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before the
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        // Only "en0" counts, and its first IPv4 address is taken; without one the result is empty.
        if ((entry->ifa_flags & IFF_LOOPBACK) || std::string(entry->ifa_name) != "en0") continue;
        char text[INET_ADDRSTRLEN] = {};
        auto* inet = reinterpret_cast<sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text)) {
            address = text;
            break;
        }
    }
    // The list belongs to this method and is freed on the way out, whether or not an address was
    // found; the text has been copied by then.
    freeifaddrs(list);
    return address;
}

int Utils::getConnectionType() {
    // A desktop has no cellular link: reachable means some non-loopback IPv4 interface is up.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return 0;
    bool reachable = false;
    for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next)
        reachable = entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && (entry->ifa_flags & IFF_UP) &&
                    !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    if (!reachable) return 0;
    return getWiFiIPAddress().empty() ? 0 : 2;
}

namespace {
// Reads Info.plist anew on each call, so getBuildString reads it three times.
std::string infoString(const char* key) {
    std::string infoPath = Paths::join(Paths::bundle(), "Info.plist");
    if (!Paths::fileExists(infoPath)) return "";
    std::optional<Value> info = PropertyList::readFile(infoPath);
    Dictionary* dictionary = info ? info->dictionary() : nullptr;
    return dictionary ? dictionary->stringForKey(key) : "";
}
} // namespace

std::string Utils::getBuildString() {
    // With version 1.2 and build 34 the text starts "v1.2-34 (?) ", followed by the build date;
    // the "(?)" is literal text.
    return "v" + infoString("CFBundleShortVersionString") + "-" + infoString("CFBundleVersion") + " (?) " +
           infoString("CFBuildDate");
}

std::string Utils::getBundleId() {
    return infoString("CFBundleIdentifier");
}

std::string Utils::UUIDString() {
    static std::random_device device;
    // Seeded once per process; later calls continue the same sequence.
    static std::mt19937_64 generator(device());
    uint64_t high = generator(), low = generator();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull; // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;   // variant 1
    // Room for 32 hex digits, 4 hyphens and the closing zero. The bits set above make the third
    // group start with 4 and the fourth with 8, 9, A or B.
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// A ".png" that is not found also counts as present if the bundle has its ".pngpl" form:
// "title.png" is looked up as "title.pngpl". Only the first test uses the path exactly as given.
bool Utils::fileExistsAtPath(const std::string& path) {
    if (Paths::fileExists(path)) return true;
    if (!Text::hasSuffix(path, ".png")) return false;
    return Paths::fileExists(bundleFullPath(path + "pl"));
}

void Utils::initResourceManager() {
    // Called for its effect, not its result: the Manager's init sets the scale factors, which
    // operations such as splitFrames need when resource declarations call them.
    Manager::sharedManager();
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->createResources("globalResources");
    manager->createResources("CommonGame-Resources");
    manager->createResources("IOS-Resources");
    // Processing comes once, after all three lists are declared.
    manager->processResources();
}

// A level without a "Resources" dictionary is normal and declares nothing.
void Utils::loadLevelResourcesFromDictionary(const Dictionary* level) {
    if (!level) return;
    Dictionary* declarations = level->dictionaryForKey("Resources");
    if (!declarations) return;
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->createResourcesFromDictionary(declarations);
    manager->processResources();
}

void Utils::loadLevelResourcesFromFile(const std::string& path) {
    Ref<Dictionary> level = dictionaryWithContentsOfFile(path);
    if (!level) logLine(LogLevel::Warning, "Level %s cannot be read; no resources declared from it", path.c_str());
    // A null level is passed on after the warning, since the callee ignores it.
    loadLevelResourcesFromDictionary(level);
}

// Above 1 in landscape: 1024 by 768 gives about 1.33. The height must not be 0.
float Utils::winDimensionRatio() {
    CGSize size = winSize();
    return size.width / size.height;
}

float Utils::containedLerp(float from, float to, float factor) {
    // Factors outside 0 to 1 return the end value itself, so the result never leaves the range.
    if (factor < 0) return from;
    if (factor > 1) return to;
    return lerp(from, to, factor);
}

CGPoint Utils::lerpPointFrom(CGPoint from, CGPoint to, float factor) {
    // The factor is passed on as it is, without the limits that containedLerp sets.
    return {lerp(from.x, to.x, factor), lerp(from.y, to.y, factor)};
}

int Utils::randomIntBetween(int min, int max) {
    // The upper bound is excluded: 3 and 6 give 3, 4 or 5. Subtracting as unsigned avoids signed
    // overflow for wide ranges, and equal bounds return early because a remainder by 0 is
    // undefined. Callers must keep min at or below max, or the span wraps to a huge value.
    uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    if (span == 0) return min;
    return min + static_cast<int>(arc4random() % span);
}

// Picks an index with a chance in proportion to its weight; the weights need not add up to 1. For
// weights 1 and 3 the sum is 4, so a draw up to 1 gives index 0 and a larger one gives index 1.
// Null or an empty list gives 0, which callers cannot tell from a real choice.
int Utils::randomizeWeightVector(const float* weights, int count) {
    if (!weights || count <= 0) return 0;
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weights[i];
    float r = static_cast<float>(random()) * 0x1p-31f * sum;
    float running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (running >= r) return i;
    }
    // Reached when no running total gets to r, for example if a weight is NaN.
    return count - 1;
}

Ref<Dictionary> Utils::cgPointMakeDictionaryRepresentation(CGPoint point) {
    // Cuts to two decimals towards zero instead of rounding: 1.239 becomes 1.23 and -1.239 becomes
    // -1.23. The value times 100 must fit in an int.
    auto cut = [](float v) { return static_cast<float>(static_cast<int>(v * 100)) / 100; };
    return Dictionary::create({{"x", cut(point.x)}, {"y", cut(point.y)}});
}

CGPoint Utils::cgPointFromDictionaryRepresentation(const Dictionary* dictionary) {
    if (!dictionary) return {0, 0};
    return {dictionary->floatForKey("x"), dictionary->floatForKey("y")};
}

// Expects "r g b" as decimal numbers, such as "255 128 0". With fewer than three parts the color
// stays untouched; further parts are ignored and alpha is never written.
void Utils::readColor(ccColor4B* color, const std::string* text) {
    if (!color || !text) return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text->size()) {
        // Each single blank separates, so two in a row give an empty part, which reads as 0.
        std::size_t blank = text->find(' ', start);
        parts.push_back(text->substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    if (parts.size() < 3) return;
    GLubyte* channels[3] = {&color->r, &color->g, &color->b};
    // Only the low eight bits are kept, so 256 becomes 0.
    for (int i = 0; i < 3; ++i)
        *channels[i] = static_cast<GLubyte>(std::atoi(parts[i].c_str()) & 0xFF);
}

namespace {
// Works from the last digit forwards, putting a comma before each further group of three:
// "1234567" becomes "1,234,567". It expects digits only, so the sign is added later by
// formatDecimal.
std::string groupThousands(const std::string& digits) {
    std::string grouped;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    return grouped;
}

// The decimal style: grouped whole part, at most three fraction digits, no trailing zeros.
std::string formatDecimal(double number) {
    if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "+∞" : "-∞");
    // Rounding the absolute value treats both signs alike. For 1234.5 the whole part is 1234 and
    // the fraction 500, which ends as "1,234.5".
    double rounded = std::round(std::fabs(number) * 1000) / 1000;
    double whole = std::floor(rounded);
    long fraction = std::lround((rounded - whole) * 1000);
    // Ample for the largest finite double, which has 309 digits before the point.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    std::string text = groupThousands(digits);
    if (fraction > 0) {
        char part[24];
        // Padding to three digits keeps leading zeros: a fraction of 5 thousandths becomes "005",
        // not "5".
        std::snprintf(part, sizeof part, "%03ld", fraction);
        std::string decimals = part;
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        text += "." + decimals;
    }
    // The sign depends on the rounded parts, so -0.0001 shows as "0" and not "-0".
    if (number < 0 && (whole > 0 || fraction > 0)) text.insert(text.begin(), '-');
    return text;
}

// The formatter's reading: digits with "," grouping, an optional sign and fraction; nothing for
// any other text.
std::optional<double> parseDecimal(const std::string& text) {
    // Commas are dropped wherever they stand, without checking the grouping, so "1,2" reads as 12.
    std::string plain;
    for (char c : text)
        if (c != ',') plain += c;
    if (plain.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(plain.c_str(), &end);
    // The whole text must be used up, so "12 coins" gives nothing instead of 12.
    if (end == plain.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace

std::string Utils::formattedNumberStringFromInt(int number) const {
    return formatDecimal(number);
}

std::string Utils::formattedNumberStringFromFloat(float number) const {
    // Widening to double exposes float error, 0.1f being about 0.100000001, but rounding to three
    // digits hides it and gives "0.1".
    return formatDecimal(number);
}

std::string Utils::formattedNumberStringFromString(const std::string& text) const {
    std::optional<double> value = parseDecimal(text);
    // Text that is not a number gives an empty string, not "0".
    return value ? formatDecimal(*value) : "";
}

int Utils::intFromFormattedString(const std::string& text) const {
    std::optional<double> value = parseDecimal(text);
    // The range is checked on the double, since converting a value that does not fit in an int is
    // undefined. Unreadable and too large text both give 0, the same as a real zero.
    if (!value || *value >= 2147483648.0 || *value < -2147483648.0) return 0;
    // The fraction is cut off: "1,234.9" gives 1234.
    return static_cast<int>(*value);
}

std::string Utils::inGameSuitTextureNameFromSuitId(int suitId) {
    static const char* const kNames[] = {"Guy", "Girl",  "Neon",   "Prototype_0",
                                         "Cat", "Beast", "Chubby", "ChasingGuy"};
    if (suitId >= 0 && suitId <= 7) return kNames[suitId];
    return "";
}

std::string Utils::menuSuitTextureNameFromSuitId(int suitId) {
    std::string name = inGameSuitTextureNameFromSuitId(suitId);
    // An unknown id gives "Menu_(null)", so the result is never empty.
    return "Menu_" + (name.empty() ? std::string("(null)") : name);
}

void Utils::notifySuitSelection(int suitId) {
    NotificationCenter::defaultCenter()->post("suitChangeNotification", nullptr,
                                              Dictionary::create({{"suitId", suitId}}));
}

// Only slots 1 and 2 can be locked, each by its own savegame flag; any other number counts as
// open.
bool Utils::doesPlayerLevelLockSlotWithNumber(int slot) {
    if (slot == 1) return !Savegame::sharedSavegame()->unlockedSlot1();
    if (slot == 2) return !Savegame::sharedSavegame()->unlockedSlot2();
    return false;
}

Ref<Invocation> Utils::createInvocationforSelector(const std::string& name, Object* target,
                                                   Invocation::Body body) {
    // The creation's count goes to the autorelease pool; the answer holds one more.
    Invocation* invocation = Invocation::create(target, name, std::move(body)).detach();
    // Because the pool holds a count as well, the invocation stays alive until the pool drains,
    // even if the caller drops the answer at once.
    invocation->autorelease();
    return Ref<Invocation>(invocation);
}

std::string Utils::tabString(int count) {
    // Limits the count to 0 to 26; without the lower limit a negative count would turn into a huge
    // size.
    return std::string(static_cast<std::size_t>(std::clamp(count, 0, 26)), '\t');
}

} // namespace pello
