/*
 * Turns a loaded animation source into flat arrays of positions, atlas coordinates and triangle
 * indices, plus frame keys per slot that point into them. For each frame, compileAnimation samples
 * the parts' keys into poses, combines each pose's matrix with those of its ancestors, sorts the
 * parts into drawing slots and writes the transformed points. Easing and parenting are thus baked
 * into the points. Names are looked up with at(), so the source must have passed the checks of
 * loadAnimationSource first.
 */
#include "AnimationCompiler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

namespace vszmaker {

namespace {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx, y' = b x + d y + ty
    // parent.then(child) applies the child first and the parent to its result. With a parent that
    // doubles and moves by 10 and a child that moves by 3, tx is 2 * 3 + 10 = 16.
    Affine then(const Affine& local) const {
        return {a * local.a + c * local.b,        b * local.a + d * local.b,
                a * local.c + c * local.d,        b * local.c + d * local.d,
                a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
    }
};

struct Pose {
    double x, y, r, sx, sy, order;
    bool visible;
    std::string picture;
};

// Each field has its own track: keys that don't set it are skipped. Keys must be in frame order,
// so that before ends as the last one at or before the frame and after is the first one beyond it.
// With x = 0 at frame 0 and x = 100 at frame 10, linear, frame 5 gives 50; outside the keys the
// nearest value holds.
double sampleNumber(const Part& part, const std::string& field, double rest, int frame) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : part.keys) {
        if (!key.numbers.count(field)) continue;
        if (key.frame <= frame)
            before = &key;
        else if (!after)
            after = &key;
    }
    if (!before && !after) return rest;
    if (!before) return after->numbers.at(field);
    if (!after) return before->numbers.at(field);
    // after lies strictly beyond the frame and before does not, so the divisor is at least 1 even
    // when two keys share a frame.
    const double t = double(frame - before->frame) / double(after->frame - before->frame);
    const double from = before->numbers.at(field), to = after->numbers.at(field);
    return from + (to - from) * ease(before->ease, t);
}

Pose sample(const Part& part, int frame) {
    Pose pose{sampleNumber(part, "x", part.restX, frame),
              sampleNumber(part, "y", part.restY, frame),
              sampleNumber(part, "r", part.restR, frame),
              sampleNumber(part, "sx", part.restSX, frame),
              sampleNumber(part, "sy", part.restSY, frame),
              part.restOrder,
              part.restVisible,
              part.picture};
    // Visibility, pictures and order hold from their last key.
    for (const Key& key : part.keys) {
        if (key.frame > frame) break;
        if (auto order = key.numbers.find("order"); order != key.numbers.end()) pose.order = order->second;
        if (key.visible) pose.visible = *key.visible;
        if (key.picture) pose.picture = *key.picture;
    }
    return pose;
}

// Scales, then rotates counter-clockwise, then moves: with r = 90 and sx = 2 the point (1, 0)
// lands at (x, y + 2).
Affine local(const Pose& pose) {
    const double radians = pose.r * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * pose.sx, sine * pose.sx, -sine * pose.sy, cosine * pose.sy, pose.x, pose.y};
}

// For coordinates both numbers count floats; for triangles first counts indices but count counts
// whole triangles.
struct Window {
    uint32_t first = 0, count = 0;
};

} // namespace

