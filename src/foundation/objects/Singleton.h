#pragma once
// The two singleton styles of the system.
//
// Engine singletons (director, scheduler, caches...) are made on first use without a lock; a
// second allocation stops the program. Derive from EngineSingleton<T> and construct through
// sharedInstance(); purge() drops the instance so that a later call makes a new one.
//
// Game singletons are made once under a lock; a second allocation yields nothing, and retain and
// release do nothing, so their count never changes. Derive from GameSingleton<T>. Tests put both
// kinds back between tests (tests/support/TestReset.h).
#include "foundation/Assert.h"
#include "foundation/objects/Object.h"

#include <atomic>
#include <climits>
#include <mutex>

inline constexpr const char* kSecondSingletonMessage =
    "Attempted to allocate a second instance of a singleton.";

template <class T> class EngineSingleton {
  public:
    static T* sharedInstance() {
        if (!instance_) instance_ = T::allocateSharedInstance();
        return instance_;
    }
    static bool hasInstance() { return instance_ != nullptr; }
    // Drops the shared instance (it is released, and freed unless someone else holds it).
    static void purgeSharedInstance() {
        if (T* old = instance_) {
            instance_ = nullptr;
            old->release();
        }
    }

  protected:
    // Every construction registers; the second one while one exists stops the program.
    EngineSingleton() { PELLO_ASSERT(instance_ == nullptr, "Orrery", kSecondSingletonMessage); }
    ~EngineSingleton() {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }
    // Default: plain construction. A class with its own two-step init overrides this.
    static T* allocateSharedInstance() { return new T(); }

  private:
    static inline T* instance_ = nullptr;
};

template <class T> class GameSingleton : public Object {
  public:
    static T* sharedInstance() {
        if (T* made = instance_.load(std::memory_order_acquire)) return made;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!instance_.load(std::memory_order_relaxed))
            instance_.store(T::allocateSharedInstance(), std::memory_order_release);
        return instance_.load(std::memory_order_relaxed);
    }
    static bool hasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // A second allocation yields nothing.
    static T* allocate() {
        if (hasInstance()) return nullptr;
        return sharedInstance();
    }

    Object* retain() override { return this; }
    void release() override {}
    unsigned retainCount() const override { return UINT_MAX; }

    // Tests only: destroys the instance, so that the next sharedInstance() makes a fresh one as a
    // new process would. The game never destroys its singletons.
    static void destroySharedInstanceForTesting() {
        std::lock_guard<std::mutex> lock(mutex_);
        delete instance_.exchange(nullptr);
    }

  protected:
    static T* allocateSharedInstance() { return new T(); }

  private:
    static inline std::mutex mutex_;
    static inline std::atomic<T*> instance_ = nullptr;
};
