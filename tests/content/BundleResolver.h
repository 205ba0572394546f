#pragma once
// Resolves the game's resource declarations against a built bundle folder the way the resource
// kinds search for their files on each device class, so that a test can say which declared
// resource would load nothing (or "fail.mp3") on which device.
#include "foundation/objects/Dictionary.h"

#include <string>
#include <vector>

struct DeviceClass {
    const char* name;
    const char* suffix;
    bool tablet;
    bool retina;
    bool tallScreen; // main-screen bounds 568 points high
};

class BundleResolver {
  public:
    explicit BundleResolver(std::string bundle) : bundle_(std::move(bundle)) {}

    // Reads a declaration list from the bundle and adds its declarations (factories included).
    bool declare(const std::string& listName, std::string& error);
    const Dictionary& declarations() const { return *declarations_; }

    // Every problem of every declared resource on the device, one line each; empty when all resolve.
    std::vector<std::string> problems(const DeviceClass& device) const;

    bool exists(const std::string& fileName) const;
    std::string path(const std::string& fileName) const { return bundle_ + "/" + fileName; }

  private:
    void declareDictionary(const Dictionary& dictionary);
    void check(const std::string& name, const Dictionary& declaration, const DeviceClass& device,
               std::vector<std::string>& out) const;
    // The image file an image resource would load, or "" when none.
    std::string imageFile(const std::string& realName, const DeviceClass& device) const;
    // The image and frame list a frame resource would load; false when the image is missing.
    bool framePair(const std::string& realName, const DeviceClass& device, std::string& png,
                   std::string& plist) const;
    // The sound file the sound search finds for a name, or "" when it would fall back to "fail.mp3".
    std::string soundFile(const std::string& name) const;

    std::string bundle_;
    Ref<Dictionary> declarations_ = Dictionary::create();
};
