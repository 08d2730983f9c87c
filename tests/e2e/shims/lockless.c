/* Preloaded into placegen by the file-fault tests: a file system that keeps
   no locks, as some network ones do. */
#include <errno.h>

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  errno = ENOLCK;
  return -1;
}
