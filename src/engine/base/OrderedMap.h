#pragma once

#include <utility>

#include "engine/base/List.h"

namespace Engine {

/// A map that keeps insertion order, so that walking it never depends on addresses or hashes.
/// Look-up is linear: it suits the tens of entries that game rules hold, not thousands.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// The value under the key, or null.
    template <class KeyLike>
    Value* Find(const KeyLike& key) {
        Entry* entry = entries.FindIf([&](const Entry& candidate) { return candidate.first == key; });
        return entry ? &entry->second : nullptr;
    }

    template <class KeyLike>
    const Value* Find(const KeyLike& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    template <class KeyLike>
    bool Contains(const KeyLike& key) const {
        return Find(key) != nullptr;
    }

    /// The value under the key; throws when there is none.
    Value& At(const Key& key) {
        Value* value = Find(key);
        if (!value) {
            throw std::out_of_range("the map has no such key");
        }
        return *value;
    }

    const Value& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The value under the key, which is appended with a default value when it is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        return entries.RemoveIf([&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    template <class Test>
    int RemoveIf(Test test) {
        return entries.RemoveIf(test);
    }

    int Count() const { return entries.Count(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // A friend defined here is made only when used; a defaulted member would need the value type complete as soon
    // as the map is, and a value may hold a map of its own kind.
    friend bool operator==(const OrderedMap& left, const OrderedMap& right) { return left.entries == right.entries; }

private:
    List<Entry> entries;
};

}  // namespace Engine
