/*
 * Finds which parts of the window must be drawn again by comparing this frame's draws with those
 * of the frame before. During a recording visit, draws and clears become records of a hash and a
 * window box, built from GL state and client memory. Ending the visit matches the two record lists
 * in order, gathers the boxes of unmatched records into a few areas and keeps the new list for the
 * next comparison. A draw that cannot be read makes the whole frame the answer. Texture versions
 * stand in for pixel contents, and a scissor scope confines drawing to nested boxes.
 */
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Log.h"
#include "platform/window/GLExtensions.h"

#include <GLES/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// Static, so that the draw wrappers can test it without reaching for the shared recorder.
bool CCFrameDamage::recording_ = false;

namespace {
// Versions of texture pixels by texture name; a name never written has version 0. Never freed:
// textures held by other statics are deleted during the exit, after this would be.
std::vector<std::uint64_t>& textureVersions() {
    static auto* versions = new std::vector<std::uint64_t>;
    return *versions;
}
// One counter serves every texture name, so a version handed out once is not handed out again for
// a name that is deleted and reused.
std::uint64_t lastTextureVersion = 0;

// A 64-bit hash of the bytes a draw reads, a word at a time: a change to any of them must change
// the hash, as a missed change leaves stale pixels on the screen.
struct DamageHasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // The multipliers are odd and the rotations lose no bits, so for a given state two different
    // words leave different states. A change confined to one word therefore always shows in the
    // result; changes to several words could in principle cancel out.
    void word(std::uint64_t w) {
        w *= 0x87C37B91114253D5ull;
        w = (w << 31) | (w >> 33);
        w *= 0x4CF5AD432745937Full;
        h ^= w;
        h = ((h << 27) | (h >> 37)) * 5 + 0x52DCE729;
    }
    // The length goes in first, so that a short run and a longer one ending in zero bytes differ
    // although the tail is padded with zeros. Twelve bytes become the word 12, one full word and
    // one word holding the last four bytes. The copies through memcpy allow data at any alignment.
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        word(n);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            word(w);
        }
        if (n) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, n);
            word(w);
        }
    }
    // Hashes the object's raw bytes, so T must have no padding. An array keeps its type here: a
    // GLfloat[4] is hashed as 16 bytes, not as a pointer.
    template <typename T> void value(const T& v) { bytes(&v, sizeof v); }
    // These steps can be undone too, so they spread the bits without making two different states
    // equal.
    std::uint64_t done() const {
        std::uint64_t v = h;
        v ^= v >> 33;
        v *= 0xFF51AFD7ED558CCDull;
        v ^= v >> 33;
        return v;
    }
};

// Zero for an unknown type makes the element size zero, which DamageArrayBytes::add refuses.
std::size_t damageTypeSize(GLenum type) {
    switch (type) {
    case GL_FLOAT:
    case GL_FIXED:
        return 4;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
        return 2;
    case GL_BYTE:
    case GL_UNSIGNED_BYTE:
        return 1;
    default:
        return 0;
    }
}

// Reads one component as the number GL takes for a position, without normalising it. The copies
// are needed as a client array may be unaligned.
float damageComponent(const unsigned char* p, GLenum type) {
    switch (type) {
    case GL_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    case GL_FIXED: {
        std::int32_t x;
        std::memcpy(&x, p, 4);
        // Fixed point has 16 fraction bits: 98304 gives 1.5.
        return float(x) / 65536.0f;
    }
    case GL_SHORT: {
        std::int16_t s;
        std::memcpy(&s, p, 2);
        return s;
    }
    default:
        return float(static_cast<const signed char*>(static_cast<const void*>(p))[0]);
    }
}

// One client array as the draw will read it.
struct DamageArray {
    const unsigned char* data = nullptr;
    GLint size = 0;
    GLenum type = 0;
    std::size_t stride = 0, element = 0;
};

