#pragma once
// The platform's accelerometer: one shared instance with one delegate and an update interval.
// A desktop has no such sensor, so this stand-in keeps its delegate and interval but never
// reports a reading; the layers that ask for accelerometer input simply receive none.
#include "foundation/objects/Object.h"

struct UIAcceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class UIAccelerometer;

class UIAccelerometerDelegate {
  public:
    virtual ~UIAccelerometerDelegate() = default;
    virtual void accelerometerDidAccelerate(UIAccelerometer* accelerometer,
                                            const UIAcceleration& acceleration) {}
};

class UIAccelerometer : public Object {
  public:
    static UIAccelerometer* sharedAccelerometer();

    // Not held, as on the platform: a delegate clears itself before it goes away.
    UIAccelerometerDelegate* delegate() const { return delegate_; }
    void setDelegate(UIAccelerometerDelegate* delegate) { delegate_ = delegate; }
    double updateInterval() const { return updateInterval_; }
    void setUpdateInterval(double seconds) { updateInterval_ = seconds; }
    // Tests only: no delegate and no interval, as a new process has it.
    void resetForTesting() {
        delegate_ = nullptr;
        updateInterval_ = 0;
    }

  private:
    UIAccelerometerDelegate* delegate_ = nullptr;
    double updateInterval_ = 0;
};
