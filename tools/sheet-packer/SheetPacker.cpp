/*
 * Turns a folder of PNG frames into sheet pages, each a PNG with a plist beside it. run() loads
 * and trims the frames, lays them out, then writes page by page; the steps must keep this order,
 * because each fills the state that the next one reads. frames_ owns the pixels and keeps its
 * order after loading, so the layout and the pages refer to frames by index. Layout tries page
 * sizes with a fresh SkylinePacker each time and opens another page when the largest one is full.
 */
#include "SheetPacker.h"

#include "SkylinePacker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Whole numbers print without a fraction, others with up to three decimals: -30 gives "-30", and
// 2.5 goes through "2.500" to "2.5".
std::string number(double value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    return text;
}

// Covers the characters that matter in XML element text; quotes pass through because the results
// are put between tags, not in attributes.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A value that is already a power of two stays: 100 gives 128, 128 gives 128, and 0 gives 1.
int nextPowerOfTwo(int value) {
    int result = 1;
    while (result < value)
        result <<= 1;
    return result;
}
} // namespace

bool SheetPacker::run(std::string& error) {
    if (!loadFrames(error) || !layout(error)) return false;
    std::error_code ec;
    // The error code is not examined here; if the folder does not exist afterwards, writing the
    // first page's PNG fails and reports it.
    fs::create_directories(options_.outputFolder, ec);
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (!writePage(page, error)) return false;
    }
    return true;
}

bool SheetPacker::loadFrames(std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    // If the folder cannot be opened, the iterator equals the end, the loop is skipped and ec is
    // reported below. The extension test is case-sensitive and subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(options_.inputFolder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    }
    if (ec) {
        error = options_.inputFolder + ": " + ec.message();
        return false;
    }
    if (files.empty()) {
        error = options_.inputFolder + ": no frames (PNG files) to pack";
        return false;
    }
    // Directory order is unspecified, so sorting gives the same frame indices on every run.
    std::sort(files.begin(), files.end());
    frames_.clear();
    for (const auto& file : files) {
        PngImage source;
        if (!PngImage::read(file.string(), source, error)) return false;
        Frame frame;
        frame.name = file.filename().string();
        frame.sourceWidth = source.width();
        frame.sourceHeight = source.height();
        int x = 0, y = 0, w = 0, h = 0;
        if (!source.opaqueBounds(x, y, w, h)) {
            // A fully transparent frame keeps one pixel so that it still has a place and a size.
            x = source.width() / 2;
            y = source.height() / 2;
            w = h = 1;
        }
        // The trim position is kept because the frame list needs it to compute the offset and
        // sourceColorRect once the borders are gone.
        frame.trimX = x;
        frame.trimY = y;
        frame.image = PngImage(w, h);
        frame.image.blit(source, x, y, w, h, 0, 0);
        frames_.push_back(std::move(frame));
    }
    return true;
}

// With all set, one frame that does not fit makes the result empty, which layout() takes as "try a
// larger page". Without it, frames that do not fit are skipped and smaller ones after them may
// still go in. Positions left in frames by a failed attempt are overwritten when a later attempt
// places them.
std::vector<size_t> SheetPacker::packInto(const std::vector<size_t>& pending, int width, int height,
                                          bool all) {
    SkylinePacker packer(width, height);
    std::vector<size_t> placed;
    const int pad = options_.padding;
    for (size_t index : pending) {
        Frame& frame = frames_[index];
        int x = 0, y = 0;
        // The padding is added to the packed rectangle and the image is shifted by half of it.
        // With padding 2, a 10x10 frame reserves 12x12 and sits 1 pixel in, which leaves 2 pixels
        // between neighbours and 1 at the border.
        if (packer.insert(frame.image.width() + pad, frame.image.height() + pad, x, y)) {
            frame.x = x + pad / 2;
            frame.y = y + pad / 2;
            placed.push_back(index);
        } else if (all) {
            return {};
        }
    }
    return placed;
}

