#pragma once
// The user defaults: a property list in the user's data folder ("Preferences.plist"), loaded on
// first use and written atomically by synchronize(). The application synchronizes when it ends
// cleanly (not a static destructor: the log and file services may already be gone by then).
#include "foundation/Dictionary.h"

#include <string>

class UserDefaults {
  public:
    static UserDefaults* standard();
    // Drops the shared instance (tests, or after the home folder changes); unsaved changes are lost.
    static void resetStandard();

    const Value& objectForKey(const std::string& key) const;
    void setObject(const std::string& key, Value value);
    void removeObject(const std::string& key);

    int64_t integerForKey(const std::string& key) const { return objectForKey(key).integerValue(0); }
    double doubleForKey(const std::string& key) const { return objectForKey(key).doubleValue(0); }
    bool boolForKey(const std::string& key) const { return objectForKey(key).boolValue(false); }
    std::string stringForKey(const std::string& key) const { return objectForKey(key).stringValue(""); }
    const Data* dataForKey(const std::string& key) const { return objectForKey(key).data(); }

    // Writes the defaults if they changed. Answers whether the file now holds them.
    bool synchronize();
    std::string filePath() const { return path_; }

  private:
    explicit UserDefaults(std::string path);
    void load();
    std::string path_;
    Ref<Dictionary> values_;
    bool dirty_ = false;
};
