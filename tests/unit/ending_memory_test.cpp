// The endings need no memory: once memory has run out (or a break comes
// when none is left), the report, "*Break*", the key wait and the console
// given back come out whole without a single request for it. This program's
// operator new refuses every request while a test says so, and counts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "generator/list_file.h"
#include "generator/main_loop.h"
#include "memory_platform.h"

namespace {

bool refusingMemory = false;
std::size_t refusedRequests = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (refusingMemory) {
    ++refusedRequests;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

// Every other form goes through the one above, so that every block is
// malloc's and every delete may free it (the library's own code asks for
// the nothrow form, std::stable_sort's buffer for one).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t size) {
  return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}

// The blocks come from the malloc above: GCC cannot see that a replaced
// operator new and free belong together.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}

void operator delete[](void* block) noexcept {
  std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace placegen {
namespace {

// Memory is refused from the moment the key given is read (a break) or the
// keys run out (which then also fails for want of memory).
class StarvingPlatform : public MemoryPlatform {
 public:
  KeyCode starveAt = -2;
  KeyCode readKey() override {
    const KeyCode key = MemoryPlatform::readKey();
    if (key == starveAt) refusingMemory = true;
    return key;
  }
  int readInputByte() override {
    const int byte = MemoryPlatform::readInputByte();
    if (byte == starveAt) refusingMemory = true;
    return byte;
  }
};

enum class Shown { Screen, Redirected, Dumb };

struct Outcome {
  std::string shown;  // the screen's rows, or what reached the output
  std::size_t requests = 0;
  bool restored = false;
};

Outcome runStarved(Shown shown, bool byBreak) {
  StarvingPlatform platform;
  platform.stdinConsole = platform.stdoutConsole = shown != Shown::Redirected;
  if (shown == Shown::Dumb) platform.kind = TerminalKind::Dumb;
  // What the in-memory platform itself keeps needs no memory in the ending.
  platform.terminal.reserve(1 << 16);
  platform.output.reserve(1 << 16);
  platform.flushedOutputAtRead.reserve(256);
  platform.terminalAtRead.reserve(256);
  platform.files[kListFileName].content.reserve(4096);
  if (shown == Shown::Screen) platform.keys.push_back(key::kToggleLabels);
  platform.type("100\r0\r-50\r20\r5\r20\rRANDOM\r9\ry\r12");
  if (byBreak) {
    platform.type("\x03");
    platform.starveAt = key::kBreak;
    platform.keys.push_back('x');  // for the key wait
  } else {
    // The key wait then finds the keyboard gone.
    platform.whenKeysRunOut = [failed = false]() mutable {
      if (failed) return;
      failed = refusingMemory = true;
      throw std::bad_alloc();
    };
  }
  refusedRequests = 0;
  Outcome outcome;
  {
    ProgramRun run;
    runProgram(platform, run);
    refusingMemory = false;
    outcome.requests = refusedRequests;
    if (shown == Shown::Screen) {
      for (int row = 0; row < run.console.screen.rows; ++row) {
        const std::string text = rowText(run.console.screen, row);
        if (!text.empty()) outcome.shown += text + "\n";
      }
    } else {
      outcome.shown = shown == Shown::Redirected ? platform.output : platform.terminal;
    }
  }
  outcome.restored = platform.restored;
  const std::string& lines = platform.files[kListFileName].content;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 9) << "the batch's nine lines";
  return outcome;
}

TEST(EndingMemoryTest, EndingsNeedNoMemory) {
  const std::string report = "Out of memory in module PLACEGEN at address 3000:0010";
  const std::string wait = "Hit any key to return to system";
  const struct {
    Shown shown;
    bool byBreak;
    std::string endsWith;
  } cases[] = {
      {Shown::Screen, false, "Center X: ? 12\n" + report + "\n" + wait + "\n"},
      {Shown::Screen, true, "Center X: ? 12*Break*\n" + wait + "\n"},
      // The transcript shows an answer once it is taken.
      {Shown::Redirected, false, "Center X: ? \r\n" + report + "\r\n"},
      {Shown::Redirected, true, "Center X: ? *Break*"},
      {Shown::Dumb, false, "Center X: ? 12\r\n" + report + "\r\n\r\n" + wait + "\r\n"},
      {Shown::Dumb, true, "Center X: ? 12*Break*\r\n" + wait + "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "shown " << static_cast<int>(c.shown) << ", break " << c.byBreak);
    const Outcome outcome = runStarved(c.shown, c.byBreak);
    EXPECT_EQ(outcome.requests, 0u);
    ASSERT_GE(outcome.shown.size(), c.endsWith.size()) << outcome.shown;
    EXPECT_EQ(outcome.shown.substr(outcome.shown.size() - c.endsWith.size()), c.endsWith)
        << outcome.shown;
    EXPECT_TRUE(outcome.restored);
  }
}

}  // namespace
}  // namespace placegen
