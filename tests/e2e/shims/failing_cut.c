/* Preloaded into placegen by the file-fault tests: every cut of a file to
   length fails with EIO, as on a failing device. */
#include <errno.h>
#include <sys/types.h>

int ftruncate(int fd, off_t length) {
  (void)fd;
  (void)length;
  errno = EIO;
  return -1;
}

int ftruncate64(int fd, off_t length) {
  return ftruncate(fd, length);
}
