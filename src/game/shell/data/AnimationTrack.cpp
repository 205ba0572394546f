/*
 * Turns lists of points into linear stretches and evaluates them at a given x. Loading checks
 * every point first and then derives the areas from neighbouring points; evaluation reads only the
 * areas, so the two lists have to be filled and cleared together. Loading appends, which is why a
 * reload empties the track before it reads the file again. A track without areas answers 0 to
 * every query.
 */
#include "game/shell/data/AnimationTrack.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/FolderUtils.h"

#include <cmath>

namespace pello {

namespace {
// The end height comes from the start point unless that point is continuous. A point (2, 10) with
// nextY 15 followed by (4, 30) gives an area from 10 to 15 over x 2 to 4, and the curve then jumps
// to 30. samePoint is for the last point, which has no successor to supply an end x.
TrackArea makeArea(const TrackPoint& start, const TrackPoint& end, bool samePoint) {
    TrackArea area;
    area.startX = start.x;
    area.startY = start.y;
    area.endX = samePoint ? start.x + 1 : end.x;
    area.endY = start.continuous ? end.y : start.nextY;
    return area;
}

// An empty path or an absent file gives nothing and logs nothing, so the caller sees just a failed
// load.
std::optional<Value> readPlainPropertyList(const std::string& path) {
    if (path.empty() || !Paths::fileExists(path)) return std::nullopt;
    return PropertyList::readFile(path);
}
} // namespace

Ref<AnimationTrack> AnimationTrack::trackWithDictionary(Dictionary* dictionary, bool usesGameUnits) {
    Ref<AnimationTrack> track = makeRef<AnimationTrack>();
    // When loading is refused, the local reference is the only one, so the unfinished track is
    // released here.
    return track->initWithDictionary(dictionary, usesGameUnits) ? track : nullptr;
}

Ref<AnimationTrack> AnimationTrack::trackWithDictionaryAndObjectName(Dictionary* dictionary,
                                                                     const std::string& objectName) {
    Ref<AnimationTrack> track = makeRef<AnimationTrack>();
    return track->initWithDictionaryAndObjectName(dictionary, objectName, false) ? track : nullptr;
}

Ref<AnimationTrack> AnimationTrack::trackWithFile(const std::string& name) {
    Ref<AnimationTrack> track = makeRef<AnimationTrack>();
    return track->initWithFile(name) ? track : nullptr;
}

bool AnimationTrack::initWithDictionary(Dictionary* dictionary, bool usesGameUnits) {
    if (!dictionary) return false;
    if (!loadPointsFromDictionary(dictionary, "points")) return false;
    useGameUnits_ = usesGameUnits;
    return true;
}

bool AnimationTrack::initWithDictionaryAndObjectName(Dictionary* dictionary, const std::string& objectName,
                                                     bool) {
    // Tracks loaded under a name are never in game units, whatever the caller passes.
    if (!dictionary) return false;
    if (!loadPointsFromDictionary(dictionary, objectName)) return false;
    useGameUnits_ = false;
    return true;
}

bool AnimationTrack::initWithFile(const std::string& name) {
    // The path is stored before loading because loadPoints reads it from the member, and
    // newTrackLoaded uses it again later.
    fullPath_ = Utils::sharedResourcePath(name);
    if (!loadPoints()) return false;
    useGameUnits_ = false;
    return true;
}

namespace {
bool isTrackNumber(const Value& value) {
    return value.type() == Value::Type::Integer || value.type() == Value::Type::Real;
}
} // namespace

// A null point is refused, which covers list entries that are not dictionaries. "nextY" may be
// absent, but when present it has to be a number, even on a continuous point that does not use it.
bool AnimationTrack::isTrackPointDictionary(const Dictionary* point) {
    return point && isTrackNumber(point->valueForKey("x")) && isTrackNumber(point->valueForKey("y")) &&
           (!point->contains("nextY") || isTrackNumber(point->valueForKey("nextY")));
}

TrackPoint AnimationTrack::createTrackPointFromDictionary(Dictionary* point) {
    TrackPoint result;
    if (!point) return result;
    result.x = point->floatForKey("x");
    result.y = point->floatForKey("y");
    result.continuous = point->boolForKey("continuous");
    // For y = 5 and nextY = 9, a continuous point stores 5 and any other point stores 9. With no
    // nextY given, both store 5.
    result.nextY = !result.continuous && point->contains("nextY") ? point->floatForKey("nextY") : result.y;
    return result;
}

// Takes the points in list order without sorting, while the lookups expect x to ascend. A refused
// list leaves the track as it was: added points are cut off again, and areas are built only once
// all points have passed.
bool AnimationTrack::loadPointsFromDictionary(Dictionary* dictionary, const std::string& objectName) {
    Array* points = dictionary ? dictionary->arrayForKey(objectName) : nullptr;
    if (!points || points->count() < 2) {
        logLine(LogLevel::Warning,
                "AnimationTrack: \"%s\" needs at least two points (size >= 2); the track is not made",
                objectName.c_str());
        return false;
    }
    // Marks where this batch begins, both for undoing it and for building its areas.
    std::size_t first = trackPoints_.size();
    for (const Value& entry : *points) {
        // A point of text or truths read as numbers would bend the track without a word.
        if (!isTrackPointDictionary(entry.dictionary())) {
            logLine(LogLevel::Warning,
                    "AnimationTrack: a point of \"%s\" is not a dictionary of numbers; the track is not made",
                    objectName.c_str());
            trackPoints_.resize(first);
            return false;
        }
        TrackPoint point = createTrackPointFromDictionary(entry.dictionary());
        // A value beyond a float's range reads as infinite and would make every answer NaN.
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.nextY)) {
            logLine(LogLevel::Warning,
                    "AnimationTrack: a point of \"%s\" is out of range; the track is not made",
                    objectName.c_str());
            trackPoints_.resize(first);
            return false;
        }
        trackPoints_.push_back(point);
    }
    // Starting at this batch's first point means no area links it to points loaded earlier. Points
    // at x = 0, 2 and 5 give the areas 0 to 2 and 2 to 5, plus 5 to 6 when the last one is not
    // continuous.
    for (std::size_t i = first; i + 1 < trackPoints_.size(); ++i)
        trackAreas_.push_back(makeArea(trackPoints_[i], trackPoints_[i + 1], false));
    const TrackPoint& last = trackPoints_.back();
    if (!last.continuous) trackAreas_.push_back(makeArea(last, last, true));
    return true;
}

