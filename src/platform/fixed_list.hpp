// A list of at most N values written inline in a constexpr table row: a row longer than its
// capacity does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace wrenholt::platform {

template <class T, std::size_t N>
class FixedList {
  public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) : size_(items.size()) {
        if (items.size() > N) throw std::length_error("more values than the row can hold");
        std::size_t i = 0;
        for (const T& v : items)
            items_[i++] = v;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }

  private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace wrenholt::platform
