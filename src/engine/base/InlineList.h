#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/base/Error.h"

namespace Engine {

/// A short list of plain values that holds up to `InlineCount` of them inside itself, so that a walk that reaches its
/// owner finds them on the owner's own cache lines rather than one trip to memory further; a longer list holds them
/// all on the heap. Indices are checked as in `List`.
template <class T, int InlineCount>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && InlineCount > 0);

public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        if (IsOnHeap()) {
            std::allocator<T>().deallocate(items.Heap, capacity);
        }
    }

    int Count() const { return count; }
    bool empty() const { return count == 0; }

    T* begin() { return Data(); }
    T* end() { return Data() + count; }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + count; }

    T& operator[](long long index) { return Data()[Checked(index)]; }
    const T& operator[](long long index) const { return Data()[Checked(index)]; }

    void push_back(T value) { Insert(count, value); }

    void Insert(long long index, T value) {
        if (index != count) {
            Checked(index);
        }
        if (count == capacity) {
            Grow();
        }
        T* data = Data();
        std::copy_backward(data + index, data + count, data + count + 1);
        data[index] = value;
        ++count;
    }

    void RemoveAt(long long index) {
        T* data = Data();
        std::copy(data + Checked(index) + 1, data + count, data + index);
        --count;
    }

    /// Removes the first equal element; answers whether there was one.
    bool Remove(const T& value) {
        const T* found = std::find(begin(), end(), value);
        if (found == end()) {
            return false;
        }
        RemoveAt(found - begin());
        return true;
    }

    /// Appends unless an equal element is there already; answers whether it did.
    bool AddUnique(T value) {
        const bool isNew = std::find(begin(), end(), value) == end();
        if (isNew) {
            push_back(value);
        }
        return isNew;
    }

    T TakeLast() {
        const T last = (*this)[count - 1];
        --count;
        return last;
    }

private:
    bool IsOnHeap() const { return capacity > InlineCount; }
    T* Data() { return IsOnHeap() ? items.Heap : items.Inline; }
    const T* Data() const { return IsOnHeap() ? items.Heap : items.Inline; }

    long long Checked(long long index) const {
        if (static_cast<unsigned long long>(index) >= count) [[unlikely]] {
            ThrowIndexOutOfRange(index, count);
        }
        return index;
    }

    void Grow() {
        const std::uint32_t grown = capacity * 2;
        T* heap = std::allocator<T>().allocate(grown);
        std::copy(begin(), end(), heap);
        if (IsOnHeap()) {
            std::allocator<T>().deallocate(items.Heap, capacity);
        }
        items.Heap = heap;
        capacity = grown;
    }

    std::uint32_t count = 0;
    std::uint32_t capacity = InlineCount;
    union Items {
        T Inline[InlineCount];
        T* Heap;
    } items{};
};

}  // namespace Engine
