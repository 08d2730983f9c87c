// The cost of one list line, piece by piece: its placement (five draws and
// the tenths), its name (the weighted draw of RANDOM), its layout and its way
// through the 512-byte block, and all of them together. One iteration is one
// record, so the time per iteration is the time per record.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "generator/derelict_type.h"
#include "generator/list_file.h"
#include "generator/placement.h"
#include "generator/records.h"
#include "platform/platform.h"
#include "values/random_source.h"

namespace {

using placegen::CursorShape;
using placegen::DerelictRecord;
using placegen::FileHandle;
using placegen::KeyCode;
using placegen::OutsideRequest;
using placegen::PlacementRequest;
using placegen::RandomSource;
using placegen::ScreenSize;
using placegen::TimeOfDay;

// A platform with one file that swallows every block and counts its bytes.
class NullPlatform final : public placegen::Platform {
 public:
  std::size_t bytesWritten = 0;

  bool stdinIsConsole() const override { return false; }
  bool stdoutIsConsole() const override { return false; }
  bool hasScreen() const override { return false; }
  bool stdoutIsPipe() const override { return false; }
  int readInputByte() override { return placegen::key::kEndOfInput; }
  void writeOutput(std::string_view) override {}
  void flushOutput() override {}
  void writeTerminal(std::string_view) override {}
  ScreenSize screenSize() override { return {25, 80}; }
  placegen::TerminalKind terminalKind() const override { return placegen::TerminalKind::Vt; }
  bool terminalUsesUtf8() const override { return false; }
  KeyCode readKey() override { return placegen::key::kEndOfInput; }
  void discardTypeAhead() override {}
  void setCursorShape(CursorShape) override {}
  void pauseBriefly() override {}
  void restoreConsole() override {}
  void setLabelLineRow(int) override {}

  int openExistingForWriting(const char*, FileHandle& handle) override {
    handle = 3;
    return 0;
  }
  int createFile(const char*) override { return 0; }
  int truncateFile(FileHandle) override { return 0; }
  int writeFile(FileHandle, const char*, std::size_t count, std::size_t& stored) override {
    bytesWritten += count;
    stored = count;
    return 0;
  }
  int closeFile(FileHandle) override { return 0; }

  TimeOfDay localTimeOfDay() override { return {12, 34, 56, 53}; }
  OutsideRequest outsideRequest() override { return OutsideRequest::None; }
};

constexpr std::size_t kRecordCount = 4096;  // a power of two, for the index mask

// A box a user might ask for: a thousand units across, off the origin, so
// the numbers have three or four digits and both signs.
PlacementRequest realisticRequest() {
  PlacementRequest request;
  request.centreX = 100;
  request.centreY = 0;
  request.centreZ = -50;
  request.radiusX = 500;
  request.radiusY = 250;
  request.radiusZ = 500;
  request.derelictType = "RANDOM";
  request.derelictNumber = 32767;
  placegen::computeRegionOrigin(request);
  return request;
}

RandomSource seededRandom() {
  RandomSource random;
  placegen::seed(random, static_cast<double>(placegen::timeOfDaySeconds({12, 34, 56, 53})));
  return random;
}

// Records as the main loop makes them, so the layout sees real names and
// numbers.
std::vector<DerelictRecord> realisticRecords(const PlacementRequest& request) {
  RandomSource random = seededRandom();
  std::vector<DerelictRecord> records(kRecordCount);
  const placegen::DerelictTypeChoice types = placegen::derelictTypeChoice(request.derelictType);
  for (DerelictRecord& record : records) {
    placegen::placeDerelict(request, random, record);
    record.typeName = placegen::chooseDerelictType(types, random);
  }
  return records;
}

void countRecords(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void placement(benchmark::State& state) {
  const PlacementRequest request = realisticRequest();
  RandomSource random = seededRandom();
  DerelictRecord record;
  for (auto _ : state) {
    placegen::placeDerelict(request, random, record);
    benchmark::DoNotOptimize(record);
  }
  countRecords(state);
}

void typeName(benchmark::State& state) {
  RandomSource random = seededRandom();
  const placegen::DerelictTypeChoice types = placegen::derelictTypeChoice("RANDOM");
  for (auto _ : state) {
    benchmark::DoNotOptimize(placegen::chooseDerelictType(types, random));
  }
  countRecords(state);
}

void layoutAndBlock(benchmark::State& state) {
  const std::vector<DerelictRecord> records = realisticRecords(realisticRequest());
  NullPlatform platform;
  placegen::ListFile file;
  placegen::openListFile(file, platform);
  std::size_t index = 0;
  for (auto _ : state) {
    placegen::writeDerelictRecord(file, records[index++ & (kRecordCount - 1)]);
  }
  placegen::closeListFile(file);
  countRecords(state);
  state.SetBytesProcessed(static_cast<std::int64_t>(platform.bytesWritten));
}

// What the main loop does per pass, minus its check for signals.
void wholeLine(benchmark::State& state) {
  const PlacementRequest request = realisticRequest();
  RandomSource random = seededRandom();
  NullPlatform platform;
  placegen::ListFile file;
  placegen::openListFile(file, platform);
  const placegen::DerelictTypeChoice types = placegen::derelictTypeChoice(request.derelictType);
  for (auto _ : state) {
    DerelictRecord record;
    placegen::placeDerelict(request, random, record);
    record.typeName = placegen::chooseDerelictType(types, random);
    placegen::writeDerelictRecord(file, record);
  }
  placegen::closeListFile(file);
  countRecords(state);
  state.SetBytesProcessed(static_cast<std::int64_t>(platform.bytesWritten));
}

BENCHMARK(placement);
BENCHMARK(typeName);
BENCHMARK(layoutAndBlock);
BENCHMARK(wholeLine);

}  // namespace
