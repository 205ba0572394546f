#pragma once
// The base of every resource kind: a declaration, a request count and a small load state machine
// that advances one step per call, so that loading can be spread over frames. Counting only
// records what is wanted; stepping does the work.
#include "game/shell/resources/ResourceInfo.h"

#include <string>

namespace pello {

class Resource : public Object {
  public:
    enum LoadState { Unloaded = 0, LoadPending = 1, Loaded = 2, UnloadPending = 3 };

    // factoryAlloc: — a new resource of the kind named by the info's type, initialised with the
    // info; nothing (logged) when no kind has that name.
    static Ref<Resource> factoryAlloc(ResourceInfo* info);
    // The ten kinds, by class name, in the class registry. factoryAlloc calls it once by itself.
    static void registerKinds();
    // Whether `type` names one of the kinds (a declaration of it makes a resource).
    static bool isKind(const std::string& type);

    virtual void initWithResourceInfo(ResourceInfo* info);
    // Called by the registry after each batch of declarations: kinds that name other resources
    // look them up here.
    virtual void readParameters() {}
    virtual void dump(int level) const;
    virtual void changeToState(int state) { loadState_ = state; }
    // Answers whether loading is complete; NO asks for another call.
    virtual bool load();
    virtual void unload();
    virtual void incRefCount();
    virtual void decRefCount();
    virtual int estimateResourceCount() const { return 1; }
    virtual int loadedPortion() const { return isLoaded() ? 1 : 0; }

    // One step: YES when the resource rests (loaded or unloaded as wanted), NO when more steps
    // are needed.
    bool processStateChange();
    // Unloads and loads again, keeping the count.
    void forceReload();

    const std::string& name() const { return info_->name(); }
    const std::string& realName() const { return info_->realName(); }
    ResourceInfo* info() const { return info_.get(); }
    Dictionary* parameters() const { return info_->parameters(); }
    int refCount() const { return refCount_; }
    // Writes the count without any state change.
    void setRefCount(int count) { refCount_ = count; }
    int loadState() const { return loadState_; }
    bool isLoaded() const { return loadState_ == Loaded || loadState_ == UnloadPending; }
    // Whether the last load could not find or read what the declaration names (logged then).
    bool hasFailed() const { return failed_; }

    std::string description() const override;
    // The class name the declarations use for this kind.
    virtual const char* kindName() const { return "Resource"; }

  protected:
    void setFailed(bool failed) { failed_ = failed; }

  private:
    Ref<ResourceInfo> info_;
    int refCount_ = 0;
    int loadState_ = Unloaded;
    bool failed_ = false;
};

} // namespace pello
