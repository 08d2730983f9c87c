// Where the single range ends, for the answers read and the sums stored.
#pragma once

namespace placegen {

// The first magnitude that rounds to an infinity when stored as a single:
// halfway between the largest finite single and 2^128, where the tie goes to
// the even 2^128. From here up a value is an overflow.
inline constexpr double kSingleOverflowThreshold = 0x1.ffffffp127;

}  // namespace placegen
