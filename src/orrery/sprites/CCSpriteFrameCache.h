#pragma once
// The one registry of sprite frames by name, filled from frame property lists (formats 0 to 3)
// and by whoever registers frames of their own.
#include "foundation/objects/Ref.h"
#include "foundation/objects/Singleton.h"
#include "orrery/sprites/CCSpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

class CCSprite;
class Dictionary;

class CCSpriteFrameCache : public Object, public EngineSingleton<CCSpriteFrameCache> {
  public:
    static CCSpriteFrameCache* sharedSpriteFrameCache() { return sharedInstance(); }
    static void purgeSharedSpriteFrameCache() { purgeSharedInstance(); }

    CCSpriteFrameCache();

    // `listName` names the list in the line that reports frames left out for values of the wrong
    // type (a damaged list).
    void addSpriteFramesWithDictionary(const Dictionary* dictionary, CCTexture2D* texture,
                                       const std::string& listName = "");
    // The game's reader: frame rectangles, offsets and sizes of formats 1 to 3 scaled by `factor`.
    void addSpriteFramesWithDictionary(const Dictionary* dictionary, CCTexture2D* texture, float factor,
                                       const std::string& listName = "");
    void addSpriteFramesWithFile(const std::string& plist, CCTexture2D* texture);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(CCSpriteFrame* frame, const std::string& name);

    CCSpriteFrame* spriteFrameByName(const std::string& name) const;
    // A sprite of the frame of that name (no alias lookup); none without such a frame.
    Ref<CCSprite> createSpriteWithFrameName(const std::string& name) const;

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromDictionary(const Dictionary* dictionary);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    std::size_t frameCount() const { return spriteFrames_.size(); }
    std::string description() const override;

  private:
    void readFrames(const Dictionary* dictionary, CCTexture2D* texture, float factor, bool scaled,
                    const std::string& listName);
    void storeFrame(const std::string& name, CCSpriteFrame* frame);
    void eraseFrame(const std::string& name);

    // Insertion order of the names, for walks over a snapshot.
    std::unordered_map<std::string, Ref<CCSpriteFrame>> spriteFrames_;
    std::vector<std::string> frameNames_;
    std::unordered_map<std::string, std::string> spriteFramesAliases_;
};
