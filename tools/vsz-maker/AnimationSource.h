#pragma once
// An animation source as authored: the atlas, named pictures (rectangles of the atlas with a pivot,
// or free meshes), parts (a picture on a bone, optionally under a parent part) and keyframes per
// part. A source may include others (a shared rig, or a whole animation to reuse): pictures and
// parts merge by name, key tracks and settings of the including file win.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vszmaker {

struct Picture {
    // Corners relative to the pivot, in layout units with y up, and their atlas coordinates
    // (0..1 over the atlas, v from the top).
    std::vector<float> points; // x, y, ...
    std::vector<float> uvs;    // u, v, ...
    std::vector<uint16_t> triangles;
};

struct Key {
    int frame = 0;
    std::string ease = "linear";
    std::map<std::string, double> numbers; // x, y, r (degrees, counter-clockwise), sx, sy, order
    std::optional<bool> visible;
    std::optional<std::string> picture;
};

struct Part {
    std::string name;
    std::string picture;
    std::string parent; // empty: the animation's origin
    double restX = 0, restY = 0, restR = 0, restSX = 1, restSY = 1, restOrder = 0;
    bool restVisible = true;
    std::vector<Key> keys; // by frame
};

struct AnimationSource {
    std::string name; // the output file's base name
    double atlasWidth = 1024, atlasHeight = 1024;
    int frames = 1;
    double fps = 30;
    bool listed = false;
    std::map<std::string, Picture> pictures;
    std::vector<Part> parts; // drawing order unless keys give an order
};

// Reads the source and what it includes; false with a message naming the file and the fault.
bool loadAnimationSource(const std::string& path, AnimationSource& out, std::string& error);

} // namespace vszmaker
