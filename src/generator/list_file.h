// derelout.txt: one line per placed derelict, stored through a 512-byte
// output block. The file is opened once per run; its older content stays on
// disk until the first block is written out (or the file is closed).
#pragma once

#include <array>
#include <cstddef>

#include "generator/records.h"
#include "platform/platform.h"
#include "values/list_line.h"

namespace placegen {

inline constexpr std::size_t kListBlockSize = 512;

struct ListFile {
  Platform* platform = nullptr;
  bool open = false;
  FileHandle handle = -1;
  // Set at opening, cleared by the first write-out, which first cuts the file
  // to zero length.
  bool pendingCut = false;
  std::size_t count = 0;  // bytes held in the block, at most kListBlockSize
  // The block, and room behind it for the largest line: every line is laid
  // out whole at the block's end and its bytes past the block wait there for
  // the next block.
  std::array<char, kListBlockSize + kListLineMax> block{};
};

void openListFile(ListFile& file, Platform& platform);
// Appends the record's line; a failed write-out raises its fatal error and
// the rest of the line is not written.
void writeDerelictRecord(ListFile& file, const DerelictRecord& record);
// Writes out the block and closes the file; does nothing when not open.
void closeListFile(ListFile& file);

// Lays out one line (values/list_line.h) into out, which must hold the name
// and kListLineFixedMax bytes more; returns the length.
std::size_t formatListLine(const DerelictRecord& record, char* out);

}  // namespace placegen