// Asks GL for the array's present layout. A sizeQuery of zero means that GL has no size to ask
// for, and fixedSize is used instead.
DamageArray damageArray(GLenum sizeQuery, GLenum typeQuery, GLenum strideQuery, GLenum pointerQuery,
                        GLint fixedSize) {
    DamageArray a;
    GLint size = fixedSize, type = 0, stride = 0;
    if (sizeQuery) glGetIntegerv(sizeQuery, &size);
    glGetIntegerv(typeQuery, &type);
    glGetIntegerv(strideQuery, &stride);
    void* pointer = nullptr;
    glGetPointerv(pointerQuery, &pointer);
    a.data = static_cast<const unsigned char*>(pointer);
    a.size = size;
    a.type = GLenum(type);
    a.element = std::size_t(size) * damageTypeSize(a.type);
    // To GL a stride of zero means tightly packed: two floats per vertex give a stride of 8.
    a.stride = stride ? std::size_t(stride) : a.element;
    return a;
}

// The bytes a draw's arrays read. Interleaved arrays (a quad's vertex, colour and texture
// coordinate side by side) share one stretch of memory: it is hashed once, with each array's place
// in it.
struct DamageArrayBytes {
    struct Span {
        const unsigned char* begin;
        const unsigned char* end;
    };
    Span spans[3];
    int count = 0;

    // Hashes the layout but not the address, so equal data in another buffer still matches the
    // last frame. The bytes themselves wait for hashInto, when all the spans are known. Answers
    // false for a null pointer, an unknown type or a fourth array.
    bool add(DamageHasher& hasher, const DamageArray& a, GLint lowest, GLint highest) {
        if (!a.data || !a.element || count == 3) return false;
        hasher.value(a.size);
        hasher.value(a.type);
        hasher.value(a.stride);
        const unsigned char* begin = a.data + std::size_t(lowest) * a.stride;
        // The span ends with the last vertex's own data, not with its full stride, which might
        // reach past the buffer. Four vertices of 8 bytes at a stride of 20 take 3 * 20 + 8 = 68
        // bytes.
        spans[count++] = {begin, begin + std::size_t(highest - lowest) * a.stride + a.element};
        return true;
    }
    // Sorts a copy of the spans by address and merges those that overlap or touch. With a stride
    // of 24, four vertices with 12-byte positions at 0, 4-byte colours at 12 and 8-byte
    // coordinates at 16 make one block of 96 bytes instead of 240 in three passes. Unused bytes
    // inside a block are hashed as well; a change there costs a needless redraw but misses
    // nothing.
    void hashInto(DamageHasher& hasher) const {
        Span merged[3];
        int blocks = 0;
        Span sorted[3];
        std::copy(spans, spans + count, sorted);
        std::sort(sorted, sorted + count, [](const Span& a, const Span& b) { return a.begin < b.begin; });
        for (int i = 0; i < count; ++i) {
            if (blocks && sorted[i].begin <= merged[blocks - 1].end)
                merged[blocks - 1].end = std::max(merged[blocks - 1].end, sorted[i].end);
            else
                merged[blocks++] = sorted[i];
        }
        // Goes through the spans in the order they were added, not by address, so that two arrays
        // trading places within the same bytes change the hash.
        for (int i = 0; i < count; ++i)
            for (int b = 0; b < blocks; ++b)
                if (spans[i].begin >= merged[b].begin && spans[i].begin < merged[b].end) {
                    hasher.value(b);
                    hasher.value(std::size_t(spans[i].begin - merged[b].begin));
                }
        for (int b = 0; b < blocks; ++b)
            hasher.bytes(merged[b].begin, std::size_t(merged[b].end - merged[b].begin));
    }
};

