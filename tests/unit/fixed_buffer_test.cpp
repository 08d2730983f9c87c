// The fixed buffer: the bytes its drain receives are the bytes appended, in
// writes that keep a piece whole wherever it fits the room.
#include "values/fixed_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace placegen {
namespace {

struct Writes {
  std::vector<std::string> each;
  std::string all() const {
    std::string joined;
    for (const std::string& write : each) joined += write;
    return joined;
  }
};

void record(void* context, std::string_view bytes) {
  static_cast<Writes*>(context)->each.emplace_back(bytes);
}

TEST(FixedBufferTest, TheDrainReceivesWhatWasAppendedInWholePieces) {
  struct Row {
    std::vector<std::string> pieces;
    std::vector<std::string> writes;  // what the drain took, flush included
  };
  const Row rows[] = {
      {{"abc", "de"}, {"abcde"}},
      {{"abcde", "fgh"}, {"abcdefgh"}},        // exactly the room
      {{"abcde", "fghi"}, {"abcde", "fghi"}},  // does not fit: the first goes out whole
      // Longer than the room: cut where the room is full.
      {{"ab", "cdefghijklmnopqrst"}, {"abcdefgh", "ijklmnop", "qrst"}},
      {{"", "a", ""}, {"a"}},
  };
  for (const Row& row : rows) {
    Writes writes;
    FixedBuffer<8> buffer;
    buffer.setDrain({record, &writes});
    for (const std::string& piece : row.pieces) buffer += piece;
    buffer.flush();
    EXPECT_EQ(writes.each, row.writes) << row.pieces.size();
    EXPECT_TRUE(buffer.empty());
  }
}

TEST(FixedBufferTest, RepeatedBytesAndSingleBytesFillTheRoomAndGoOn) {
  Writes writes;
  FixedBuffer<4> buffer;
  buffer.setDrain({record, &writes});
  buffer += 'x';
  buffer.append(9, '\b');
  buffer.append("yz", 2);
  EXPECT_EQ(buffer.view(), "\b\byz");
  buffer.flush();
  EXPECT_EQ(writes.all(), "x\b\b\b\b\b\b\b\b\byz");
  EXPECT_EQ(writes.each.size(), 3U);
  buffer.flush();  // nothing held: no write
  EXPECT_EQ(writes.each.size(), 3U);
}

TEST(FixedBufferTest, WithoutADrainWhatDoesNotFitIsDropped) {
  FixedBuffer<4> buffer;
  buffer += "abc";
  buffer += "def";
  buffer.append(3, '!');
  buffer.flush();  // kept: there is nowhere to go
  EXPECT_EQ(buffer.view(), "abcd");
  EXPECT_EQ(buffer.size(), buffer.kCapacity);
}

}  // namespace
}  // namespace placegen
