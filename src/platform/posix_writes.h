// Writes on a POSIX system that a signal can cut short: to standard output,
// to the terminal and to the list file.
#pragma once

#include <cstddef>

namespace placegen::posix {

// Writes the bytes across interrupted and short writes and returns how many
// were stored; error is 0, or the errno of the write that failed. A stream
// whose file is non-blocking (O_NONBLOCK, set by whoever shares it) is
// waited on while it is full, as a blocking write would wait. Once a
// termination or a break is asked, a stream that takes no byte within a
// short grace (a reader that stopped reading) is given up with EINTR, so
// that the run can still end; later writes to it never wait for it.
std::size_t writeBytes(int fd, const char* bytes, std::size_t count, int& error);

}  // namespace placegen::posix