// The window box of vertices `lowest` to `highest` of `v` through the projection and modelview
// `matrices` (16 each) and the `viewport`, or false when it cannot be known.
bool damageWindowBox(const DamageArray& v, const GLfloat matrices[32], const GLint viewport[4], GLint lowest,
                     GLint highest, CCDamageBox& box) {
    // GL matrices are stored by column: element c * 4 + r is column c, row r. The product applies
    // the modelview first and the projection second.
    const GLfloat *p = matrices, *mv = matrices + 16;
    GLfloat mvp[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            mvp[c * 4 + r] = p[r] * mv[c * 4] + p[4 + r] * mv[c * 4 + 1] + p[8 + r] * mv[c * 4 + 2] +
                             p[12 + r] * mv[c * 4 + 3];
    const std::size_t component = damageTypeSize(v.type);
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    // The usual case, float positions through a flat projection: two rows of the matrix, no
    // division.
    if (v.type == GL_FLOAT && v.size >= 2 && mvp[3] == 0 && mvp[7] == 0 && mvp[11] == 0 && mvp[15] == 1) {
        // With w equal to 1, clip coordinates from -1 to 1 map straight onto the viewport. In one
        // 480 wide starting at 0, an x of 0.5 lands at 1.5 * 240 = 360.
        const float sx = 0.5f * float(viewport[2]), sy = 0.5f * float(viewport[3]);
        for (GLint i = lowest; i <= highest; ++i) {
            float in[3] = {0, 0, 0};
            std::memcpy(in, v.data + std::size_t(i) * v.stride,
                        sizeof(float) * std::size_t(std::min(v.size, 3)));
            const float cx = mvp[0] * in[0] + mvp[4] * in[1] + mvp[8] * in[2] + mvp[12];
            const float cy = mvp[1] * in[0] + mvp[5] * in[1] + mvp[9] * in[2] + mvp[13];
            left = std::min(left, cx), right = std::max(right, cx);
            bottom = std::min(bottom, cy), top = std::max(top, cy);
        }
        // An infinite coordinate ends up in one of the four bounds, so testing those after the
        // loop replaces a test for each vertex.
        if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) || !std::isfinite(top))
            return false;
        left = viewport[0] + (left + 1) * sx, right = viewport[0] + (right + 1) * sx;
        bottom = viewport[1] + (bottom + 1) * sy, top = viewport[1] + (top + 1) * sy;
    } else {
        for (GLint i = lowest; i <= highest; ++i) {
            const unsigned char* at = v.data + std::size_t(i) * v.stride;
            // Components the array lacks take GL's defaults, z = 0 and w = 1.
            float in[4] = {0, 0, 0, 1};
            for (int k = 0; k < v.size && k < 4; ++k)
                in[k] = damageComponent(at + std::size_t(k) * component, v.type);
            float clip[4];
            for (int r = 0; r < 4; ++r)
                clip[r] = mvp[r] * in[0] + mvp[4 + r] * in[1] + mvp[8 + r] * in[2] + mvp[12 + r] * in[3];
            // Behind the eye the projection folds over: the box is not known.
            if (!(clip[3] > 1e-6f) || !std::isfinite(clip[0]) || !std::isfinite(clip[1])) return false;
            const float x = viewport[0] + (clip[0] / clip[3] + 1) * 0.5f * float(viewport[2]);
            const float y = viewport[1] + (clip[1] / clip[3] + 1) * 0.5f * float(viewport[3]);
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    // Also catches an empty vertex range, which leaves the bounds at their starting infinities.
    if (!(left <= right) || !(bottom <= top)) return false;
    // Far outside the frame only its side matters; clamping first keeps the integers sane.
    const float limit = 1e6f;
    left = std::clamp(left, -limit, limit), right = std::clamp(right, -limit, limit);
    bottom = std::clamp(bottom, -limit, limit), top = std::clamp(top, -limit, limit);
    // Rounds outward so that partly covered pixels count: 10.3 to 20.1 becomes 10 to 21.
    box = {int(std::floor(left)), int(std::floor(bottom)), int(std::ceil(right)), int(std::ceil(top))};
    // The draw stays within the viewport.
    box.x0 = std::max(box.x0, viewport[0]), box.y0 = std::max(box.y0, viewport[1]);
    box.x1 = std::min(box.x1, viewport[0] + viewport[2]),
    box.y1 = std::min(box.y1, viewport[1] + viewport[3]);
    // Still true when the vertices lie outside the viewport: the box then comes out empty, which
    // is a known answer and not a failure.
    return true;
}

bool damageEnabledByEnvironment() {
    const char* full = std::getenv("PELLO_FULL_REDRAW");
    return !(full && full[0] == '1');
}
} // namespace

