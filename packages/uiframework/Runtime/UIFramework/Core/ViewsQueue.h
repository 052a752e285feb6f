#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "UIFramework/Utilities/Exceptions.h"

namespace Brannock::UI {

// First in, first out over a growable ring buffer, with peeks at the newest item, peeks with a
// fallback and peeks at any position from the oldest. Not synchronised: callers that share one
// across threads lock SyncRoot themselves. T needs a default value and ==.
template <class T>
class ViewsQueue {
public:
    // Walks the queue from the oldest item; fails once the queue changed after it was made.
    class Enumerator {
    public:
        explicit Enumerator(const ViewsQueue& queue) : _queue(&queue), _version(queue._version) {}

        bool MoveNext() {
            CheckVersion();
            if (_index == -2) return false;
            ++_index;
            if (_index == _queue->_size) {
                _index = -2;
                _current = T();
                return false;
            }
            _current = _queue->At(_index);
            return true;
        }
        // Throws InvalidOperationException before the first item and after the last.
        const T& Current() const {
            if (_index == -1) throw InvalidOperationException("Enumeration has not started. Call MoveNext.");
            if (_index == -2) throw InvalidOperationException("Enumeration already finished.");
            return _current;
        }
        void Reset() {
            CheckVersion();
            _index = -1;
            _current = T();
        }
        void Dispose() {
            _index = -2;
            _current = T();
        }

    private:
        void CheckVersion() const {
            if (_version != _queue->_version)
                throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
        }

        const ViewsQueue* _queue;
        int32_t _version;
        int32_t _index = -1;
        T _current{};
    };

    // For range-for: an enumerator underneath, so a change during the walk fails the same way.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(const ViewsQueue& queue) : _e(std::make_shared<Enumerator>(queue)) { Advance(); }
        const T& operator*() const { return _e->Current(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const iterator& o) const { return _done == o._done; }

    private:
        void Advance() { _done = !_e->MoveNext(); }
        std::shared_ptr<Enumerator> _e;
        bool _done = true;
    };

    ViewsQueue() = default;
    // Throws ArgumentOutOfRangeException for a negative capacity.
    explicit ViewsQueue(int32_t capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        _array.resize(static_cast<std::size_t>(capacity));
    }
    // The items in order.
    explicit ViewsQueue(std::span<const T> collection) : _array(collection.begin(), collection.end()) {
        _size = static_cast<int32_t>(_array.size());
        _tail = _size == Capacity() ? 0 : _size;
    }
    ViewsQueue(std::initializer_list<T> items) : ViewsQueue(std::span<const T>(items.begin(), items.size())) {}

    int32_t Count() const { return _size; }
    int32_t Capacity() const { return static_cast<int32_t>(_array.size()); }

    void Enqueue(T item) {
        if (_size == Capacity()) {
            int32_t grown = Capacity() * 2;
            if (grown < Capacity() + 4) grown = Capacity() + 4;
            SetCapacity(grown);
        }
        _array[static_cast<std::size_t>(_tail)] = std::move(item);
        _tail = Next(_tail);
        ++_size;
        ++_version;
    }

    // Throws InvalidOperationException "Queue empty." when empty.
    T Dequeue() {
        if (_size == 0) throw InvalidOperationException("Queue empty.");
        T item = TakeHead();
        return item;
    }
    bool TryDequeue(T& item) {
        if (_size == 0) {
            item = T();
            return false;
        }
        item = TakeHead();
        return true;
    }

    // Throws InvalidOperationException "Queue empty." when empty.
    const T& Peek() const {
        if (_size == 0) throw InvalidOperationException("Queue empty.");
        return _array[static_cast<std::size_t>(_head)];
    }
    T Peek(T defaultValue) const { return _size == 0 ? defaultValue : _array[static_cast<std::size_t>(_head)]; }
    bool TryPeek(T& item) const {
        if (_size == 0) {
            item = T();
            return false;
        }
        item = _array[static_cast<std::size_t>(_head)];
        return true;
    }
    // The item at that position from the oldest (0).
    bool TryPeek(T& item, int32_t offset) const {
        if (offset < 0 || offset >= _size) {
            item = T();
            return false;
        }
        item = At(offset);
        return true;
    }

