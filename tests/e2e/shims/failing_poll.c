/* Preloaded into placegen by the signal tests: the first wait for input
   works, every later one fails with EINVAL, as after the descriptor limit
   was lowered from outside. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <poll.h>

int poll(struct pollfd* fds, nfds_t count, int timeout) {
  static int calls = 0;
  static int (*real_poll)(struct pollfd*, nfds_t, int) = 0;
  if (!real_poll) real_poll = (int (*)(struct pollfd*, nfds_t, int))dlsym(RTLD_NEXT, "poll");
  if (calls++ > 0) {
    errno = EINVAL;
    return -1;
  }
  return real_poll(fds, count, timeout);
}
