/* Preloaded into placegen by the terminal-input tests: the terminal refuses
   to tell or to change its modes (EIO), as a failing device does.
   PLACEGEN_REFUSED_MODES names which: tcgetattr or tcsetattr. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>

static int refused(const char* name) {
  const char* which = getenv("PLACEGEN_REFUSED_MODES");
  return which != 0 && strcmp(which, name) == 0;
}

int tcgetattr(int fd, struct termios* modes) {
  static int (*real_tcgetattr)(int, struct termios*) = 0;
  if (!real_tcgetattr) real_tcgetattr = (int (*)(int, struct termios*))dlsym(RTLD_NEXT, "tcgetattr");
  if (refused("tcgetattr")) {
    errno = EIO;
    return -1;
  }
  return real_tcgetattr(fd, modes);
}

int tcsetattr(int fd, int when, const struct termios* modes) {
  static int (*real_tcsetattr)(int, int, const struct termios*) = 0;
  if (!real_tcsetattr)
    real_tcsetattr = (int (*)(int, int, const struct termios*))dlsym(RTLD_NEXT, "tcsetattr");
  if (refused("tcsetattr")) {
    errno = EIO;
    return -1;
  }
  return real_tcsetattr(fd, when, modes);
}