// Empty boxes are left out because their corners would stretch the result: a default box would
// pull it to the origin.
void CCDamageBox::unite(const CCDamageBox& other) {
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

// The environment is read here, once for the shared recorder, so later changes to the variables go
// unseen except through resetProcessStateForTesting, which reads the redraw switch again.
CCFrameDamage::CCFrameDamage() : enabled_(damageEnabledByEnvironment()) {
    const char* log = std::getenv("PELLO_DAMAGE_LOG");
    logging_ = log && log[0] == '1';
}

void CCFrameDamage::logDamage() const {
    // Which records differ and where: what keeps a frame from being left out.
    std::string line = "damage";
    for (const CCDamageBox& damage : boxes_)
        line += " " + std::to_string(damage.x0) + "," + std::to_string(damage.y0) + " " +
                std::to_string(damage.x1 - damage.x0) + "x" + std::to_string(damage.y1 - damage.y0);
    line += std::string(boxes_.empty() ? " none" : "") +
            (whole_ ? std::string(" (not seen through: ") + whyWhole_ + ")" : std::string()) + " records " +
            std::to_string(current_.size()) + "/" + std::to_string(last_.size());
    int listed = 0;
    // Compares by position, without the skipping that endRecording does, so one record put in
    // early can list those after it as different. It must run before the lists are swapped, while
    // last_ is still the previous frame.
    for (std::size_t i = 0; i < current_.size() && i < last_.size() && listed < 6; ++i) {
        if (current_[i] == last_[i]) continue;
        const CCDamageBox& b = current_[i].box;
        line += " #" + std::to_string(i) + "@" + std::to_string(b.x0) + "," + std::to_string(b.y0) + "+" +
                std::to_string(b.x1 - b.x0) + "x" + std::to_string(b.y1 - b.y0);
        ++listed;
    }
    orreryLog(LogLevel::Info, "%s", line.c_str());
}

CCFrameDamage& CCFrameDamage::shared() {
    static CCFrameDamage damage;
    return damage;
}

// Frames drawn while the recorder was off left no records, so the old ones cannot be trusted for a
// comparison. Clearing the count lets recording start again at once.
void CCFrameDamage::setEnabled(bool on) {
    enabled_ = on;
    lastValid_ = false;
    unrecordedLeft_ = 0;
}

void CCFrameDamage::resetProcessStateForTesting() {
    CCFrameDamage& d = shared();
    recording_ = false;
    d.enabled_ = damageEnabledByEnvironment();
    d.lastValid_ = false;
    d.whole_ = false;
    d.unrecordedLeft_ = 0;
    d.drawingBox_ = {};
    d.current_.clear();
    d.last_.clear();
    d.resetCounters();
}

// The vector is indexed by texture name and grows to the highest one written, with zeros in
// between. Counting starts at 1, so a written texture differs from one at version 0.
void CCFrameDamage::textureContentChanged(GLuint name) {
    auto& versions = textureVersions();
    if (name >= versions.size()) versions.resize(std::size_t(name) + 1, 0);
    versions[name] = ++lastTextureVersion;
}

std::uint64_t CCFrameDamage::textureVersion(GLuint name) {
    const auto& versions = textureVersions();
    return name < versions.size() ? versions[name] : 0;
}

bool CCFrameDamage::shouldRecord() {
    // Zero or less, as drawnWithoutRecording counts down without a lower limit.
    return unrecordedLeft_ <= 0;
}

void CCFrameDamage::drawnWithoutRecording() {
    --unrecordedLeft_;
    // The next recording has no last frame to compare with: it draws whole.
    lastValid_ = false;
    lastDrawnShare_ = 1.0;
    ++framesWhole_;
}

// The frame's own framebuffer must be bound at this call: the binding found here is the one later
// draws are checked against. A changed size drops the last records, whose boxes belong to the old
// frame.
void CCFrameDamage::beginRecording(int frameWidth, int frameHeight) {
    if (frameWidth != frameWidth_ || frameHeight != frameHeight_) lastValid_ = false;
    frameWidth_ = frameWidth, frameHeight_ = frameHeight;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &frameBuffer_);
    current_.clear();
    whole_ = false;
    whyWhole_ = "";
    recording_ = true;
}

