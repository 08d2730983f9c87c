/* Preloaded into placegen by the job-control tests: every write to standard
   output (the terminal) waits PLACEGEN_SHIM_WRITE_DELAY_MS milliseconds
   first, as on a slow line, so that the shell takes the terminal back while
   a stop handler is still writing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

ssize_t write(int fd, const void* bytes, size_t count) {
  static ssize_t (*real_write)(int, const void*, size_t) = 0;
  static long delayMs = -1;
  if (!real_write) real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (delayMs < 0) {
    const char* text = getenv("PLACEGEN_SHIM_WRITE_DELAY_MS");
    delayMs = text != NULL ? strtol(text, NULL, 10) : 0;
  }
  if (fd == STDOUT_FILENO && delayMs > 0) {
    const int saved = errno;
    struct timespec pause = {delayMs / 1000, (delayMs % 1000) * 1000000L};
    /* Resumed after a signal: the whole delay, as a slow line would take. */
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
    errno = saved;
  }
  return real_write(fd, bytes, count);
}
