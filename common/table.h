#pragma once

#include <array>
#include <cassert>
#include <initializer_list>
#include <utility>

namespace vombri {

/// A sequence that holds up to `Capacity` items in place and never allocates.
/// Whoever fills a table from a file tests the program's limit first.
template <typename Item, int Capacity>
class Table {
public:
    Table() = default;

    /// A table of `size` value-initialised items: zeros, for numbers.
    explicit Table(int size) : size_(size) { assert(0 <= size && size <= Capacity); }

    Table(std::initializer_list<Item> items) {
        for (const Item& item : items) {
            push_back(item);
        }
    }

    void push_back(Item item) {
        items_.at(size_) = std::move(item);
        ++size_;
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == Capacity; }

    Item& operator[](int i) {
        assert(0 <= i && i < size_);
        return items_[i];
    }
    const Item& operator[](int i) const {
        assert(0 <= i && i < size_);
        return items_[i];
    }

    Item* begin() { return items_.data(); }
    Item* end() { return items_.data() + size_; }
    const Item* begin() const { return items_.data(); }
    const Item* end() const { return items_.data() + size_; }

private:
    std::array<Item, Capacity> items_{};
    int size_ = 0;
};

/// A vector of up to `Capacity` reals.
template <int Capacity>
using Vector = Table<double, Capacity>;

} // namespace vombri
