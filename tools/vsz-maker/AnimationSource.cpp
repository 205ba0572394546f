/*
 * Reads a JSON animation source, with the files it includes, into one AnimationSource. load
 * recurses into the includes first and then lays the file's own settings, pictures, parts and key
 * tracks over them, so all files write into the same object. The readers throw a Fault on bad
 * input; load puts the file's path in front, and loadAnimationSource turns it into the error text.
 * Checks that need the merged result, such as known pictures and parents, run once after the
 * outermost load.
 */
#include "AnimationSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace vszmaker {

namespace {

using nlohmann::json;

struct Fault {
    std::string message;
};

double number(const json& value, const char* what) {
    if (!value.is_number()) throw Fault{std::string(what) + " must be a number"};
    return value.get<double>();
}

std::vector<double> numbers(const json& value, std::size_t count, const char* what) {
    if (!value.is_array() || value.size() != count)
        throw Fault{std::string(what) + " must be an array of " + std::to_string(count) + " numbers"};
    std::vector<double> out;
    for (const json& item : value)
        out.push_back(number(item, what));
    return out;
}

// These names must match those that ease() compares; there an unknown name, like "linear" itself,
// falls to plain t, so a misspelling has to be caught here.
const std::set<std::string> kEases = {"linear", "in", "out", "inOut", "step", "outBack", "sine"};
const std::set<std::string> kNumberKeys = {"x", "y", "r", "s", "sx", "sy", "order"};

// Divides atlas points by the atlas size known at this moment, so an "atlas" set later by an
// including file does not rescale pictures already read.
void readPicture(const std::string& name, const json& spec, AnimationSource& source) {
    Picture picture;
    const double aw = source.atlasWidth, ah = source.atlasHeight;
    if (spec.contains("rect")) {
        const std::vector<double> rect = numbers(spec["rect"], 4, "a picture's rect");
        // The pivot is measured from the rectangle's top-left corner with y down, and is its
        // centre by default.
        std::vector<double> pivot = {rect[2] / 2, rect[3] / 2};
        if (spec.contains("pivot")) pivot = numbers(spec["pivot"], 2, "a picture's pivot");
        const double scale = spec.contains("size") ? number(spec["size"], "a picture's size") : 1.0;
        // "size" is a factor: a 100 by 50 rect with size 0.5 and the default pivot runs from -25
        // to 25 across and from 12.5 down to -12.5.
        const double left = -pivot[0] * scale, right = (rect[2] - pivot[0]) * scale;
        const double top = pivot[1] * scale, bottom = (pivot[1] - rect[3]) * scale;
        // Corners: top-left, top-right, bottom-left, bottom-right.
        picture.points = {float(left), float(top),    float(right), float(top),
                          float(left), float(bottom), float(right), float(bottom)};
        const double u0 = rect[0] / aw, u1 = (rect[0] + rect[2]) / aw, v0 = rect[1] / ah,
                     v1 = (rect[1] + rect[3]) / ah;
        picture.uvs = {float(u0), float(v0), float(u1), float(v0),
                       float(u0), float(v1), float(u1), float(v1)};
        picture.triangles = {0, 2, 1, 1, 2, 3};
    } else if (spec.contains("mesh")) {
        // Free meshes: points in layout units (y up) and their atlas points in atlas units.
        const json& mesh = spec["mesh"];
        if (!mesh.contains("points") || !mesh.contains("atlas") || !mesh.contains("triangles"))
            throw Fault{"picture " + name + ": a mesh needs points, atlas and triangles"};
        if (mesh["points"].size() != mesh["atlas"].size())
            throw Fault{"picture " + name + ": a mesh needs one atlas point per point"};
        for (const json& point : mesh["points"]) {
            std::vector<double> p = numbers(point, 2, "a mesh point");
            picture.points.push_back(float(p[0]));
            picture.points.push_back(float(p[1]));
        }
        for (const json& point : mesh["atlas"]) {
            std::vector<double> p = numbers(point, 2, "a mesh atlas point");
            picture.uvs.push_back(float(p[0] / aw));
            picture.uvs.push_back(float(p[1] / ah));
        }
        const std::size_t count = picture.points.size() / 2;
        for (const json& triangle : mesh["triangles"])
            for (double corner : numbers(triangle, 3, "a mesh triangle")) {
                // The range tests come first, so the int conversion sees only corners within
                // range; with 4 points, 3 passes and 4 or 2.5 does not.
                if (corner < 0 || corner >= double(count) || corner != double(int(corner)))
                    throw Fault{"picture " + name + ": a triangle names a point that does not exist"};
                picture.triangles.push_back(uint16_t(corner));
            }
    } else {
        throw Fault{"picture " + name + " has neither a rect nor a mesh"};
    }
    // Triangle corners are stored in 16 bits, which this limit keeps them within; the throw comes
    // before the picture is stored.
    if (picture.points.size() / 2 > 65535) throw Fault{"picture " + name + " has too many points"};
    source.pictures[name] = std::move(picture);
}

Key readKey(const json& spec, const std::string& part) {
    if (!spec.is_object() || !spec.contains("f")) throw Fault{"part " + part + ": a key needs a frame \"f\""};
    Key key;
    const double frame = number(spec["f"], "a key's frame");
    if (frame < 0 || frame != double(int(frame)))
        throw Fault{"part " + part + ": a key's frame must be a whole number"};
    key.frame = int(frame);
    for (const auto& [field, value] : spec.items()) {
        if (field == "f") continue;
        if (field == "ease") {
            key.ease = value.get<std::string>();
            if (!kEases.count(key.ease)) throw Fault{"part " + part + ": unknown ease \"" + key.ease + "\""};
        } else if (field == "visible") {
            key.visible = value.get<bool>();
        } else if (field == "picture") {
            key.picture = value.get<std::string>();
        } else if (kNumberKeys.count(field)) {
            if (field == "s") {
                // "s" sets both axes. The JSON object is walked in name order, so "sx" and "sy"
                // come after it wherever they are written: s 2 with sx 3 gives 3 and 2.
                key.numbers["sx"] = key.numbers["sy"] = number(value, "a key's scale");
            } else {
                key.numbers[field] = number(value, "a key's value");
            }
        } else {
            throw Fault{"part " + part + ": unknown key field \"" + field + "\""};
        }
    }
    return key;
}

void readPart(const json& spec, AnimationSource& source) {
    if (!spec.contains("name")) throw Fault{"a part needs a name"};
    const std::string name = spec["name"].get<std::string>();
    // A name already read, here or in an include, is changed in place: the part keeps its
    // position, its keys and the fields not given, so a file can override just a picture.
    auto existing = std::find_if(source.parts.begin(), source.parts.end(),
                                 [&](const Part& part) { return part.name == name; });
    Part& part = existing != source.parts.end() ? *existing : source.parts.emplace_back();
    part.name = name;
    for (const auto& [field, value] : spec.items()) {
        if (field == "name") continue;
        if (field == "picture")
            part.picture = value.get<std::string>();
        else if (field == "parent")
            part.parent = value.get<std::string>();
        else if (field == "at") {
            std::vector<double> at = numbers(value, 2, "a part's \"at\"");
            part.restX = at[0];
            part.restY = at[1];
        } else if (field == "r")
            part.restR = number(value, "a part's rotation");
        else if (field == "s")
            part.restSX = part.restSY = number(value, "a part's scale");
        else if (field == "sx")
            part.restSX = number(value, "a part's scale");
        else if (field == "sy")
            part.restSY = number(value, "a part's scale");
        else if (field == "order")
            part.restOrder = number(value, "a part's order");
        else if (field == "visible")
            part.restVisible = value.get<bool>();
        else
            throw Fault{"part " + name + ": unknown field \"" + field + "\""};
    }
}

void readAnimate(const json& spec, AnimationSource& source) {
    if (!spec.is_object()) throw Fault{"\"animate\" must map part names to key lists"};
    for (const auto& [name, keys] : spec.items()) {
        auto part = std::find_if(source.parts.begin(), source.parts.end(),
                                 [&](const Part& p) { return p.name == name; });
        if (part == source.parts.end()) throw Fault{"\"animate\" names no part \"" + name + "\""};
        // The list replaces the part's whole track from an include, so an empty list leaves the
        // part at rest.
        part->keys.clear();
        for (const json& key : keys)
            part->keys.push_back(readKey(key, name));
        // Sampling relies on frame order. The sort is stable, so of two keys on one frame that set
        // the same field the later written wins.
        std::stable_sort(part->keys.begin(), part->keys.end(),
                         [](const Key& a, const Key& b) { return a.frame < b.frame; });
    }
}

// chain holds the files from the outermost down to the one being read. It guards against loops,
// not repeats: a file is removed once it is done, so two includes may share a rig.
void load(const std::filesystem::path& path, AnimationSource& source, std::vector<std::string>& chain) {
    // One file reached as rig.json and as a/../rig.json has to compare equal.
    const std::string canonical = std::filesystem::weakly_canonical(path).string();
    if (std::find(chain.begin(), chain.end(), canonical) != chain.end())
        throw Fault{"it includes itself through " + path.string()};
    std::ifstream file(path);
    if (!file) throw Fault{"cannot open " + path.string()};
    json spec;
    try {
        // The last argument lets sources carry comments.
        spec = json::parse(file, nullptr, true, true);
    } catch (const json::exception& e) {
        throw Fault{path.string() + " is not JSON: " + e.what()};
    }
    chain.push_back(canonical);
    try {
        // Includes come first so that what follows overrides them; their paths start from this
        // file's folder.
        if (spec.contains("include"))
            for (const json& included : spec["include"])
                load(path.parent_path() / included.get<std::string>(), source, chain);
        if (spec.contains("atlas")) {
            std::vector<double> atlas = numbers(spec["atlas"], 2, "\"atlas\"");
            source.atlasWidth = atlas[0];
            source.atlasHeight = atlas[1];
        }
        if (spec.contains("frames")) source.frames = int(number(spec["frames"], "\"frames\""));
        if (spec.contains("fps")) source.fps = number(spec["fps"], "\"fps\"");
        if (spec.contains("list")) source.listed = spec["list"].get<bool>();
        if (spec.contains("pictures"))
            for (const auto& [name, picture] : spec["pictures"].items())
                readPicture(name, picture, source);
        if (spec.contains("parts"))
            for (const json& part : spec["parts"])
                readPart(part, source);
        // Comes last because tracks are attached to parts that must already exist, whether from
        // here or an include.
        if (spec.contains("animate")) readAnimate(spec["animate"], source);
    } catch (const json::exception& e) {
        throw Fault{path.string() + ": " + e.what()};
    } catch (const Fault& fault) {
        // A fault from an include passes through each including file, which adds its path, so the
        // message reads as a trail: walk.json: rig.json: a part needs a name.
        throw Fault{fault.message.rfind(path.string(), 0) == 0 ? fault.message
                                                               : path.string() + ": " + fault.message};
    }
    chain.pop_back();
}

} // namespace

