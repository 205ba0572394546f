#pragma once
// The game's toolbox: almost all class-level operations, and one instance that keeps what is
// computed once (the window size in pixels and the number formatting).
#include "foundation/Array.h"
#include "foundation/Callable.h"
#include "foundation/Dictionary.h"
#include "foundation/Geometry.h"
#include "foundation/Singleton.h"
#include "orrery/support/ccTypes.h"

#include <string>
#include <vector>

class CCAction;
class CCFiniteTimeAction;
class CCLabelTTF;
class CCNode;
class CCSprite;
class CCTexture2D;

namespace pello {


class Utils : public GameSingleton<Utils> {
  public:
    static Utils* sharedUtils() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    // Time
    // Whole seconds since the kernel's boot time; 0 when it cannot be read.
    static double getCurrentTimestampSinceBoot();
    static float getMinutesFromSeconds(float seconds) { return seconds / 60; }
    static float getHoursFromSeconds(float seconds) { return getMinutesFromSeconds(seconds) / 60; }

    // Device and application tests
    // The device class: 6 to 9 the phones, 3 to 5 the players, 10 a tablet, 2 the tablet
    // simulator, 1 another simulator, 0 any later model.
    static unsigned detectDevice();
    static bool isIPad();
    static bool isRetinaDisplay();
    static bool isAtLeastIOS4();
    static std::string machineModel();
    static bool isPlayingExternalMusic();
    // The dotted IPv4 address of the interface "en0"; empty when there is none.
    static std::string getWiFiIPAddress();
    // 0 no connection, 1 cellular, 2 wireless LAN.
    static int getConnectionType();
    static std::string getBuildString();
    static std::string getBundleId();
    static std::string UUIDString();
    static std::string uniqueID() { return UUIDString(); }

    // Resource files
    // Whether the file exists; a missing ".png" counts as present when its bundle ".pngpl" does.
    static bool fileExistsAtPath(const std::string& path);
    // Declares the launch lists and lets every resource read its parameters.
    static void initResourceManager();
    // Declares a level's "Resources" (replacing same-named declarations) and processes them.
    static void loadLevelResourcesFromDictionary(const Dictionary* level);
    static void loadLevelResourcesFromFile(const std::string& path);
    // The first declared image or frame resource holding this texture; empty when none.
    static std::string getResourceNameFromTexture(const CCTexture2D* texture);
    static std::string getResourceNameFromSprite(const CCSprite* sprite);

    // Window size and geometry
    // The director's window size captured at the instance's creation, in pixels on
    // double-density screens.
    static CGSize winSize() { return sharedUtils()->realWinSize_; }
    static float winDimensionRatio();
    static CGPoint ccpMin(CGPoint a, CGPoint b);
    static CGPoint ccpMax(CGPoint a, CGPoint b);
    static CGPoint computeOffsetIfOddSize(CGSize size, CGPoint anchor);
    static CGPoint transformToPixelPosition(CGPoint point, CGSize size);
    static CGPoint roundToPixelPosition(CCNode* node);
    static CGRect transformRectToUICoords(CGRect rect);
    static float backgroundYToLocal(float y, int dockType);

    // Interpolation and random numbers
    static float containedLerp(float from, float to, float factor);
    static CGPoint lerpPointFrom(CGPoint from, CGPoint to, float factor);
    // min + arc4random() mod (max - min); max must be above min.
    static int randomIntBetween(int min, int max);
    static int randomizeWeightVector(const float* weights, int count);

    // Dictionary forms
    static Ref<Dictionary> cgPointMakeDictionaryRepresentation(CGPoint point);
    static CGPoint cgPointFromDictionaryRepresentation(const Dictionary* dictionary);
    // "255 128 0" sets red, green and blue (low 8 bits of each); alpha untouched.
    static void readColor(ccColor4B* color, const std::string* text);

    // Number formatting (instance operations): grouping by thousands with ",".
    std::string formattedNumberStringFromInt(int number) const;
    std::string formattedNumberStringFromFloat(float number) const;
    std::string formattedNumberStringFromString(const std::string& text) const;
    int intFromFormattedString(const std::string& text) const;

