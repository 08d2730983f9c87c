/* Preloaded into placegen by the file-fault tests: memory runs out. Every
   request larger than PLACEGEN_SHIM_LARGEST bytes fails, and so does every
   request that would take the bytes in use above PLACEGEN_SHIM_HEAP bytes,
   as when the machine or a limit has no more to give, and every request
   after the first PLACEGEN_SHIM_ALLOCATIONS (malloc, calloc and realloc,
   counted from the start of the process). Unset: no limit.
   PLACEGEN_SHIM_COUNT names a file that receives, at the exit, the number of
   requests made. */
#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

static long long largest = -1;    /* -1: no limit */
static long long heapLimit = -1;  /* -1: no limit */
/* Blocks from calls not counted here (memalign) may be freed here: the
   count may fall below zero, which only makes the limit looser. */
static long long inUse = 0;
static long long allocationLimit = -1; /* -1: no limit */
static long long requests = 0;
static int limitsRead = 0;

/* Read at the first request: the loader and the C library may ask for
   memory before any constructor runs. getenv allocates nothing. */
static void readLimits(void) {
  if (limitsRead) return;
  limitsRead = 1;
  const char* text = getenv("PLACEGEN_SHIM_LARGEST");
  if (text != NULL) largest = strtoll(text, NULL, 10);
  text = getenv("PLACEGEN_SHIM_HEAP");
  if (text != NULL) heapLimit = strtoll(text, NULL, 10);
  text = getenv("PLACEGEN_SHIM_ALLOCATIONS");
  if (text != NULL) allocationLimit = strtoll(text, NULL, 10);
}

__attribute__((destructor)) static void writeCount(void) {
  const char* name = getenv("PLACEGEN_SHIM_COUNT");
  if (name == NULL) return;
  const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  char text[32];
  const int length = snprintf(text, sizeof text, "%lld\n", requests);
  if (length > 0) (void)write(fd, text, (size_t)length);
  close(fd);
}

static int refused(size_t size) {
  readLimits();
  const long long wanted = (long long)size;
  ++requests;
  if ((largest >= 0 && wanted > largest) || (heapLimit >= 0 && inUse + wanted > heapLimit) ||
      (allocationLimit >= 0 && requests > allocationLimit)) {
    errno = ENOMEM;
    return 1;
  }
  return 0;
}

static long long sizeOf(void* block) {
  return block == NULL ? 0 : (long long)malloc_usable_size(block);
}

static void* counted(void* block) {
  inUse += sizeOf(block);
  return block;
}

void* malloc(size_t size) {
  return refused(size) ? NULL : counted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) {
  if (size != 0 && count > (size_t)-1 / size) return NULL;
  return refused(count * size) ? NULL : counted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size) {
  const long long old = sizeOf(block);
  if (refused(size)) return NULL;
  void* moved = __libc_realloc(block, size);
  if (moved == NULL && size != 0) return NULL;
  inUse -= old;
  return counted(moved);
}

void free(void* block) {
  inUse -= sizeOf(block);
  __libc_free(block);
}
