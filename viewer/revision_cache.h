// What is made from a line's nodes (picking's spheres, a vertex buffer), kept
// per slot until the nodes change. Line revisions are never repeated during a
// run (viewer/line.h), so a kept value whose revision matches was made from
// exactly these nodes, whatever line held the slot before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace virelap {

template <typename T, size_t Slots>
class RevisionCache {
  public:
    // The value of the slot, first made anew by make(value) unless it was
    // made for this revision.
    template <typename Make>
    T& Get(size_t slot, uint64_t revision, Make&& make) {
        Entry& entry = entries_[slot];
        if (entry.revision != revision) {
            make(entry.value);
            entry.revision = revision;
        }
        return entry.value;
    }
    // The value as it is, made or not.
    T& At(size_t slot) { return entries_[slot].value; }
    // The next Get of the slot makes its value anew.
    void Forget(size_t slot) { entries_[slot].revision = 0; }

    static constexpr size_t size() { return Slots; }

  private:
    struct Entry {
        uint64_t revision = 0;  // no line has revision 0
        T value{};
    };
    std::array<Entry, Slots> entries_{};
};

}  // namespace virelap
