#pragma once
// Packs the frames of one folder (PNG files) into power-of-two sheet pages and writes, per page,
// the image and its frame list (format 2: frame, offset, rotated, sourceColorRect, sourceSize).
// Transparent borders are trimmed; the offset tells the reader where the trimmed image sat.
#include "PngImage.h"

#include <string>
#include <vector>

class SheetPacker {
  public:
    struct Options {
        std::string inputFolder;
        std::string outputFolder;
        std::string sheetName; // page 0 is sheetName + suffix, page k is sheetName + k + suffix
        std::string suffix;    // device suffix inserted before the extension
        int maxSize = 2048;
        int padding = 2; // transparent pixels between frames (half of it at the sheet's border)
    };

    struct Frame {
        std::string name;
        PngImage image; // the trimmed pixels
        int sourceWidth = 0;
        int sourceHeight = 0;
        int trimX = 0; // the trimmed block's place in the source image, from its top-left
        int trimY = 0;
        int x = 0; // place in the page, from its top-left
        int y = 0;
        int page = -1;
    };

    struct Page {
        int width = 0;
        int height = 0;
        std::vector<size_t> frames;
    };

    explicit SheetPacker(Options options) : options_(std::move(options)) {}

    bool run(std::string& error);

    // Exposed for tests of the layout.
    bool loadFrames(std::string& error);
    bool layout(std::string& error);
    const std::vector<Frame>& frames() const { return frames_; }
    const std::vector<Page>& pages() const { return pages_; }
    std::string pageBaseName(size_t page) const;
    std::string frameListText(size_t page) const;

  private:
    // Packs as many of the given frames as fit into a page of the given size; answers the ones placed.
    std::vector<size_t> packInto(const std::vector<size_t>& pending, int width, int height, bool all);
    bool writePage(size_t page, std::string& error) const;

    Options options_;
    std::vector<Frame> frames_;
    std::vector<Page> pages_;
};
