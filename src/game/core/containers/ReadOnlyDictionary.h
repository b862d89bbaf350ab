/*
 * Wraps a reference to an ordered map and forwards lookups and iteration to it, so later changes
 * to the map show through. Keys, Values and CopyTo hand out copies instead. The mutators exist but
 * all end in Refuse, which throws.
 */
#pragma once

#include "engine/base/OrderedMap.h"

namespace Game {

/// A view of a map that refuses every change. The map must outlive it.
template <class Key, class Value>
class ReadOnlyDictionary {
public:
    using Map = Engine::OrderedMap<Key, Value>;
    using Entry = typename Map::Entry;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(dictionary) {}

    bool IsReadOnly() const { return true; }
    int Count() const { return _dictionary.Count(); }
    bool ContainsKey(const Key& key) const { return _dictionary.Contains(key); }
    // Searches linearly and compares key and value together; ContainsKey asks the map by key
    // alone.
    bool Contains(const Entry& entry) const { return std::find(begin(), end(), entry) != end(); }
    const Value& operator[](const Key& key) const { return _dictionary.At(key); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    bool TryGetValue(const Key& key, Value& value) const {
        const Value* found = _dictionary.Find(key);
        // A missing key overwrites the caller's value with a default one, so Value must be
        // default-constructible.
        value = found ? *found : Value{};
        return found != nullptr;
    }

    Engine::List<Key> Keys() const { return Column(&Entry::first); }
    Engine::List<Value> Values() const { return Column(&Entry::second); }

    /// Overwrites the elements of `entries` from `index` on.
    void CopyTo(Engine::List<Entry>& entries, int index) const {
        for (const Entry& entry : _dictionary) {
            // Assigns without growing the list: three entries copied from index 2 fill slots 2 to
            // 4, so it must already hold five.
            entries[index++] = entry;
        }
    }

    void Add(const Key&, const Value&) { Refuse(); }
    void Set(const Key&, const Value&) { Refuse(); }
    void Remove(const Key&) { Refuse(); }
    void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw Engine::Error("This dictionary is read-only"); }

    // The member pointer picks the key or the value, so both lists come out in the map's order.
    template <class Cell>
    Engine::List<Cell> Column(Cell Entry::*member) const {
        Engine::List<Cell> cells;
        for (const Entry& entry : _dictionary) {
            cells.push_back(entry.*member);
        }
        return cells;
    }

    const Map& _dictionary;
};

}  // namespace Game