double ease(const std::string& name, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (name == "in") return t * t;
    if (name == "out") return 1 - (1 - t) * (1 - t);
    if (name == "inOut") return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    if (name == "sine") return 0.5 - 0.5 * std::cos(t * std::numbers::pi);
    if (name == "step") return 0;
    if (name == "outBack") {
        const double s = 1.70158, u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    return t;
}

bool compileAnimation(const AnimationSource& source, pello::vsz_layout& out, std::string& error) {
    const std::size_t partCount = source.parts.size();
    std::map<std::string, std::size_t> partIndex;
    for (std::size_t i = 0; i < partCount; ++i)
        partIndex[source.parts[i].name] = i;

    pello::vsz_layout layout;
    // Each picture's coordinates and triangles, stored once.
    std::map<std::string, Window> uvWindows, indexWindows;
    for (const auto& [name, picture] : source.pictures) {
        uvWindows[name] = {uint32_t(layout.texcoords.size()), uint32_t(picture.uvs.size())};
        layout.texcoords.insert(layout.texcoords.end(), picture.uvs.begin(), picture.uvs.end());
        indexWindows[name] = {uint32_t(layout.indices.size()), uint32_t(picture.triangles.size() / 3)};
        layout.indices.insert(layout.indices.end(), picture.triangles.begin(), picture.triangles.end());
    }
    std::map<std::vector<float>, uint32_t> positionWindows;

    layout.objects.resize(partCount);
    for (int frame = 0; frame < source.frames; ++frame) {
        std::vector<Pose> poses;
        for (const Part& part : source.parts)
            poses.push_back(sample(part, frame));
        // World transforms, parents first (a chain longer than the part count is a loop).
        std::vector<Affine> world(partCount);
        std::vector<bool> visible(partCount);
        for (std::size_t i = 0; i < partCount; ++i) {
            Affine transform = local(poses[i]);
            bool shown = poses[i].visible;
            std::size_t steps = 0;
            for (std::string parent = source.parts[i].parent; !parent.empty();
                 parent = source.parts[partIndex.at(parent)].parent) {
                // With 3 parts a real chain has at most 2 ancestors, so a fourth step proves a
                // loop; without the count the walk would not end.
                if (++steps > partCount) {
                    error = source.name + ": part " + source.parts[i].name + " is its own ancestor";
                    return false;
                }
                const std::size_t p = partIndex.at(parent);
                transform = local(poses[p]).then(transform);
                shown = shown && poses[p].visible;
            }
            world[i] = transform;
            visible[i] = shown;
        }
        std::vector<std::size_t> slots(partCount);
        for (std::size_t i = 0; i < partCount; ++i)
            slots[i] = i;
        // Lower orders go into earlier slots and ties keep the source's part order: orders 0, 5, 0
        // fill the slots with parts 0, 2, 1.
        std::stable_sort(slots.begin(), slots.end(),
                         [&](std::size_t a, std::size_t b) { return poses[a].order < poses[b].order; });
        for (std::size_t slot = 0; slot < partCount; ++slot) {
            const std::size_t i = slots[slot];
            pello::anim_layout& object = layout.objects[slot];
            if (frame == 0) object.name = source.parts[i].name;
            pello::VSZFrameKey key;
            const Picture& picture = source.pictures.at(poses[i].picture);
            if (visible[i]) {
                std::vector<float> points(picture.points.size());
                const Affine& t = world[i];
                for (std::size_t p = 0; p + 1 < picture.points.size(); p += 2) {
                    const double x = picture.points[p], y = picture.points[p + 1];
                    points[p] = float(t.a * x + t.c * y + t.tx);
                    points[p + 1] = float(t.b * x + t.d * y + t.ty);
                }
                // The lookup compares the exact floats across all frames and slots, so a part that
                // stands still adds its points once.
                auto [found, added] = positionWindows.try_emplace(points, uint32_t(layout.vertices.size()));
                if (added) layout.vertices.insert(layout.vertices.end(), points.begin(), points.end());
                // first_vertex is an offset in floats while vertex_count counts points: a
                // rectangle adds 8 floats and counts 4.
                key.vertex_count = uint32_t(points.size() / 2);
                key.first_vertex = found->second;
                key.triangle_count = indexWindows.at(poses[i].picture).count;
                key.first_index = indexWindows.at(poses[i].picture).first;
                key.first_texcoord = uvWindows.at(poses[i].picture).first;
            }
            // A hidden part still adds its default key, which keeps a key's index equal to its
            // frame.
            object.keys.push_back(key);
        }
    }
    if (layout.vertices.size() / 2 > 0xFFFFFFFFull || layout.indices.size() > 0xFFFFFFFFull) {
        error = source.name + ": too large";
        return false;
    }
    out = std::move(layout);
    return true;
}

} // namespace vszmaker