namespace {
// The pixels a box joined from two would draw beyond the two.
long damageJoinCost(const CCDamageBox& a, const CCDamageBox& b) {
    CCDamageBox joined = a;
    joined.unite(b);
    return joined.area() - a.area() - b.area();
}
// Two boxes this close (a strip of some 48 pixels between boxes of a few hundred) cost less to draw
// as one than to visit the scene twice for.
constexpr long kDamageJoinSlack = 48 * 256;
} // namespace

// Boxes only grow or are added here, so pixels once marked stay marked. A grown box may come to
// overlap another, which endRecording settles.
void CCFrameDamage::addDamage(const CCDamageBox& box) {
    CCDamageBox clipped = box;
    clipped.x0 = std::max(clipped.x0, 0), clipped.y0 = std::max(clipped.y0, 0);
    clipped.x1 = std::min(clipped.x1, frameWidth_), clipped.y1 = std::min(clipped.y1, frameHeight_);
    if (clipped.empty()) return;
    // A busy frame (the run) changes hundreds of records: past a handful of boxes each new one
    // joins the box it costs least to grow.
    constexpr std::size_t kMostBoxesKept = 16;
    CCDamageBox* cheapest = nullptr;
    long cheapestCost = 0;
    for (CCDamageBox& each : boxes_) {
        const long cost = damageJoinCost(each, clipped);
        if (!cheapest || cost < cheapestCost) cheapest = &each, cheapestCost = cost;
    }
    if (cheapest && (cheapestCost <= kDamageJoinSlack || boxes_.size() >= kMostBoxesKept))
        cheapest->unite(clipped);
    else
        boxes_.push_back(clipped);
}

