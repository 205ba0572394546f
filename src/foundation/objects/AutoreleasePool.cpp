#include "foundation/objects/AutoreleasePool.h"

#include "foundation/objects/Object.h"

#include <memory>

namespace {
thread_local AutoreleasePool* currentPool = nullptr;
}

AutoreleasePool::AutoreleasePool() : previous_(current()), pushed_(true) {
    currentPool = this;
}

AutoreleasePool::AutoreleasePool(ThreadRoot) {
    currentPool = this;
}

AutoreleasePool::~AutoreleasePool() {
    drain();
    if (pushed_) currentPool = previous_;
}

void AutoreleasePool::add(Object* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing can autorelease more objects into this same pool: keep going until empty.
    // The two lists take turns and keep their room, so that a frame's pending releases make no
    // allocation once a busy frame has been seen.
    while (!objects_.empty()) {
        std::vector<Object*> batch = std::move(spare_);
        batch.clear();
        batch.swap(objects_);
        for (Object* object : batch)
            object->release();
        batch.clear();
        if (batch.capacity() > spare_.capacity()) spare_.swap(batch);
    }
}

AutoreleasePool* AutoreleasePool::current() {
    if (!currentPool) {
        // The thread's outermost pool lives as long as the thread and drains when it ends.
        thread_local std::unique_ptr<AutoreleasePool> root(new AutoreleasePool(ThreadRoot{}));
        if (!currentPool) currentPool = root.get();
    }
    return currentPool;
}

void AutoreleasePool::drainCurrent() {
    current()->drain();
}
