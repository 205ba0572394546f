#pragma once
// Objects handed to autorelease() wait here for one release. Pools stack per thread; the run
// loop drains the outermost pool at the end of each event (frame, touch, timer, callback).
#include <vector>

class Object;

class AutoreleasePool {
  public:
    AutoreleasePool();  // pushes itself as the thread's current pool
    ~AutoreleasePool(); // drains and pops
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void add(Object* object);
    // Releases everything added so far (objects released while draining may add more; those
    // are released too).
    void drain();
    std::size_t size() const { return objects_.size(); }

    // The innermost pool of this thread; a thread-wide pool is made on first use.
    static AutoreleasePool* current();
    // Drains the current pool: what the run loop calls after every event.
    static void drainCurrent();

  private:
    struct ThreadRoot {};
    explicit AutoreleasePool(ThreadRoot);
    std::vector<Object*> objects_;
    std::vector<Object*> spare_; // the other list of drain(), empty between drains
    AutoreleasePool* previous_ = nullptr;
    bool pushed_ = false;
};
