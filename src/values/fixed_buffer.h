// Bytes gathered for one write, in room of a fixed size that is part of the
// buffer itself: nothing done with it allocates, and it cannot grow. Where
// the room runs out, what it holds goes to its drain first, so that the
// drain receives the same bytes as with room enough, only in more writes;
// each appended piece that fits the room goes out whole. Without a drain,
// what does not fit is dropped.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace placegen {

// Where a full or flushed buffer's bytes go: drain(context, bytes).
struct BufferDrain {
  void (*drain)(void* context, std::string_view bytes) = nullptr;
  void* context = nullptr;
};

template <std::size_t Capacity>
class FixedBuffer {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  void setDrain(BufferDrain drain) { drain_ = drain; }

  void operator+=(std::string_view bytes) { append(bytes); }
  void operator+=(char byte) { append(std::string_view(&byte, 1)); }
  void append(const char* bytes, std::size_t count) { append(std::string_view(bytes, count)); }
  void append(std::size_t count, char byte) {
    while (count > 0) {
      if (size_ == Capacity && !makeRoom()) return;
      const std::size_t part = std::min(count, Capacity - size_);
      std::memset(bytes_.data() + size_, byte, part);
      size_ += part;
      count -= part;
    }
  }
  void append(std::string_view bytes) {
    // A piece that fits the room stays whole: what is held goes out first.
    if (bytes.size() > Capacity - size_ && bytes.size() <= Capacity) makeRoom();
    while (!bytes.empty()) {
      if (size_ == Capacity && !makeRoom()) return;
      const std::size_t part = std::min(bytes.size(), Capacity - size_);
      std::memcpy(bytes_.data() + size_, bytes.data(), part);
      size_ += part;
      bytes.remove_prefix(part);
    }
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.data(), size_}; }
  void clear() { size_ = 0; }
  // What is held goes to the drain, and the buffer is empty again; without a
  // drain it is kept.
  void flush() { makeRoom(); }

 private:
  bool makeRoom() {
    if (drain_.drain == nullptr) return false;
    if (size_ > 0) drain_.drain(drain_.context, view());
    size_ = 0;
    return true;
  }

  BufferDrain drain_;
  std::size_t size_ = 0;
  std::array<char, Capacity> bytes_;
};

}  // namespace placegen
