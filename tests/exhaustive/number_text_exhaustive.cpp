// Every finite single through formatNumberText, compared with the slow exact
// reference (exact_reference.h) that carries out the rule digit by digit on
// fixed-size big integers. Optional arguments: the first and last bit pattern to check, in
// hexadecimal (default: all 2^32). Prints "N checked, M mismatches" and
// exits with 1 on any mismatch.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "exact_reference.h"
#include "values/number_text.h"

namespace {

struct Tally {
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> mismatches{0};
  std::mutex reportLock;
};

void checkRange(std::uint64_t first, std::uint64_t last, Tally& tally) {
  std::uint64_t checked = 0;
  std::uint64_t mismatches = 0;
  for (std::uint64_t pattern = first; pattern <= last; ++pattern) {
    const auto bits = static_cast<std::uint32_t>(pattern);
    if ((bits & 0x7f80'0000) == 0x7f80'0000) continue;  // infinity or NaN
    char expected[32];
    char actual[32];
    const std::size_t expectedLength =
        placegen::reference::writeReferenceNumberText(bits, expected);
    const std::size_t actualLength = placegen::formatNumberText(std::bit_cast<float>(bits), actual);
    ++checked;
    if (actualLength != expectedLength || std::memcmp(actual, expected, expectedLength) != 0) {
      if (++mismatches <= 10) {
        const std::lock_guard<std::mutex> lock(tally.reportLock);
        std::printf("0x%08x: \"%.*s\", expected \"%.*s\"\n", bits, static_cast<int>(actualLength),
                    actual, static_cast<int>(expectedLength), expected);
      }
    }
  }
  tally.checked += checked;
  tally.mismatches += mismatches;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 16) : 0;
  const std::uint64_t last = argc > 2 ? std::strtoull(argv[2], nullptr, 16) : 0xffff'ffff;
  const auto startTime = std::chrono::steady_clock::now();
  // The reference finds its decade bounds once, before the threads start.
  placegen::reference::referenceNumberText(1.0f);

  // Chunks of 2^20 patterns handed out to one thread per core.
  constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
  std::atomic<std::uint64_t> nextChunk{first};
  Tally tally;
  const unsigned threadCount = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < threadCount; ++i) {
    threads.emplace_back([&] {
      for (;;) {
        const std::uint64_t chunkFirst = nextChunk.fetch_add(kChunk);
        if (chunkFirst > last) return;
        checkRange(chunkFirst, std::min(last, chunkFirst + kChunk - 1), tally);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  std::printf("%llu checked, %llu mismatches (%.1f s, %u threads)\n",
              static_cast<unsigned long long>(tally.checked.load()),
              static_cast<unsigned long long>(tally.mismatches.load()), seconds, threadCount);
  return tally.mismatches.load() == 0 ? 0 : 1;
}
