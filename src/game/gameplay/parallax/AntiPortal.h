#pragma once
// The seam between two parallax scenes: one process-wide span of screen x, made on demand. Only
// the running parallax controller moves it.
#include "foundation/objects/Ref.h"

namespace pello {

class AntiPortal : public Object {
  public:
    // Makes the instance when there is none, then makes it active over [min, max].
    static void createAntiPortalFrom(float minX, float maxX);
    // The instance while it exists and is active, else nothing.
    static AntiPortal* getActivePortal();
    static void storeCheckpointData();
    static void restartFromCheckpoint() {}
    // Drops the instance.
    static void shutdown();

    void setMinX(float minX, float maxX);
    void tick(float) {}
    bool isActive() const { return isActive_; }
    float minX() const { return minX_; }
    float maxX() const { return maxX_; }
    float screenMinX() const { return screenMinX_; }
    float screenMaxX() const { return screenMaxX_; }

  private:
    static Ref<AntiPortal>& instance();

    bool isActive_ = false;
    float minX_ = -1;
    float maxX_ = -1;
    float screenMinX_ = 0;
    float screenMaxX_ = 0;
};

} // namespace pello