    // Message-box animations
    static void addMessageBoxInAnimation(CCNode* node, CCFiniteTimeAction* finalAction,
                                         bool playEffect = true);
    static Ref<CCFiniteTimeAction> createMessageBoxInAnimationWithFinalAction(CCFiniteTimeAction* finalAction,
                                                                              float maxScale);
    static void addMessageBoxOutAnimation(CCNode* node, CCFiniteTimeAction* finalAction,
                                          bool playEffect = true);

    // Suits (ids 0 to 7): an unknown id has no texture name (empty).
    static std::string inGameSuitTextureNameFromSuitId(int suitId);
    static std::string menuSuitTextureNameFromSuitId(int suitId);
    static void notifySuitSelection(int suitId);
    static bool doesPlayerLevelLockSlotWithNumber(int slot);

    // A stored call of the named operation on the target, its arguments left to fill in; released
    // when the current event ends.
    static Ref<Invocation> createInvocationforSelector(const std::string& name, Object* target,
                                                       Invocation::Body body);

    // Labels
    static Ref<CCLabelTTF> labelTTFWithString(const std::string* text, CGSize size, int lineBreakMode,
                                              int horizontalAlignment, const std::string& fontName,
                                              float fontSize);
    static Ref<CCNode> makeSimpleString(const std::string& text, const std::string& fontName, float size);

    // Nodes and debugging
    static void changeNode(CCNode* node, int zOrder);
    static void recursiveStopAllActionsForNode(CCNode* node);
    static Ref<CCSprite> cloneSprite(CCSprite* sprite);
    static int dumpParents(CCNode* node);
    static void dumpChildren(CCNode* node);
    // n tab characters, n from 0 to 26 (kept to that range).
    static std::string tabString(int count);
    static void drawArrowAt(CGPoint from, CGPoint to, ccColor3B color);
    static void drawArrowAt(CGPoint from, CGPoint to, ccColor4B color);
    static void drawPointAt(CGPoint point, float size, ccColor3B color);
    static void drawRectAt(CGPoint center, CGSize size, ccColor3B color);

    // Folders
    static std::string documentsFolderPath();
    static std::string cacheFolderPath();
    // Where a resource of that name is to be read: Caches, then Documents (each plain, then with
    // "_b"), then the bundle; never empty. With the flag, only the name's last component counts.
    static std::string sharedResourcePath(const std::string& name, bool useOnlyLastPathComponent = true);

    // Property-list files. A path ending in "_b" is an enciphered documents file; any other path
    // is a plain property list. Nothing when the file cannot be read. Our containers are always
    // mutable, so the mutability option (0, 1, 2) changes nothing; it is kept for callers' sake.
    static Ref<Dictionary> dictionaryWithContentsOfFile(const std::string& path, int mutability = 0);
    static Ref<Array> arrayWithContentsOfFile(const std::string& path, int mutability = 0);
    // Writes the container enciphered to path + "_b", atomically. When it cannot be serialised the
    // previous file is kept and a line logged. Answers whether the file now holds the container.
    static bool writeDictionary(Dictionary* dictionary, const std::string& path);
    static bool writeArray(Array* array, const std::string& path);

    // The bundle's "CFBundleShortVersionString" (else "CFBundleVersionString") from its
    // Info.plist; empty when the bundle has none.
    static std::string getBundleVersion();

    // Suit tables (ids 0 to 7).
    static std::string suitNotificationFromSuitId(int suitId);
    static std::string suitIdToIconName(int suitId);

    static float lerp(float from, float to, float factor) { return from + factor * (to - from); }
    // A value between min and max from the process-wide random() (Random: unseeded unless --seed).
    static float randomBetweenMin(float min, float max);

    // The bundle path of a relative name when the bundle has the file, else the name unchanged;
    // an absolute path unchanged.
    static std::string bundleFullPath(const std::string& name);
    // The bundle's file of that name and type ("suitsList", "plist"), or empty when it has none.
    static std::string bundlePathForResource(const std::string& name, const std::string& type);

  private:
    friend class GameSingleton<Utils>;
    Utils();

    CGSize realWinSize_;
};

// The crossing of the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), bounds included, into
// `point` (required); NO for parallel segments or a crossing outside either.
bool intersects(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                CGPoint* point);

} // namespace pello