// Works out the boxes, then updates the counters and makes this frame the one to compare with. The
// reference is to a member that the next recording's end overwrites.
const std::vector<CCDamageBox>& CCFrameDamage::endRecording() {
    recording_ = false;
    const CCDamageBox frame{0, 0, frameWidth_, frameHeight_};
    boxes_.clear();
    // Set when the content calls for whole frames. A missing last frame alone does not set it, so
    // the following frame is recorded and can be compared.
    bool busy = whole_;
    if (!lastValid_ || whole_) {
        boxes_.push_back(frame);
    } else {
        // Records matched in order between the two frames draw alike over the same pixels; a
        // pixel outside every unmatched record (of either frame) is drawn by the same draws in the
        // same order, so it shows what it showed. Matching skips over a few records put in or
        // taken out (a node appearing) instead of giving up on everything after them.
        const std::size_t n = current_.size(), m = last_.size();
        // How far after `at` in `records` the record `wanted` comes, within a few; 0 when not.
        auto findAhead = [](const std::vector<Record>& records, std::size_t at, const Record& wanted) {
            constexpr std::size_t kLookAhead = 8;
            // Starts at 1, as the caller has already found the records at the current places to
            // differ.
            for (std::size_t k = 1; k <= kLookAhead && at + k < records.size(); ++k)
                if (records[at + k] == wanted) return k;
            return std::size_t(0);
        };
        // With A B C last and A X B C now, A matches, X is not found ahead in the last list, but B
        // is found one place on in the current one. The box of X alone is damaged, and B and C
        // match.
        std::size_t i = 0, j = 0;
        while (i < n && j < m) {
            if (current_[i] == last_[j]) {
                ++i, ++j;
                continue;
            }
            // The last frame's records before the match are gone from this one, so the places they
            // covered must be drawn again.
            if (std::size_t skip = findAhead(last_, j, current_[i])) {
                for (std::size_t k = 0; k < skip; ++k)
                    addDamage(last_[j + k].box);
                j += skip;
                continue;
            }
            if (std::size_t skip = findAhead(current_, i, last_[j])) {
                for (std::size_t k = 0; k < skip; ++k)
                    addDamage(current_[i + k].box);
                i += skip;
                continue;
            }
            // Neither record turns up ahead, as when a node has moved: the new box must be drawn
            // and the old one uncovered.
            addDamage(current_[i++].box);
            addDamage(last_[j++].box);
        }
        // Whatever is left in either list has no partner: records added at the end, or removed
        // from it.
        for (; i < n; ++i)
            addDamage(current_[i].box);
        for (; j < m; ++j)
            addDamage(last_[j].box);
        // Boxes grown into each other are joined, then the closest pairs until few are left.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t a = 0; a < boxes_.size() && !joined; ++a)
                for (std::size_t b = a + 1; b < boxes_.size() && !joined; ++b)
                    if (damageJoinCost(boxes_[a], boxes_[b]) <= kDamageJoinSlack) {
                        boxes_[a].unite(boxes_[b]);
                        boxes_.erase(boxes_.begin() + long(b));
                        // The search begins again after a join, because the erase shifts the
                        // indices and the grown box may now be near one that was passed over.
                        joined = true;
                    }
        }
        while (boxes_.size() > kMostBoxes) {
            // More than four boxes are left here, so the first pair exists. The cheapest pair is
            // joined whatever it costs, to keep within kMostBoxes.
            std::size_t bestA = 0, bestB = 1;
            long best = damageJoinCost(boxes_[0], boxes_[1]);
            for (std::size_t a = 0; a < boxes_.size(); ++a)
                for (std::size_t b = a + 1; b < boxes_.size(); ++b)
                    if (long cost = damageJoinCost(boxes_[a], boxes_[b]); cost < best)
                        best = cost, bestA = a, bestB = b;
            boxes_[bestA].unite(boxes_[bestB]);
            // bestB is greater than bestA, so erasing it does not move the box just grown.
            boxes_.erase(boxes_.begin() + long(bestB));
        }
        // Most of the frame changed: one visit draws it, scissored or not.
        long changed = 0;
        for (const CCDamageBox& box : boxes_)
            changed += box.area();
        // Sixty per cent in whole numbers: a 480x320 frame has 153600 pixels and is drawn whole
        // from 92160 up. Overlaps count twice, as they would be drawn twice.
        if (changed * 10 >= frame.area() * 6) {
            boxes_.assign(1, frame);
            busy = true;
        }
    }
    // The next 14 frames go unrecorded and clear lastValid_. The first recording after them draws
    // whole for want of a last frame, and the second compares, so it can find the picture calm.
    // This also keeps the list of a frame not seen through, which is cut short, from being
    // compared with.
    if (busy) unrecordedLeft_ = kUnrecordedAfterBusy;
    if (logging_) logDamage();
    // Swapping keeps the memory of both vectors; beginRecording empties the older list.
    std::swap(current_, last_);
    lastValid_ = true;
    const long frameArea = long(frameWidth_) * long(frameHeight_);
    long drawn = 0;
    for (const CCDamageBox& box : boxes_)
        drawn += box.area();
    // Overlapping boxes are summed twice, hence the limit of 1.
    lastDrawnShare_ = frameArea > 0 ? std::min(1.0, double(drawn) / double(frameArea)) : 0.0;
    if (boxes_.empty())
        ++framesSkipped_;
    else if (boxes_.size() == 1 && boxes_[0] == frame)
        ++framesWhole_;
    else
        ++framesPart_;
    return boxes_;
}

void CCFrameDamage::recordArrays(GLenum mode, GLint first, GLsizei count) {
    if (count <= 0) return;
    // The last vertex is included: first 4 and count 4 read vertices 4 to 7.
    recordDraw(mode, first, first + count - 1, nullptr, count, 0);
}

// Client arrays carry no length, so the indices are scanned for the stretch of vertices to read.
// Indices 0, 1, 2, 2, 1, 3 give 0 to 3. Vertices in that range that no index names are hashed and
// boxed too.
void CCFrameDamage::recordElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (count <= 0) return;
    GLint elementBuffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    // With an element buffer bound, the pointer is an offset into it and must not be read.
    if (elementBuffer || !indices || (type != GL_UNSIGNED_SHORT && type != GL_UNSIGNED_BYTE))
        return seeThroughFailed("indices in a buffer object or of an unknown type");
    GLint lowest = 0x7FFFFFFF, highest = -1;
    for (GLsizei i = 0; i < count; ++i) {
        const GLint index = type == GL_UNSIGNED_SHORT ? GLint(static_cast<const GLushort*>(indices)[i])
                                                      : GLint(static_cast<const GLubyte*>(indices)[i]);
        lowest = std::min(lowest, index), highest = std::max(highest, index);
    }
    recordDraw(mode, lowest, highest, indices, count, type);
}

