#pragma once
// The game's toolbox of class-level operations. This holds the folder, resource-search,
// property-list file, version, suit-table and random-number operations that the savegame, the
// tuning values, the value tracks and localisation call; the rest of the toolbox joins it later.
#include "foundation/Array.h"
#include "foundation/Dictionary.h"

#include <string>

class Utils {
  public:
    Utils() = delete;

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
    // A value between min and max from the process-wide random() (never seeded by the game).
    static float randomBetweenMin(float min, float max);

    // The bundle path of a relative name when the bundle has the file, else the name unchanged;
    // an absolute path unchanged.
    static std::string bundleFullPath(const std::string& name);
    // The bundle's file of that name and type ("suitsList", "plist"), or empty when it has none.
    static std::string bundlePathForResource(const std::string& name, const std::string& type);
};
