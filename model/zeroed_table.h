// A table of N elements on the heap that is zero until written, sized for the
// largest track but costing only what a track fills. Its storage comes from
// calloc: memory fresh from the system is mapped page by page as it is first
// touched, and nothing is written to make it zero, where a std::array of the
// same size is zeroed whole (10 MB of point tables, 4 MB per track) before
// the first record is read.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace virelap {

template <typename T, size_t N>
class ZeroedTable {
    // calloc creates the elements, all bytes zero: their zero value.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(std::is_aggregate_v<T> || std::is_scalar_v<T>);

  public:
    using value_type = T;

    ZeroedTable() : elements_(Allocate()) {}
    ZeroedTable(const ZeroedTable& other) : elements_(Allocate()) { CopyFrom(other); }
    ZeroedTable& operator=(const ZeroedTable& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    // No move: a table is never without its elements.
    ~ZeroedTable() = default;

    static constexpr size_t size() { return N; }
    T* data() { return elements_.get(); }
    const T* data() const { return elements_.get(); }
    T& operator[](size_t i) { return elements_.get()[i]; }
    const T& operator[](size_t i) const { return elements_.get()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + N; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + N; }

  private:
    struct Free {
        void operator()(T* elements) const { std::free(elements); }
    };

    static std::unique_ptr<T, Free> Allocate() {
        void* storage = std::calloc(N, sizeof(T));
        if (storage == nullptr) throw std::bad_alloc();
        return std::unique_ptr<T, Free>(static_cast<T*>(storage));
    }
    void CopyFrom(const ZeroedTable& other) { std::memcpy(data(), other.data(), sizeof(T) * N); }

    std::unique_ptr<T, Free> elements_;
};

}  // namespace virelap