void CCFrameDamage::recordClear(GLbitfield mask) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
    if (bound != frameBuffer_) return seeThroughFailed("a clear of another framebuffer");
    DamageHasher hasher;
    // A fixed word, hashed first, marks the record as a clear.
    hasher.value(std::uint32_t(0xC1EA));
    hasher.value(mask);
    GLfloat color[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    hasher.value(color);
    // A clear ignores the viewport and is bounded by the scissor, so the box starts as the whole
    // frame.
    CCDamageBox box{0, 0, frameWidth_, frameHeight_};
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint s[4];
        glGetIntegerv(GL_SCISSOR_BOX, s);
        hasher.value(s);
        box = {std::max(0, s[0]), std::max(0, s[1]), std::min(frameWidth_, s[0] + s[2]),
               std::min(frameHeight_, s[1] + s[3])};
    }
    current_.push_back({hasher.done(), box});
}

// Hashes the state and bytes the draw depends on and works out the pixels it can touch. The vertex
// range itself is not hashed: the same bytes drawn from another place in an array match. State
// that is switched off is kept out, so that leftover settings do not cause a redraw.
void CCFrameDamage::recordDraw(GLenum mode, GLint lowest, GLint highest, const void* indices, GLsizei count,
                               GLenum type) {
    // The frame is already to be drawn whole, so further records would change nothing.
    if (whole_) return;
    GLint bound = 0, arrayBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    if (bound != frameBuffer_) return seeThroughFailed("a draw into another framebuffer");
    if (arrayBuffer) return seeThroughFailed("vertices in a buffer object");
    if (lowest < 0 || !glIsEnabled(GL_VERTEX_ARRAY)) return seeThroughFailed("no vertex array");

    DamageHasher hasher;
    hasher.value(mode);
    hasher.value(count);
    if (indices) hasher.bytes(indices, std::size_t(count) * damageTypeSize(type));
    // Where the vertices land.
    GLfloat matrices[32];
    glGetFloatv(GL_PROJECTION_MATRIX, matrices);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrices + 16);
    // A node that moves often keeps its vertices and changes its matrix, so the matrices must
    // count.
    hasher.value(matrices);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    hasher.value(viewport);
    const DamageArray vertices = damageArray(GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE,
                                             GL_VERTEX_ARRAY_STRIDE, GL_VERTEX_ARRAY_POINTER, 0);
    DamageArrayBytes read;
    if (!read.add(hasher, vertices, lowest, highest)) return seeThroughFailed("unreadable vertices");
    // What they are coloured with.
    if (glIsEnabled(GL_COLOR_ARRAY)) {
        if (!read.add(hasher,
                      damageArray(GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE,
                                  GL_COLOR_ARRAY_POINTER, 0),
                      lowest, highest))
            return seeThroughFailed("unreadable colours");
    } else {
        GLfloat color[4];
        glGetFloatv(GL_CURRENT_COLOR, color);
        hasher.value(color);
    }
    if (glIsEnabled(GL_TEXTURE_2D)) {
        GLint texture = 0, filters[2] = {0, 0}, envMode = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filters[0]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filters[1]);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
        hasher.value(texture);
        // The name alone would miss new pixels written into the same texture.
        hasher.value(textureVersion(GLuint(texture)));
        hasher.value(filters);
        hasher.value(envMode);
        if (glIsEnabled(GL_TEXTURE_COORD_ARRAY)) {
            if (!read.add(hasher,
                          damageArray(GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE,
                                      GL_TEXTURE_COORD_ARRAY_STRIDE, GL_TEXTURE_COORD_ARRAY_POINTER, 0),
                          lowest, highest))
                return seeThroughFailed("unreadable texture coordinates");
        }
    } else {
        // Stands in place of the texture state, to tell an untextured draw from a textured one.
        hasher.value(std::uint32_t(0x7E0));
    }
    // Must follow the last add, since it merges the spans gathered so far.
    read.hashInto(hasher);
    // How they are written.
    GLint blend[2] = {0, 0};
    const GLboolean blending = glIsEnabled(GL_BLEND);
    if (blending) {
        glGetIntegerv(GL_BLEND_SRC, &blend[0]);
        glGetIntegerv(GL_BLEND_DST, &blend[1]);
    }
    hasher.value(blending);
    // Both factors stay zero when blending is off.
    hasher.value(blend);
    const GLboolean alphaTest = glIsEnabled(GL_ALPHA_TEST);
    hasher.value(alphaTest);
    if (alphaTest) {
        GLint function = 0;
        GLfloat reference = 0;
        glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
        glGetFloatv(GL_ALPHA_TEST_REF, &reference);
        hasher.value(function);
        hasher.value(reference);
    }
    hasher.value(glIsEnabled(GL_DEPTH_TEST));
    GLboolean colorMask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    hasher.value(colorMask);
    // The box so far covers the vertices' positions. One pixel is added for rounding, and half the
    // size or width for points and lines: a point of size 8 reaches 1 + 4 = 5 pixels to every
    // side.
    float widen = 1.0f;
    if (mode == GL_POINTS) {
        GLfloat pointSize = 1;
        glGetFloatv(GL_POINT_SIZE, &pointSize);
        hasher.value(pointSize);
        hasher.value(glIsEnabled(GL_POINT_SPRITE_OES));
        if (glIsEnabled(GL_POINT_SIZE_ARRAY_OES)) return seeThroughFailed("point sizes from an array");
        widen += pointSize / 2;
    } else if (mode == GL_LINES || mode == GL_LINE_LOOP || mode == GL_LINE_STRIP) {
        GLfloat lineWidth = 1;
        glGetFloatv(GL_LINE_WIDTH, &lineWidth);
        hasher.value(lineWidth);
        hasher.value(glIsEnabled(GL_LINE_SMOOTH));
        widen += lineWidth / 2;
    }

    CCDamageBox box;
    if (!damageWindowBox(vertices, matrices, viewport, lowest, highest, box))
        return seeThroughFailed("vertices behind the eye");
    const int margin = int(std::ceil(widen));
    box.x0 -= margin, box.y0 -= margin, box.x1 += margin, box.y1 += margin;
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint s[4];
        glGetIntegerv(GL_SCISSOR_BOX, s);
        // The scissor counts in the hash as well as in the box, as it decides which of the pixels
        // are written.
        hasher.value(s);
        box.x0 = std::max(box.x0, s[0]), box.y0 = std::max(box.y0, s[1]);
        box.x1 = std::min(box.x1, s[0] + s[2]), box.y1 = std::min(box.y1, s[1] + s[3]);
    }
    box.x0 = std::max(box.x0, 0), box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, frameWidth_), box.y1 = std::min(box.y1, frameHeight_);
    // A draw that touches no pixel changes nothing, wherever it moves to.
    if (box.empty()) return;
    current_.push_back({hasher.done(), box});
}