bool AnimationTrack::loadPoints() {
    std::optional<Value> root = readPlainPropertyList(fullPath_);
    Dictionary* dictionary = root ? root->dictionary() : nullptr;
    if (!dictionary) return false;
    return loadPointsFromDictionary(dictionary, "points");
}

void AnimationTrack::destroyTrack() {
    trackPoints_.clear();
    trackAreas_.clear();
}

// Clearing comes first because loading appends. If the file cannot be read, the track stays empty
// and evaluates to 0; the same happens to a track made from a dictionary, which has no path.
void AnimationTrack::newTrackLoaded() {
    destroyTrack();
    loadPoints();
}

float AnimationTrack::checkedX(float x) const {
    // Any comparison with NaN is false, so this form sends NaN on to the 0 below; testing for x <
    // 0 would let it through.
    if (x >= 0.0f) return x;
    if (!loggedNegativeX_) {
        loggedNegativeX_ = true;
        logLine(LogLevel::Warning, "AnimationTrack: evaluated at x = %g (xVal >= 0.0f expected); using 0",
                static_cast<double>(x));
    }
    return 0.0f;
}

// Before the first area the value holds at its start height, and after the last one at its end
// height. In between it is interpolated: an area from 10 to 20 over x 0 to 2 gives 10 + (0.5 * 20
// - 0.5 * 10) / 2 = 12.5 at x = 0.5.
float AnimationTrack::calcValueForX(float x) const {
    if (trackAreas_.empty()) return 0.0f;
    x = checkedX(x);
    const TrackArea& firstArea = trackAreas_.front();
    const TrackArea& lastArea = trackAreas_.back();
    if (x < firstArea.startX) return firstArea.startY;
    if (x > lastArea.endX) return lastArea.endY;
    // An x exactly at the end of the last area falls in no half-open range below, so the last area
    // is the default.
    const TrackArea* area = &lastArea;
    for (const TrackArea& candidate : trackAreas_) {
        // The end is excluded, so at an x shared by two areas the later one decides.
        if (candidate.startX <= x && x < candidate.endX) {
            area = &candidate;
            break;
        }
    }
    // A step (two points at one x) has no width: past it, the track has its later value.
    if (!(area->endX > area->startX)) return area->endY;
    float dx = x - area->startX;
    return area->startY + (dx * area->endY - dx * area->startY) / (area->endX - area->startX);
}

float AnimationTrack::round(float value) const {
    if (!useGameUnits_) return value;
    // Truncates towards zero before scaling, so 2.7 units become 2, or 86 points at a deviceScale
    // of 1, and anything between -1 and 1 becomes 0.
    return std::trunc(value) * (kGameUnitPoints * deviceScale);
}

// Follows the same range rules as calcValueForX, so both pick the same area for an x. An empty
// track also answers 0, so check numAreas before using the result as an index.
unsigned AnimationTrack::areaNumberForX(float x) const {
    if (trackAreas_.empty()) return 0;
    x = checkedX(x);
    unsigned last = numAreas() - 1;
    if (x < trackAreas_.front().startX) return 0;
    if (x > trackAreas_.back().endX) return last;
    for (unsigned i = 0; i < trackAreas_.size(); ++i)
        if (trackAreas_[i].startX <= x && x < trackAreas_[i].endX) return i;
    return last;
}

// This is the x where the last area ends, not the length from the first point: a track from x = 2
// to 5 answers 5, or 6 when its last point adds the extra stretch.
float AnimationTrack::trackDuration() const {
    return trackAreas_.empty() ? 0.0f : trackAreas_.back().endX;
}

} // namespace pello
