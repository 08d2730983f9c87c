#include "memory_platform.h"

#include <cerrno>

namespace placegen {

void MemoryPlatform::noteRead() {
  flushedOutputAtRead.push_back(flushedOutput_);
  terminalAtRead.push_back(terminal.size());
}

int MemoryPlatform::readInputByte() {
  noteRead();
  if (inputPosition >= input.size()) {
    if (whenKeysRunOut) whenKeysRunOut();
    return key::kEndOfInput;
  }
  return static_cast<unsigned char>(input[inputPosition++]);
}

KeyCode MemoryPlatform::readKey() {
  if (!stdinConsole) return readInputByte();
  noteRead();
  if (keys.empty()) {
    if (whenKeysRunOut) whenKeysRunOut();
    return key::kEndOfInput;
  }
  const KeyCode key = keys.front();
  keys.pop_front();
  if (key == key::kScreenChanged && returnAtScreenChange) {
    returned = true;
    returnAtScreenChange = false;
  }
  if (key == key::kScreenChanged && !resizes.empty()) {
    size = resizes.front();
    resizes.pop_front();
  }
  return key;
}

void MemoryPlatform::type(std::string_view text) {
  for (const char c : text) {
    if (stdinConsole) {
      keys.push_back(static_cast<unsigned char>(c));
    } else {
      input += c;
    }
  }
}

int MemoryPlatform::openExistingForWriting(const char* name, FileHandle& handle) {
  if (openError != 0) return openError;
  const auto found = files.find(name);
  if (found == files.end()) return ENOENT;
  if (found->second.isDirectory) return EISDIR;
  if (found->second.readOnly) return EACCES;
  handle = nextHandle_++;
  handles_[handle] = name;
  return 0;
}

int MemoryPlatform::createFile(const char* name) {
  files.try_emplace(name);
  return 0;
}

int MemoryPlatform::truncateFile(FileHandle handle) {
  MemoryFile& file = files[handles_.at(handle)];
  if (!file.ordinary) return 0;
  if (file.truncateError != 0) return file.truncateError;
  file.content.clear();
  return 0;
}

int MemoryPlatform::writeFile(FileHandle handle, const char* bytes, std::size_t count,
                              std::size_t& stored) {
  MemoryFile& file = files[handles_.at(handle)];
  ++writeOuts;
  if (file.failingWrite != 0 && static_cast<std::size_t>(file.failingWrite) == writeOuts) {
    stored = std::min(file.storedOnFailure, count);
    file.content.append(bytes, stored);
    return file.writeError;
  }
  file.content.append(bytes, count);
  stored = count;
  return 0;
}

int MemoryPlatform::closeFile(FileHandle handle) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return EBADF;
  const int error = files[found->second].closeError;
  handles_.erase(found);
  return error;
}

}  // namespace placegen
