#pragma once

#include <algorithm>
#include <deque>
#include <type_traits>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {

/// `std::vector<bool>` packs its elements into bits, which have no address that reflection could use.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

/// A `std::vector` whose indices are signed and checked: a wrong one throws `std::out_of_range`.
/// A loop whose body may change the list walks a copy: `for (auto enemy : enemies.Copy())`.
template <class T>
class List : public ListStorage<T> {
    using Storage = ListStorage<T>;

public:
    using Storage::Storage;
    List() = default;
    List(Storage items) : Storage(std::move(items)) {}

    T& operator[](long long index) { return Storage::operator[](Checked(index)); }
    const T& operator[](long long index) const { return Storage::operator[](Checked(index)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }
    List Copy() const { return *this; }

    /// The index of the first equal element, or -1.
    template <class Value>
    int IndexOf(const Value& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    template <class Value>
    bool Contains(const Value& value) const {
        return IndexOf(value) >= 0;
    }

    /// The first element that passes the test, or null.
    template <class Test>
    T* FindIf(Test test) {
        const auto found = std::find_if(this->begin(), this->end(), test);
        return found == this->end() ? nullptr : &*found;
    }

    template <class Test>
    const T* FindIf(Test test) const {
        return const_cast<List*>(this)->FindIf(test);
    }

    /// Appends unless an equal element is there already; answers whether it did.
    bool AddUnique(const T& value) {
        const bool isNew = !Contains(value);
        if (isNew) {
            this->push_back(value);
        }
        return isNew;
    }

    void Append(const List& other) { this->insert(this->end(), other.begin(), other.end()); }
    void RemoveAt(long long index) { this->erase(this->begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

    /// Removes the first equal element; answers whether there was one.
    template <class Value>
    bool Remove(const Value& value) {
        const int index = IndexOf(value);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    /// Removes every element that passes the test; answers how many.
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Storage&>(*this), test));
    }

    T TakeLast() {
        T last = std::move(back());
        this->pop_back();
        return last;
    }

private:
    std::size_t Checked(long long index) const {
        if (static_cast<std::size_t>(index) >= this->size()) [[unlikely]] {
            ThrowIndexOutOfRange(index, this->size());
        }
        return static_cast<std::size_t>(index);
    }
};

}  // namespace Engine
