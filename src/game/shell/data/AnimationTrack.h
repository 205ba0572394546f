#pragma once
// A value track over x >= 0: a piecewise-linear curve through points read from a property list.
// Each point decides how the stretch after it runs: a continuous point runs straight to the next
// point's y; any other point runs to its own "nextY" (its y when there is none, making a step).
// A last point that is not continuous adds one more stretch, one unit long, towards its nextY.
//
// Tracks come from shipped tables, so damaged data is refused (logged, the track is not made)
// rather than stopping the program.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/GameObject.h"

#include <string>
#include <vector>

namespace pello {

struct TrackPoint {
    float x = 0;
    float y = 0;
    bool continuous = false;
    float nextY = 0;
};

struct TrackArea {
    float startX = 0;
    float startY = 0;
    float endX = 0;
    float endY = 0;
};

class AnimationTrack : public GameObject {
  public:
    // One game unit is 43 points at device scale 1.
    static constexpr float kGameUnitPoints = 43.0f;

    // Each answers a new track (owned by the caller), or nothing when it cannot be made.
    static Ref<AnimationTrack> trackWithDictionary(Dictionary* dictionary, bool usesGameUnits = false);
    // The points stored under objectName; never in game units.
    static Ref<AnimationTrack> trackWithDictionaryAndObjectName(Dictionary* dictionary,
                                                                const std::string& objectName);
    // A plain property-list file found by the resource path search.
    static Ref<AnimationTrack> trackWithFile(const std::string& name);

    virtual bool initWithDictionary(Dictionary* dictionary, bool usesGameUnits);
    bool initWithDictionaryAndObjectName(Dictionary* dictionary, const std::string& objectName,
                                         bool usesGameUnits = false);
    virtual bool initWithFile(const std::string& name);

    // Appends the points and areas of the array under name (it does not clear first); refuses
    // fewer than two points.
    bool loadPointsFromDictionary(Dictionary* dictionary, const std::string& objectName);
    // Reads the plain property list at fullPath and loads its "points".
    bool loadPoints();
    void destroyTrack();
    // Reloads a file track.
    void newTrackLoaded();
    static TrackPoint createTrackPointFromDictionary(Dictionary* point);
    // Whether `point` holds its "x", "y" (and any "nextY") as numbers.
    static bool isTrackPointDictionary(const Dictionary* point);

    float calcValueForX(float x) const;
    // Whole game units converted to points when the track is in game units; else unchanged.
    float round(float value) const;
    virtual float valueForX(float x) const { return round(calcValueForX(x)); }
    virtual float minValueForX(float x) const { return valueForX(x); }
    virtual float maxValueForX(float x) const { return valueForX(x); }
    unsigned areaNumberForX(float x) const;
    float trackDuration() const;
    void setDimensions(CGSize size) { setContentSize(size); }
    bool usesGameUnits() const { return useGameUnits_; }

    const std::vector<TrackPoint>& trackPoints() const { return trackPoints_; }
    const std::vector<TrackArea>& trackAreas() const { return trackAreas_; }
    unsigned numAreas() const { return static_cast<unsigned>(trackAreas_.size()); }
    const std::string& fullPath() const { return fullPath_; }

  protected:
    // x as evaluation may use it: a negative or undefined x (reachable through a damaged
    // difficulty curve) counts as 0, logged once per track.
    float checkedX(float x) const;

    std::vector<TrackPoint> trackPoints_;
    std::vector<TrackArea> trackAreas_;
    std::string fullPath_;
    bool useGameUnits_ = false;
    mutable bool loggedNegativeX_ = false;
};

} // namespace pello
