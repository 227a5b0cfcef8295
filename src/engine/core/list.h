#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void out_of_range(int index, int size);
[[noreturn]] void empty_record();
// A deque of flags holds real bools, which can be pointed at.
template <class T> using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;
} // namespace detail

/// The game's list: counted in `int`, and an index out of range is a `GameError`.
template <class T> class List : public detail::ListStorage<T> {
    using Storage = detail::ListStorage<T>;

public:
    using Storage::Storage;

    int size() const { return int(Storage::size()); }
    bool has_index(int index) const { return index >= 0 && index < size(); }
    bool contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }

    T& operator[](int index) { return Storage::operator[](checked(index)); }
    const T& operator[](int index) const { return Storage::operator[](checked(index)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

private:
    std::size_t checked(int index) const {
        if (!has_index(index)) detail::out_of_range(index, size());
        return std::size_t(index);
    }
};

/// A record that may be absent. Using it while absent is a `GameError`.
template <class T> class Nullable : public std::optional<T> {
public:
    using std::optional<T>::optional;

    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T& operator*() { return const_cast<T&>(*static_cast<const Nullable&>(*this)); }
    const T& operator*() const {
        if (!this->has_value()) detail::empty_record();
        return this->value();
    }
};

} // namespace engine
