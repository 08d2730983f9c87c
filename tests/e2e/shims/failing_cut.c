/* Preloaded into placegen by the file-fault tests: every cut of a file to
   length fails, with EIO as on a failing device, or with the errno number
   PLACEGEN_SHIM_CUT_ERRNO gives (22, EINVAL: a file system that refuses). */
#include <errno.h>
#include <stdlib.h>
#include <sys/types.h>

int ftruncate(int fd, off_t length) {
  (void)fd;
  (void)length;
  const char* number = getenv("PLACEGEN_SHIM_CUT_ERRNO");
  errno = number != NULL ? atoi(number) : EIO;
  return -1;
}

int ftruncate64(int fd, off_t length) {
  return ftruncate(fd, length);
}
