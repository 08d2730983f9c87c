// Redirected standard streams over scripted raw calls: blocks of input handed
// out byte by byte, output held back while answers read ahead wait, and the
// read-ahead given back at the end.
#include "platform/redirected_streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "values/key_codes.h"

namespace placegen {
namespace {

// Each scripted read is a block of bytes, or a wait cut short.
struct ScriptedRead {
  RawRead::Kind kind;
  std::string bytes;
};

class ScriptedStreams final : public RawStreams {
 public:
  RawRead read(char* bytes, std::size_t count) override {
    askedCounts.push_back(count);
    // Whatever was written before the wait has gone out by now.
    writesBeforeRead.push_back(writes.size());
    if (reads.empty()) return {RawRead::Kind::Ended, 0};
    const ScriptedRead next = reads.front();
    reads.pop_front();
    if (next.kind != RawRead::Kind::Bytes) return {next.kind, 0};
    std::memcpy(bytes, next.bytes.data(), next.bytes.size());
    return {RawRead::Kind::Bytes, next.bytes.size()};
  }
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  void seekBack(std::size_t count) override { seekBacks.push_back(count); }
  bool outsideRequestPending() override {
    const bool pending = requestAfterChecks == 0;
    if (requestAfterChecks > 0) --requestAfterChecks;
    return pending;
  }

  std::deque<ScriptedRead> reads;
  int requestAfterChecks = -1;  // -1: never; n: after n checks without one
  std::vector<std::size_t> askedCounts;
  std::vector<std::size_t> writesBeforeRead;
  std::vector<std::string> writes;
  std::vector<std::size_t> seekBacks;
};

std::string readAll(RedirectedStreams& streams) {
  std::string bytes;
  for (int byte = streams.readByte(); byte >= 0; byte = streams.readByte()) {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

TEST(RedirectedStreamsTest, InputComesInBlocksUntilItsEnd) {
  ScriptedStreams raw;
  raw.reads = {{RawRead::Kind::Bytes, "12\r\n"}, {RawRead::Kind::Bytes, "\xff"}};
  RedirectedStreams streams(raw);
  EXPECT_EQ(readAll(streams), "12\r\n\xff");
  EXPECT_EQ(streams.readByte(), key::kEndOfInput);  // and no read after the end
  EXPECT_EQ(raw.askedCounts,
            (std::vector<std::size_t>{kInputBlockSize, kInputBlockSize, kInputBlockSize}));
}

TEST(RedirectedStreamsTest, AnInterruptedWaitEndsOnlyForAnOutsideRequest) {
  ScriptedStreams raw;
  raw.reads = {{RawRead::Kind::Interrupted, ""}, {RawRead::Kind::Bytes, "7"}};
  RedirectedStreams streams(raw);
  EXPECT_EQ(streams.readByte(), '7');
  raw.reads = {{RawRead::Kind::Interrupted, ""}};
  raw.requestAfterChecks = 1;
  EXPECT_EQ(streams.readByte(), key::kOutsideRequest);
  EXPECT_EQ(raw.askedCounts.size(), 3u);
}

TEST(RedirectedStreamsTest, OutputWaitsWhileReadAheadAnswersDo) {
  ScriptedStreams raw;
  raw.reads = {{RawRead::Kind::Bytes, "1\r\n2\r\n"}};
  RedirectedStreams streams(raw);
  streams.write("First? ");
  EXPECT_EQ(streams.readByte(), '1');
  EXPECT_EQ(raw.writesBeforeRead, (std::vector<std::size_t>{1}));  // sent before the wait
  streams.readByte();
  streams.readByte();
  streams.write("Second? ");
  streams.flush();
  EXPECT_EQ(raw.writes.size(), 1u);  // "2\r\n" still waits to be read
  for (int i = 0; i < 3; ++i) streams.readByte();
  streams.write("Done");
  streams.flush();
  EXPECT_EQ(raw.writes, (std::vector<std::string>{"First? ", "Second? Done"}));
}

TEST(RedirectedStreamsTest, OutputGoesOutAt64KiB) {
  ScriptedStreams raw;
  RedirectedStreams streams(raw);
  streams.write(std::string(kOutputFlushAt - 1, 'x'));
  EXPECT_TRUE(raw.writes.empty());
  streams.write("y");
  ASSERT_EQ(raw.writes.size(), 1u);
  EXPECT_EQ(raw.writes[0].size(), kOutputFlushAt);
  streams.sendOutput();
  EXPECT_EQ(raw.writes.size(), 1u);  // nothing more to send
}

// The gathered output has a fixed place: a write larger than it goes out in
// whole blocks, every byte in order.
TEST(RedirectedStreamsTest, WriteLargerThanTheBlockGoesOutInOrder) {
  ScriptedStreams raw;
  RedirectedStreams streams(raw);
  std::string text;
  for (std::size_t i = 0; i < 2 * kOutputFlushAt + 100; ++i)
    text += static_cast<char>('a' + i % 26);
  streams.write("<");
  streams.write(text);
  ASSERT_EQ(raw.writes.size(), 2u);
  EXPECT_EQ(raw.writes[0].size(), kOutputFlushAt);
  streams.sendOutput();
  std::string sent;
  for (const std::string& write : raw.writes) sent += write;
  EXPECT_EQ(sent, "<" + text);
}

TEST(RedirectedStreamsTest, ReadAheadIsHandedBackAfterTheLastAnswersLineEnd) {
  const struct {
    const char* name;
    std::size_t used;
    std::vector<std::size_t> seekBacks;
  } cases[] = {
      {"line feed of the CR LF is the answer's", 2, {3}},
      {"after the whole CR LF", 3, {3}},
      {"inside an answer", 1, {5}},
      {"all used", 6, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedStreams raw;
    raw.reads = {{RawRead::Kind::Bytes, "1\r\n2\r\n"}};
    RedirectedStreams streams(raw);
    for (std::size_t i = 0; i < c.used; ++i) streams.readByte();
    streams.handBackReadAhead();
    EXPECT_EQ(raw.seekBacks, c.seekBacks);
    streams.handBackReadAhead();
    EXPECT_EQ(raw.seekBacks, c.seekBacks);  // given back once
  }
}

TEST(RedirectedStreamsTest, NothingReadNothingHandedBack) {
  ScriptedStreams raw;
  RedirectedStreams streams(raw);
  streams.handBackReadAhead();
  EXPECT_TRUE(raw.seekBacks.empty());
}

}  // namespace
}  // namespace placegen