// out is written on success only; on failure it keeps its old content.
bool loadAnimationSource(const std::string& path, AnimationSource& out, std::string& error) {
    AnimationSource source;
    source.name = std::filesystem::path(path).stem().string();
    std::vector<std::string> chain;
    try {
        load(path, source, chain);
        // Limits apply to the merged result: an include's own value is not checked if the
        // including file replaces it.
        if (source.frames < 1 || source.frames > 100000)
            throw Fault{path + ": \"frames\" must be at least 1"};
        if (!(source.fps > 0) || source.fps > 60)
            throw Fault{path + ": \"fps\" must be above 0 and at most 60"};
        for (const Part& part : source.parts) {
            // compileAnimation looks pictures up with at(), so an unknown name must stop here.
            if (!source.pictures.count(part.picture))
                throw Fault{path + ": part " + part.name + " shows no known picture \"" + part.picture +
                            "\""};
            for (const Key& key : part.keys) {
                if (key.picture && !source.pictures.count(*key.picture))
                    throw Fault{path + ": part " + part.name + " switches to no known picture \"" +
                                *key.picture + "\""};
                // A key at the frame equal to "frames" is allowed: sampling stops one frame
                // earlier, but the key still gives the last stretch a target. With 30 frames and
                // linear keys at 0 and 30, frame 29 is 29/30 of the way.
                if (key.frame > source.frames)
                    throw Fault{path + ": part " + part.name + " has a key at frame " +
                                std::to_string(key.frame) + " of " + std::to_string(source.frames)};
            }
            // Finds missing parents only; a loop of parents passes here and is reported by
            // compileAnimation.
            if (!part.parent.empty() && std::none_of(source.parts.begin(), source.parts.end(),
                                                     [&](const Part& p) { return p.name == part.parent; }))
                throw Fault{path + ": part " + part.name + " has no parent \"" + part.parent + "\""};
        }
        if (source.parts.empty()) throw Fault{path + ": no parts"};
    } catch (const Fault& fault) {
        error = fault.message;
        return false;
    }
    out = std::move(source);
    return true;
}

} // namespace vszmaker
