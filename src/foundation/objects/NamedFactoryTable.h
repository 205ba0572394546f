#pragma once
// A fixed table of the classes a data file may name for one family (skills, level-up entries,
// consumables): each name makes a new object of its class, seen as the family's base. Unlike the
// shared class registry, the table is closed: it is written once where the family is managed,
// and no other name makes anything.
#include "foundation/objects/Ref.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

template <class Base> class NamedFactoryTable {
  public:
    using Factory = Ref<Base> (*)();
    using Entry = std::pair<std::string, Factory>;

    // The entry that makes a new T under `name`.
    template <class T> static Entry entry(std::string name) { return {std::move(name), &make<T>}; }

    NamedFactoryTable(std::initializer_list<Entry> entries) : entries_(entries) {
        for (const Entry& entry : entries_)
            names_.push_back(entry.first);
    }

    // The names, in the table's order.
    const std::vector<std::string>& names() const { return names_; }
    // A new object of the named class, or none for a name the table does not have.
    Ref<Base> create(const std::string& name) const {
        for (const Entry& entry : entries_)
            if (entry.first == name) return entry.second();
        return nullptr;
    }

  private:
    template <class T> static Ref<Base> make() { return Ref<Base>(makeRef<T>().get()); }

    std::vector<Entry> entries_;
    std::vector<std::string> names_;
};