// Intersects the requested box with the enclosing one. Within a scissor at 100,100 of 200x200, a
// request at 50,150 of 100x100 leaves 100,150 of 50x100.
CCScissorScope::CCScissorScope(GLint x, GLint y, GLsizei width, GLsizei height) {
    wasOn_ = glIsEnabled(GL_SCISSOR_TEST);
    GLint x1 = x + width, y1 = y + height;
    if (wasOn_) {
        glGetIntegerv(GL_SCISSOR_BOX, previous_);
        x = std::max(x, previous_[0]), y = std::max(y, previous_[1]);
        x1 = std::min(x1, previous_[0] + previous_[2]), y1 = std::min(y1, previous_[1] + previous_[3]);
    } else {
        glEnable(GL_SCISSOR_TEST);
    }
    // Boxes that do not meet give a negative size, which GL rejects, leaving the old scissor in
    // force. A size of zero lets no pixel through.
    glScissor(x, y, std::max(0, x1 - x), std::max(0, y1 - y));
}

// Scopes must end in the reverse order of their start, as nested blocks do. If the test was off
// before, turning it off is enough, since the box then has no effect.
CCScissorScope::~CCScissorScope() {
    if (wasOn_)
        glScissor(previous_[0], previous_[1], previous_[2], previous_[3]);
    else
        glDisable(GL_SCISSOR_TEST);
}
