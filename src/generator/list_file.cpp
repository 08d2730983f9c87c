#include "generator/list_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "generator/placement.h"
#include "values/fatal_error.h"
#include "values/number_text.h"

namespace placegen {

namespace {

// When the file fails, which report the user sees. One table for the whole
// file; the step decides the rows that differ.
enum class FileStep { Open, Create, WriteOut, Close };

FatalError fileFailure(FileStep step, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FatalError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return FatalError::TooManyFiles;
    case ENOSPC:
#ifdef EDQUOT  // Windows has no disk quotas in errno
    case EDQUOT:
#endif
    case EFBIG:
      // Creating: the folder has no room for the entry. Writing: the medium
      // is full.
      return step == FileStep::Create ? FatalError::TooManyFiles : FatalError::DiskFull;
    case EROFS:
    case ETXTBSY:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN  // a lock held elsewhere, where the two differ
    case EWOULDBLOCK:
#endif
    case EDEADLK:
      // A write-protected medium, or the file held or locked by another
      // process.
      return FatalError::PermissionDenied;
    case EIO:
      return FatalError::DeviceIoError;
    case ENXIO:
    case ENODEV:
      return FatalError::DeviceUnavailable;
    case kErrorDiskNotReady:
      return FatalError::DiskNotReady;
    case kErrorDeviceFault:
      return FatalError::DeviceFault;
    case kErrorDiskMediaError:
      return FatalError::DiskMediaError;
    case ENOMEM:
      return step == FileStep::Open || step == FileStep::Create ? FatalError::OutOfMemory
                                                                : FatalError::PathFileAccessError;
    default:
      // EACCES, EPERM, EISDIR, ELOOP, ENAMETOOLONG and anything else.
      return FatalError::PathFileAccessError;
  }
}

void failOpening(FileStep step, int error) {
  raiseFatalError(fileFailure(step, error), FailureSite::OpenListFile);
}

// Releases the file's state and raises the failure; the ending then finds
// nothing left to close.
[[noreturn]] void failAndRelease(ListFile& file, FatalError error, FailureSite site) {
  file.platform->closeFile(file.handle);
  file.open = false;
  file.handle = -1;
  file.count = 0;
  raiseFatalError(error, site);
}

void writeOut(ListFile& file, FailureSite site) {
  // The block is dropped before anything can fail: after a failed write-out
  // nothing more is written, not even by the ending's close, so a failed cut
  // leaves the older content as it was.
  const std::size_t count = file.count;
  file.count = 0;
  if (file.pendingCut) {
    file.pendingCut = false;
    // The platform passes what holds no content (a terminal, a pipe) as cut;
    // any failure here is a file that keeps its older content.
    const int error = file.platform->truncateFile(file.handle);
    if (error != 0) raiseFatalError(fileFailure(FileStep::WriteOut, error), site);
  }
  if (count == 0) return;
  std::size_t stored = 0;
  const int error = file.platform->writeFile(file.handle, file.block.data(), count, stored);
  if (stored == count && error == 0) return;
  const FatalError failure =
      (error == 0) ? FatalError::DiskFull : fileFailure(FileStep::WriteOut, error);
  // A full medium is the one failure that leaves nothing to retry: the file
  // is closed at once, with what was stored, and the ending finds nothing to
  // close. After any other failure the file stays open, the block's bytes
  // already dropped, and the ending closes it like any open file: the close
  // writes nothing more, and a failure of its own gets a report of its own.
  if (failure == FatalError::DiskFull) failAndRelease(file, failure, site);
  raiseFatalError(failure, site);
}

char* append(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// Names of 8 to 16 bytes, every drawn name among them, go as two 8-byte
// copies that overlap in the middle: fixed-size copies need no library call.
constexpr std::size_t kNameWordSize = 8;
constexpr std::size_t kShortNameMax = 2 * kNameWordSize;

char* appendName(char* out, std::string_view name) {
  const std::size_t size = name.size();
  if (size < kNameWordSize || size > kShortNameMax) return append(out, name);
  std::memcpy(out, name.data(), kNameWordSize);
  std::memcpy(out + size - kNameWordSize, name.data() + size - kNameWordSize, kNameWordSize);
  return out + size;
}

char* appendItem(char* out, float value) {
  *out++ = kListFieldSeparator;
  out += formatNumberText(value, out);
  *out++ = ' ';
  return out;
}

char* appendTenthsItem(char* out, std::int32_t tenths) {
  *out++ = kListFieldSeparator;
  // The table's look-up is the same text for less work.
  const bool tabled = tenths >= -kTabledTenthsMax && tenths <= kTabledTenthsMax;
  out += tabled ? formatTabledTenthsText(tenths, out) : formatTenthsText(tenths, out);
  *out++ = ' ';
  return out;
}

static_assert(kAngleTenthsMax <= kTabledTenthsMax);

char* appendAngleItem(char* out, std::int32_t tenths) {
  *out++ = kListFieldSeparator;
  out += formatTabledTenthsText(tenths, out);
  *out++ = ' ';
  return out;
}

// The five numeric items, each after its comma, then ",0" and the line end.
// The counts of tenths, where the record has them, give the same text as the
// singles with less work.
char* appendNumbers(const DerelictRecord& record, char* out) {
  if (record.tenthsKnown) {
    constexpr std::size_t kCoordinates = 3;  // x, y, z, then the angles
    for (std::size_t i = 0; i < kCoordinates; ++i) out = appendTenthsItem(out, record.tenths[i]);
    out = appendAngleItem(out, record.tenths[3]);
    out = appendAngleItem(out, record.tenths[4]);
  } else {
    for (const float value :
         {record.x, record.y, record.z, record.firstAngle, record.secondAngle}) {
      out = appendItem(out, value);
    }
  }
  out = append(out, kListLineTail);
  return append(out, kListLineEnd);
}

}  // namespace

void openListFile(ListFile& file, Platform& platform) {
  file.platform = &platform;
  FileHandle handle = -1;
  int error = platform.openExistingForWriting(kListFileName, handle);
  if (error == ENOENT) {
    error = platform.createFile(kListFileName);
    if (error != 0) failOpening(FileStep::Create, error);
    error = platform.openExistingForWriting(kListFileName, handle);
  }
  if (error != 0) failOpening(FileStep::Open, error);
  file.handle = handle;
  file.open = true;
  file.pendingCut = true;
  file.count = 0;
}

std::size_t formatListLine(const DerelictRecord& record, char* out) {
  char* end = append(out, kListLineStart);
  end = appendName(end, record.typeName);
  return static_cast<std::size_t>(appendNumbers(record, end) - out);
}

// A line is shorter than a block, so it crosses the block's end at most once.
static_assert(kListLineMax <= kListBlockSize);

void writeDerelictRecord(ListFile& file, const DerelictRecord& record) {
  // Every line is laid out whole right behind the bytes held, in the room
  // the block keeps for it. A full block is written out only when a byte
  // follows it; the line's bytes past it then start the next block, and
  // after a failed write-out they are not written.
  if (record.typeName.size() > kListNameMax)
    throw std::logic_error("a list line's name is longer than any answer");
  const std::size_t end = file.count + formatListLine(record, file.block.data() + file.count);
  if (end <= kListBlockSize) {
    file.count = end;
    return;
  }
  file.count = kListBlockSize;
  writeOut(file, FailureSite::WriteRecord);
  const std::size_t rest = end - kListBlockSize;
  // The rest is shorter than the block: the two ranges do not overlap.
  std::memcpy(file.block.data(), file.block.data() + kListBlockSize, rest);
  file.count = rest;
}

void closeListFile(ListFile& file) {
  if (!file.open) return;
  try {
    writeOut(file, FailureSite::CloseListFile);
  } catch (const FatalErrorRaised& raised) {
    if (file.open) failAndRelease(file, raised.error, FailureSite::CloseListFile);
    throw;
  }
  const int error = file.platform->closeFile(file.handle);
  file.open = false;
  file.handle = -1;
  if (error != 0) raiseFatalError(fileFailure(FileStep::Close, error), FailureSite::CloseListFile);
}

}  // namespace placegen
