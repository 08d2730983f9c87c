/* Preloaded into placegen by the file-fault tests: memory runs out. Every
   request larger than PLACEGEN_SHIM_LARGEST bytes fails, and so does every
   request that would take the bytes in use above PLACEGEN_SHIM_HEAP bytes,
   as when the machine or a limit has no more to give. Unset: no limit. */
#include <errno.h>
#include <malloc.h>
#include <stdlib.h>

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

static long long largest = -1;    /* -1: no limit */
static long long heapLimit = -1;  /* -1: no limit */
/* Blocks from calls not counted here (memalign) may be freed here: the
   count may fall below zero, which only makes the limit looser. */
static long long inUse = 0;

__attribute__((constructor)) static void readLimits(void) {
  const char* text = getenv("PLACEGEN_SHIM_LARGEST");
  if (text != NULL) largest = strtoll(text, NULL, 10);
  text = getenv("PLACEGEN_SHIM_HEAP");
  if (text != NULL) heapLimit = strtoll(text, NULL, 10);
}

static int refused(size_t size) {
  const long long wanted = (long long)size;
  if ((largest >= 0 && wanted > largest) || (heapLimit >= 0 && inUse + wanted > heapLimit)) {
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
