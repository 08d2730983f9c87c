#include "platform/posix_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/control_sequences.h"
#include "platform/posix_writes.h"

namespace placegen::posix {

namespace {

constexpr int kFallbackRows = 25;
constexpr int kFallbackColumns = 80;

}  // namespace

termios rawModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

bool isLinuxConsole() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "linux") == 0;
}

bool isDumbTerminal() {
  const char* term = std::getenv("TERM");
  return term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
}

void writeAll(int fd, std::string_view bytes) {
  int error = 0;
  writeBytes(fd, bytes.data(), bytes.size(), error);
}

bool setModes(int fd, const termios& modes) {
  for (;;) {
    if (::tcsetattr(fd, TCSADRAIN, &modes) == 0) return true;
    if (errno != EINTR) return false;
  }
}

ScreenSize askScreenSize(int terminalFd) {
  winsize size{};
  if (terminalFd >= 0 && ::ioctl(terminalFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {kFallbackRows, kFallbackColumns};
}

std::string_view cursorShapeSequence(CursorShape shape, bool linuxConsole) {
  switch (shape) {
    case CursorShape::HalfBlock:
      return linuxConsole ? sequence::kLinuxHalfBlock : sequence::kShapeBlock;
    case CursorShape::Normal:
      return linuxConsole ? sequence::kLinuxUnderline : sequence::kShapeUnderline;
    case CursorShape::Default:
      break;
  }
  return linuxConsole ? sequence::kLinuxDefault : sequence::kShapeDefault;
}

}  // namespace placegen::posix
