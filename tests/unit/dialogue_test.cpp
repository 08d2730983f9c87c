// Whole runs in-process on the in-memory platform: what the screen shows,
// what a redirected output receives, and how each ending closes the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run_ending.h"
#include "generator/list_file.h"
#include "generator/main_loop.h"
#include "memory_platform.h"

namespace placegen {
namespace {

const std::vector<std::string> kBatch = {"100", "0", "-50", "20", "5", "20", "RANDOM", "1"};
const std::string kWorkedLine = "Derelict      Junk0_panel, 90.4 ,-4.6 ,-48.3 ,-159.4 ,-73 ,0\r\n";

class DialogueTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  ProgramRun outcome;

  void answer(const std::vector<std::string>& answers) {
    for (const std::string& a : answers) platform.type(a + "\r");
  }
  int run() { return runProgram(platform, outcome); }
  std::string row(int r) const { return rowText(outcome.console.screen, r); }
  std::string disk() { return platform.files[kListFileName].content; }
};

TEST_F(DialogueTest, BatchOnTheScreen) {
  answer(kBatch);
  answer({"n"});
  EXPECT_EQ(run(), 0);
  const std::vector<std::string> expected = {
      "Center X: ? 100",         "Center Y: ? 0",        "Center Z: ? -50",
      "X Radius: ? 20",          "Y Radius: ? 5",        "Z Radius: ? 20",
      "Derelict Type: ? RANDOM", "Derelict Number: ? 1", "Add more derelicts (y/n)? n"};
  for (std::size_t r = 0; r < expected.size(); ++r)
    EXPECT_EQ(row(static_cast<int>(r)), expected[r]);
  EXPECT_EQ(row(9), "");
  EXPECT_EQ(disk(), kWorkedLine);
  EXPECT_TRUE(platform.restored);
}

TEST_F(DialogueTest, RejectionLeavesAnEmptyRowThenTheMessages) {
  answer({"1E39"});
  answer(kBatch);
  answer({"n"});
  run();
  EXPECT_EQ(row(0), "Center X: ? 1E39");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), "Overflow");
  EXPECT_EQ(row(3), "Redo from start");
  EXPECT_EQ(row(4), "Center X: ? 100");
}

TEST_F(DialogueTest, BreakShowsAfterTheTypedTextAndWaitsForAKey) {
  answer(kBatch);
  answer({"y"});
  platform.type("12");
  platform.keys.push_back(key::kBreak);
  platform.keys.push_back('x');  // the key that ends the wait
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(row(0), "Center X: ? 12*Break*");
  EXPECT_EQ(row(1), "Hit any key to return to system");
  EXPECT_TRUE(platform.keys.empty());
  EXPECT_EQ(disk(), kWorkedLine);
}

TEST_F(DialogueTest, LongAnswerWrapsAndTheNextQuestionFollowsIt) {
  answer({std::string(100, '1')});
  answer(kBatch);
  answer({"n"});
  run();
  EXPECT_EQ(row(0), "Center X: ? " + std::string(68, '1'));
  EXPECT_EQ(row(1), std::string(32, '1'));
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "Overflow");
}

TEST_F(DialogueTest, EndOfRedirectedInputIsReportedWithoutAKeyWait) {
  platform.stdinConsole = false;
  platform.stdoutConsole = false;
  platform.type("1\r\n2");
  run();
  EXPECT_EQ(platform.output,
            "Center X: ? 1\r\nCenter Y: ? \r\nInput past end of file in module PLACEGEN at address "
            "2000:0010\r\n");
}

TEST_F(DialogueTest, OutputIsFlushedBeforeEveryWait) {
  platform.stdinConsole = false;
  platform.stdoutConsole = false;
  answer(kBatch);
  answer({"n"});
  run();
  EXPECT_GE(platform.flushes, 9u);
}

// Counting flushes cannot tell a flush after the wait from one before it:
// the first question must have gone out when the first key is read.
TEST(PromptTest, TheQuestionIsOutBeforeTheFirstKeyIsRead) {
  for (const bool redirected : {true, false}) {
    MemoryPlatform platform;
    platform.stdinConsole = platform.stdoutConsole = !redirected;
    ProgramRun run;
    runProgram(platform, run);  // ends at once: no answer to read
    const std::string& sent = redirected ? platform.output : platform.terminal;
    const std::string_view question = "Center X: ? ";
    const std::size_t questionAt = sent.find(question);
    ASSERT_NE(questionAt, std::string::npos) << redirected;
    const std::vector<std::size_t>& outAtRead =
        redirected ? platform.flushedOutputAtRead : platform.terminalAtRead;
    ASSERT_FALSE(outAtRead.empty()) << redirected;
    EXPECT_GE(outAtRead.front(), questionAt + question.size()) << redirected;
  }
}

TEST_F(DialogueTest, DiskFullAtTheNormalEndIsOneReportAtTheClose) {
  platform.stdinConsole = false;
  platform.stdoutConsole = false;
  platform.files[kListFileName].failingWrite = 1;
  platform.files[kListFileName].writeError = ENOSPC;
  answer(kBatch);
  answer({"n"});
  run();
  const std::string report = "\r\nDisk full in module PLACEGEN at address 1000:0030\r\n";
  ASSERT_GE(platform.output.size(), report.size());
  EXPECT_EQ(platform.output.substr(platform.output.size() - report.size()), report);
  EXPECT_EQ(platform.output.find("Disk full"), platform.output.rfind("Disk full"));
}

