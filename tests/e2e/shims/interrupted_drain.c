/* Preloaded into placegen by the signal tests: the second change of the
   terminal's modes (the one that puts them back at the end) is first cut
   short by a signal, as a drain can be. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <termios.h>

int tcsetattr(int fd, int when, const struct termios* modes) {
  static int calls = 0;
  static int (*real_tcsetattr)(int, int, const struct termios*) = 0;
  if (!real_tcsetattr)
    real_tcsetattr = (int (*)(int, int, const struct termios*))dlsym(RTLD_NEXT, "tcsetattr");
  if (++calls == 2) {
    errno = EINTR;
    return -1;
  }
  return real_tcsetattr(fd, when, modes);
}
