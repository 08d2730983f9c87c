/* Preloaded into placegen by the signal tests: standard output takes the
   first write, then every write to it fails with EINTR, as if a signal cut
   each one short. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

ssize_t write(int fd, const void* bytes, size_t count) {
  static int taken = 0;
  static ssize_t (*real_write)(int, const void*, size_t) = 0;
  if (!real_write) real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (fd == STDOUT_FILENO && taken++ > 0) {
    errno = EINTR;
    return -1;
  }
  return real_write(fd, bytes, count);
}