TEST_F(DialogueTest, FailingCloseAfterAFatalErrorGivesTwoReportsAndOneKeyWait) {
  platform.files[kListFileName].closeError = EIO;
  platform.type("1\r");
  platform.keys.push_back(key::kEndOfInput);  // the keyboard goes away: "Input past end of file"
  platform.keys.push_back('x');
  run();
  EXPECT_EQ(row(1), "Center Y: ?");
  EXPECT_EQ(row(2), "Input past end of file in module PLACEGEN at address 2000:0010");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(4), "Device I/O error in module PLACEGEN at address 1000:0030");
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(row(6), "Hit any key to return to system");
}

TEST_F(DialogueTest, MemoryRunningOutIsAFatalEndingThatClosesTheFile) {
  std::vector<std::string> batch = kBatch;
  batch.back() = "9";  // 576 bytes: one block written out, the rest by the close
  answer(batch);
  // Memory runs out at the closing question; the key wait then finds the
  // keyboard gone.
  platform.whenKeysRunOut = [failed = false]() mutable {
    if (!std::exchange(failed, true)) throw std::bad_alloc();
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(row(8), "Add more derelicts (y/n)?");
  EXPECT_EQ(row(9), "Out of memory in module PLACEGEN at address 3000:0010");
  EXPECT_EQ(row(10), "");
  EXPECT_EQ(row(11), "Hit any key to return to system");
  const std::string lines = disk();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 9);
  EXPECT_TRUE(platform.restored);
}

TEST_F(DialogueTest, FailedWaitForKeysIsADeviceError) {
  platform.type("1\r");
  platform.keys.push_back(key::kInputFailed);
  platform.keys.push_back('x');
  run();
  EXPECT_EQ(row(1), "Center Y: ?");
  EXPECT_EQ(row(2), "Device I/O error in module PLACEGEN at address 2000:0010");
  EXPECT_EQ(row(4), "Hit any key to return to system");
}

// A write given up because the run is ending fails the list file: that is
// part of the termination, not a fatal error of its own.
TEST_F(DialogueTest, FailuresWhileATerminationIsAskedEndQuietly) {
  platform.files[kListFileName].failingWrite = 1;
  platform.files[kListFileName].writeError = EINTR;
  answer(kBatch);
  platform.whenKeysRunOut = [&] { platform.request = OutsideRequest::Terminate; };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(outcome.mainLoopEnding, Ending::Termination);
  EXPECT_EQ(row(8), "Add more derelicts (y/n)?");
  for (int r = 9; r < 24; ++r) EXPECT_EQ(row(r), "") << r;
  EXPECT_EQ(disk(), "");
  EXPECT_TRUE(platform.restored);
}

// A break not yet taken explains a failure as a termination does: the run
// ends as the break, with the break's text and key wait and no report.
TEST_F(DialogueTest, FailuresWhileABreakIsAskedEndAsTheBreak) {
  answer(kBatch);
  platform.whenKeysRunOut = [&] { platform.request = OutsideRequest::Break; };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(outcome.mainLoopEnding, Ending::Break);
  EXPECT_EQ(row(8), "Add more derelicts (y/n)? *Break*");
  EXPECT_EQ(row(9), "Hit any key to return to system");
  EXPECT_EQ(disk(), kWorkedLine);
  EXPECT_TRUE(platform.restored);
}

// Once the break is taken it explains no later failure: the file's own
// failure at the close is reported.
TEST_F(DialogueTest, FailureAfterTheBreakIsTakenIsReported) {
  platform.stdinConsole = false;
  platform.stdoutConsole = false;
  platform.files[kListFileName].failingWrite = 1;
  platform.files[kListFileName].writeError = EIO;
  answer(kBatch);
  platform.whenKeysRunOut = [&] { platform.request = OutsideRequest::Break; };
  EXPECT_EQ(run(), 0);
  const std::string_view expectedEnd =
      "(y/n)? *Break*\r\nDevice I/O error in module PLACEGEN at address 1000:0030\r\n";
  ASSERT_GE(platform.output.size(), expectedEnd.size());
  EXPECT_EQ(platform.output.substr(platform.output.size() - expectedEnd.size()), expectedEnd);
  EXPECT_TRUE(platform.restored);
}

TEST_F(DialogueTest, RequestsFromOutsideEndTheBatchAndCloseTheFile) {
  for (const OutsideRequest request : {OutsideRequest::Break, OutsideRequest::Terminate}) {
    MemoryPlatform fresh;
    fresh.stdinConsole = false;
    fresh.stdoutConsole = false;
    fresh.files[kListFileName].content = "older";
    fresh.type("1\r2\r3\r4\r5\r6\rname\r10\r");
    fresh.request = request;  // already there when the first pass begins
    ProgramRun ownRun;
    EXPECT_EQ(runProgram(fresh, ownRun), 0);
    EXPECT_EQ(fresh.files[kListFileName].content, "");  // closed: emptied, no pass ran
    const bool endsWithBreak = fresh.output.size() >= 7 &&
                               fresh.output.compare(fresh.output.size() - 7, 7, "*Break*") == 0;
    EXPECT_EQ(endsWithBreak, request == OutsideRequest::Break);
    EXPECT_TRUE(fresh.restored);
  }
}

TEST(EndingActionTest, AnActionBeyondTheLastPlaceIsRefusedLoudly) {
  MemoryPlatform platform;
  Console console;
  startConsole(console, platform);
  const auto nothing = [](void*) {};
  for (std::size_t i = 0; i < console.endingActions.size(); ++i) {
    registerEndingAction(console, nothing, nullptr);
  }
  EXPECT_THROW(registerEndingAction(console, nothing, nullptr), std::logic_error);
  EXPECT_EQ(console.endingActionCount, console.endingActions.size());
}

}  // namespace
}  // namespace placegen