bool SheetPacker::layout(std::string& error) {
    const int pad = options_.padding;
    std::vector<size_t> pending(frames_.size());
    for (size_t i = 0; i < pending.size(); ++i)
        pending[i] = i;
    // Tall frames first packs a skyline tightly; the name breaks ties so the layout is reproducible.
    std::sort(pending.begin(), pending.end(), [&](size_t a, size_t b) {
        const Frame& fa = frames_[a];
        const Frame& fb = frames_[b];
        if (fa.image.height() != fb.image.height()) return fa.image.height() > fb.image.height();
        if (fa.image.width() != fb.image.width()) return fa.image.width() > fb.image.width();
        return fa.name < fb.name;
    });
    // Refusing oversized frames here ensures that a page of the maximum size can take at least the
    // first pending frame, so each round of the loop below makes progress. With a 2048 page and
    // padding 2, a frame 2047 wide needs 2049 and is refused.
    for (size_t index : pending) {
        const Frame& frame = frames_[index];
        if (frame.image.width() + pad > options_.maxSize || frame.image.height() + pad > options_.maxSize) {
            error = frame.name + " (" + std::to_string(frame.image.width()) + "x" +
                    std::to_string(frame.image.height()) + " after trimming) does not fit a " +
                    std::to_string(options_.maxSize) + " page";
            return false;
        }
    }
    pages_.clear();
    while (!pending.empty()) {
        long long area = 0;
        int widest = 0, tallest = 0;
        for (size_t index : pending) {
            const Frame& frame = frames_[index];
            // The padded area is a lower bound for the page size; it is summed in 64 bits because
            // many large frames could overflow an int.
            area += static_cast<long long>(frame.image.width() + pad) * (frame.image.height() + pad);
            widest = std::max(widest, frame.image.width() + pad);
            tallest = std::max(tallest, frame.image.height() + pad);
        }
        // Grow the page, width first, until everything left fits; a full page takes what it can.
        int width = nextPowerOfTwo(widest);
        int height = nextPowerOfTwo(tallest);
        // Three frames of 60x60 after padding need 10800 pixels: 64x64 is too small, so is 128x64,
        // and 128x128 is the first size tried with packInto().
        while (static_cast<long long>(width) * height < area) {
            if (width <= height && width < options_.maxSize)
                width *= 2;
            else if (height < options_.maxSize)
                height *= 2;
            else
                break;
        }
        std::vector<size_t> placed;
        while (true) {
            // Enough area does not mean the shapes fit, so the real packing decides and the page
            // grows after each failure. The pending list is not empty here, so an empty answer can
            // only mean failure.
            placed = packInto(pending, width, height, true);
            if (!placed.empty()) break;
            if (width == options_.maxSize && height == options_.maxSize) {
                placed = packInto(pending, width, height, false);
                break;
            }
            if (width <= height && width < options_.maxSize)
                width *= 2;
            else if (height < options_.maxSize)
                height *= 2;
            else
                width *= 2;
        }
        Page page;
        page.width = width;
        page.height = height;
        page.frames = placed;
        // Sorting by name keeps the order of the written list independent of the packing order.
        std::sort(page.frames.begin(), page.frames.end(),
                  [&](size_t a, size_t b) { return frames_[a].name < frames_[b].name; });
        // This has to run before the push below, while size() is still the index of the new page.
        // It also marks the frames as placed: those still at -1 go on to the next page.
        for (size_t index : placed)
            frames_[index].page = static_cast<int>(pages_.size());
        pages_.push_back(std::move(page));
        std::vector<size_t> rest;
        // Copying in sequence keeps the tallest-first order, so the next page needs no new sort.
        for (size_t index : pending) {
            if (frames_[index].page < 0) rest.push_back(index);
        }
        pending = std::move(rest);
    }
    return true;
}

// The first page has no number and the second gets 2: sheet "ui" with suffix "-hd" gives "ui-hd",
// then "ui2-hd".
std::string SheetPacker::pageBaseName(size_t page) const {
    std::string name = options_.sheetName;
    if (page > 0) name += std::to_string(page + 1);
    return name + options_.suffix;
}

// Reads the positions and page sizes set by layout(), so it is valid only after that has succeeded
// and for an index below pages().size().
std::string SheetPacker::frameListText(size_t pageIndex) const {
    const Page& page = pages_[pageIndex];
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (size_t index : page.frames) {
        const Frame& frame = frames_[index];
        const int w = frame.image.width();
        const int h = frame.image.height();
        // The offset runs from the untrimmed centre to the trimmed centre, y pointing up.
        const double offsetX = frame.trimX + w / 2.0 - frame.sourceWidth / 2.0;
        // A 20x10 block trimmed at (10, 5) from a 100x80 source gives offsetX = 10 + 10 - 50 = -30
        // and offsetY = 40 - (5 + 5) = 30: left of the centre and above it.
        const double offsetY = frame.sourceHeight / 2.0 - (frame.trimY + h / 2.0);
        out << "\t\t<key>" << escape(frame.name) << "</key>\n\t\t<dict>\n"
            << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << frame.x << "," << frame.y << "},{" << w << ","
            << h << "}}</string>\n"
            << "\t\t\t<key>offset</key>\n\t\t\t<string>{" << number(offsetX) << "," << number(offsetY)
            << "}</string>\n"
            << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{" << frame.trimX << "," << frame.trimY
            << "},{" << w << "," << h << "}}</string>\n"
            << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << frame.sourceWidth << ","
            << frame.sourceHeight << "}</string>\n"
            << "\t\t</dict>\n";
    }
    const std::string image = pageBaseName(pageIndex) + ".png";
    out << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
        << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
        << "\t\t<key>realTextureFileName</key>\n\t\t<string>" << escape(image) << "</string>\n"
        << "\t\t<key>size</key>\n\t\t<string>{" << page.width << "," << page.height << "}</string>\n"
        << "\t\t<key>textureFileName</key>\n\t\t<string>" << escape(image) << "</string>\n"
        << "\t</dict>\n</dict>\n</plist>\n";
    return out.str();
}

// The image goes out first, so a failed PNG write leaves any existing list untouched.
bool SheetPacker::writePage(size_t pageIndex, std::string& error) const {
    const Page& page = pages_[pageIndex];
    PngImage sheet(page.width, page.height);
    for (size_t index : page.frames) {
        const Frame& frame = frames_[index];
        sheet.blit(frame.image, 0, 0, frame.image.width(), frame.image.height(), frame.x, frame.y);
    }
    const std::string base = (fs::path(options_.outputFolder) / pageBaseName(pageIndex)).string();
    if (!sheet.write(base + ".png", error)) return false;
    const std::string listPath = base + ".plist";
    // The text is written under a temporary name, and the final name is touched only by the
    // rename, which replaces an older list.
    const std::string temporary = listPath + ".tmp";
    {
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream list(temporary, std::ios::binary | std::ios::trunc);
        list << frameListText(pageIndex);
        if (!list) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, listPath, ec);
    if (ec) {
        error = "cannot write " + listPath + ": " + ec.message();
        return false;
    }
    return true;
}
