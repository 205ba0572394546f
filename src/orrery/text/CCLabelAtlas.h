#pragma once
// A label of single-byte characters drawn as fixed-size cells of a character-map image, through
// an atlas node (the director's frame-rate label). The map holds its cells row by row from its
// top-left corner, starting with `mapStartChar`.
#include "orrery/nodes/CCAtlasNode.h"
#include "orrery/text/CCLabelProtocol.h"

#include <string>

class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
  public:
    // Released when the current event ends unless held; nothing when the map cannot be loaded.
    static Ref<CCLabelAtlas> labelWithString(const std::string& text, const std::string& charMapFile,
                                             uint32_t itemWidth, uint32_t itemHeight, uint8_t startCharMap);
    static Ref<CCLabelAtlas> labelAtlasWithString(const std::string& text, const std::string& charMapFile,
                                                  uint32_t itemWidth, uint32_t itemHeight,
                                                  uint8_t startCharMap) {
        return labelWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    }

    CCLabelAtlas() = default;
    bool initWithString(const std::string& text, const std::string& charMapFile, uint32_t itemWidth,
                        uint32_t itemHeight, uint8_t startCharMap);

    void setString(const std::string& text) override;
    std::string string() const override { return string_; }
    // One quad per byte of the text.
    void updateAtlasValues() override;

    uint8_t mapStartChar() const { return mapStartChar_; }

  private:
    std::string string_;
    uint8_t mapStartChar_ = 0;
};