    // Throws InvalidOperationException "Queue empty." when empty.
    const T& PeekLast() const {
        if (_size == 0) throw InvalidOperationException("Queue empty.");
        return _array[static_cast<std::size_t>(LastIndex())];
    }
    T PeekLast(T defaultValue) const {
        return _size == 0 ? defaultValue : _array[static_cast<std::size_t>(LastIndex())];
    }

    bool Contains(const T& item) const {
        for (int32_t i = 0; i < _size; ++i) {
            if (At(i) == item) return true;
        }
        return false;
    }

    void Clear() {
        for (int32_t i = 0; i < _size; ++i) _array[static_cast<std::size_t>((_head + i) % Capacity())] = T();
        _size = 0;
        _head = 0;
        _tail = 0;
        ++_version;
    }

    std::vector<T> ToArray() const {
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(_size));
        for (int32_t i = 0; i < _size; ++i) out.push_back(At(i));
        return out;
    }

    // Copies the items in order into array from arrayIndex on. A null array is an
    // ArgumentNullException on "array"; an index below 0 or beyond the array an
    // ArgumentOutOfRangeException on "arrayIndex"; too little room an ArgumentException.
    void CopyTo(T* array, int32_t length, int32_t arrayIndex) const {
        if (!array) throw ArgumentNullException("array");
        if (arrayIndex < 0 || arrayIndex > length)
            throw ArgumentOutOfRangeException(
                "arrayIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
        if (length - arrayIndex < _size)
            throw ArgumentException(
                "Offset and length were out of bounds for the array or count is greater than the number of elements "
                "from index to the end of the source collection.");
        for (int32_t i = 0; i < _size; ++i) array[arrayIndex + i] = At(i);
    }
    void CopyTo(std::vector<T>& array, int32_t arrayIndex) const {
        CopyTo(array.data(), static_cast<int32_t>(array.size()), arrayIndex);
    }

    // Shrinks to the item count when the queue uses less than 90 % of its room.
    void TrimExcess() {
        const auto threshold = static_cast<int32_t>(static_cast<double>(Capacity()) * 0.9);
        if (_size < threshold) SetCapacity(_size);
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    iterator begin() const { return iterator(*this); }
    iterator end() const { return iterator(); }

    bool IsSynchronized() const { return false; }
    // Made on first request.
    std::mutex& SyncRoot() const {
        if (!_syncRoot) _syncRoot = std::make_unique<std::mutex>();
        return *_syncRoot;
    }

private:
    const T& At(int32_t offset) const { return _array[static_cast<std::size_t>((_head + offset) % Capacity())]; }
    int32_t Next(int32_t index) const { return index + 1 == Capacity() ? 0 : index + 1; }
    int32_t LastIndex() const { return (_tail == 0 ? Capacity() : _tail) - 1; }

    T TakeHead() {
        T item = std::move(_array[static_cast<std::size_t>(_head)]);
        _array[static_cast<std::size_t>(_head)] = T();
        _head = Next(_head);
        --_size;
        ++_version;
        return item;
    }

    void SetCapacity(int32_t capacity) {
        std::vector<T> grown(static_cast<std::size_t>(capacity));
        for (int32_t i = 0; i < _size; ++i)
            grown[static_cast<std::size_t>(i)] = std::move(_array[static_cast<std::size_t>((_head + i) % Capacity())]);
        _array = std::move(grown);
        _head = 0;
        _tail = _size == capacity ? 0 : _size;
        ++_version;
    }

    std::vector<T> _array;
    int32_t _head = 0;
    int32_t _tail = 0;
    int32_t _size = 0;
    int32_t _version = 0;
    mutable std::unique_ptr<std::mutex> _syncRoot;
};

}  // namespace Brannock::UI
