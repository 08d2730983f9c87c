// Every finite single through formatNumberText, compared with a slow exact
// reference that carries out the rule digit by digit on fixed-size big
// integers. Optional arguments: the first and last bit pattern to check, in
// hexadecimal (default: all 2^32). Prints "N checked, M mismatches" and
// exits with 1 on any mismatch.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "console/number_text.h"

namespace {

// ---------------------------------------------------------------------------
// Unsigned 384-bit integers in 32-bit limbs, little-endian. The largest
// quantity formed is below 2^300.

constexpr int kLimbs = 12;

struct Wide {
  std::array<std::uint32_t, kLimbs> limb{};
};

Wide wideOf(std::uint64_t value) {
  Wide x;
  x.limb[0] = static_cast<std::uint32_t>(value);
  x.limb[1] = static_cast<std::uint32_t>(value >> 32);
  return x;
}

void multiply(Wide& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : x.limb) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) std::abort();
}

// Returns the remainder.
std::uint32_t divide(Wide& x, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = kLimbs - 1; i >= 0; --i) {
    const std::uint64_t current = (remainder << 32) | x.limb[i];
    x.limb[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  return static_cast<std::uint32_t>(remainder);
}

constexpr std::uint32_t kBillion = 1'000'000'000;

std::uint32_t smallPowerOfTen(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

void multiplyByPowerOfTen(Wide& x, int exponent) {
  for (; exponent >= 9; exponent -= 9) multiply(x, kBillion);
  multiply(x, smallPowerOfTen(exponent));
}

// Floor division, one chunk after another.
void divideByPowerOfTen(Wide& x, int exponent) {
  for (; exponent >= 9; exponent -= 9) divide(x, kBillion);
  divide(x, smallPowerOfTen(exponent));
}

int bitWidth(const Wide& x) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (x.limb[i] != 0) return 32 * i + static_cast<int>(std::bit_width(x.limb[i]));
  }
  return 0;
}

void shiftLeft(Wide& x, int bits) {
  if (bitWidth(x) + bits > 32 * kLimbs) std::abort();
  Wide shifted;
  const int whole = bits / 32;
  const int part = bits % 32;
  for (int i = whole; i < kLimbs; ++i) {
    std::uint64_t value = std::uint64_t{x.limb[i - whole]} << part;
    if (part != 0 && i - whole > 0) value |= x.limb[i - whole - 1] >> (32 - part);
    shifted.limb[i] = static_cast<std::uint32_t>(value);
  }
  x = shifted;
}

void shiftRight(Wide& x, int bits) {
  Wide shifted;
  const int whole = bits / 32;
  const int part = bits % 32;
  for (int i = 0; i + whole < kLimbs; ++i) {
    std::uint64_t value = x.limb[i + whole] >> part;
    if (part != 0 && i + whole + 1 < kLimbs)
      value |= std::uint64_t{x.limb[i + whole + 1]} << (32 - part);
    shifted.limb[i] = static_cast<std::uint32_t>(value);
  }
  x = shifted;
}

void add(Wide& x, const Wide& y) {
  std::uint64_t carry = 0;
  for (int i = 0; i < kLimbs; ++i) {
    const std::uint64_t sum = std::uint64_t{x.limb[i]} + y.limb[i] + carry;
    x.limb[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) std::abort();
}

bool less(const Wide& x, const Wide& y) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (x.limb[i] != y.limb[i]) return x.limb[i] < y.limb[i];
  }
  return false;
}

std::uint64_t low64(const Wide& x) {
  for (int i = 2; i < kLimbs; ++i) {
    if (x.limb[i] != 0) std::abort();
  }
  return (std::uint64_t{x.limb[1]} << 32) | x.limb[0];
}

// ---------------------------------------------------------------------------
// The reference.

struct Magnitude {
  std::uint32_t m;  // |v| = m x 2^e
  int e;
};

Magnitude magnitudeOf(std::uint32_t bits) {
  const std::uint32_t biased = (bits >> 23) & 0xff;
  const std::uint32_t fraction = bits & 0x7f'ffff;
  if (biased == 0) return {fraction, -149};
  return {fraction | 0x80'0000, static_cast<int>(biased) - 150};
}

// m x 2^e >= 10^j, compared as whole numbers.
bool atLeastPowerOfTen(Magnitude value, int j) {
  Wide left = wideOf(value.m);
  Wide right = wideOf(1);
  multiplyByPowerOfTen(j < 0 ? left : right, std::abs(j));
  shiftLeft(value.e < 0 ? right : left, std::abs(value.e));
  return !less(left, right);
}

constexpr int kLowestDecade = -45;
constexpr int kHighestDecade = 40;

// decadeStarts[j - kLowestDecade]: the first positive bit pattern whose value
// is at least 10^j, found by bisection.
std::vector<std::uint32_t> decadeStarts() {
  std::vector<std::uint32_t> starts;
  for (int j = kLowestDecade; j <= kHighestDecade; ++j) {
    std::uint32_t low = 0;
    std::uint32_t high = 0x7f80'0000;  // past the last finite pattern
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      if (atLeastPowerOfTen(magnitudeOf(middle), j)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    starts.push_back(low);
  }
  return starts;
}

// Decade k: 10^(k-1) <= |v| < 10^k, the number of powers of ten at or below |v|.
int decadeOf(const std::vector<std::uint32_t>& starts, std::uint32_t magnitudeBits) {
  const auto above = std::upper_bound(starts.begin(), starts.end(), magnitudeBits);
  return kLowestDecade + static_cast<int>(above - starts.begin());
}

// The first sixteen digits of |v| + 922 x 2^-64 x 10^k, cut:
// floor(m x 2^e x 10^(16-k) + 922 x 10^16 x 2^-64).
std::uint64_t sixteenDigits(Magnitude value, int k) {
  Wide sum = wideOf(value.m);
  Wide nudge = wideOf(922);
  if (k <= 16) {
    multiplyByPowerOfTen(sum, 16 - k);
    multiplyByPowerOfTen(nudge, 16);
    if (value.e + 64 >= 0) {
      shiftLeft(sum, value.e + 64);
    } else {
      shiftLeft(nudge, -value.e - 64);
    }
    add(sum, nudge);
    shiftRight(sum, std::max(64, -value.e));
  } else {
    // |v| >= 10^16, so e > 0: floor((m x 2^(e+64) + 922 x 10^k) / 2^64 / 10^(k-16)).
    shiftLeft(sum, value.e + 64);
    multiplyByPowerOfTen(nudge, k);
    add(sum, nudge);
    shiftRight(sum, 64);
    divideByPowerOfTen(sum, k - 16);
  }
  return low64(sum);
}

std::size_t referenceText(const std::vector<std::uint32_t>& starts, std::uint32_t bits, char* out) {
  const std::uint32_t magnitudeBits = bits & 0x7fff'ffff;
  if (magnitudeBits == 0) {
    std::memcpy(out, " 0", 2);
    return 2;
  }
  std::size_t length = 0;
  out[length++] = (bits >> 31) != 0 ? '-' : ' ';

  int k = decadeOf(starts, magnitudeBits);
  const std::uint64_t sum = sixteenDigits(magnitudeOf(magnitudeBits), k);
  char digits[17];
  int n = 16;
  if (sum >= 10'000'000'000'000'000ULL) {  // the sum reached 10^k
    n = 1;
    digits[0] = '1';
    ++k;
  } else {
    std::uint64_t rest = sum;
    for (int i = 15; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
  }
  while (digits[n - 1] == '0') --n;

  // Seven digits, the eighth rounding half up, the carry running left.
  if (n > 7) {
    const bool up = digits[7] >= '5';
    n = 7;
    if (up) {
      int i = 6;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i < 0) {
        digits[0] = '1';
        n = 1;
        ++k;
      } else {
        ++digits[i];
      }
    }
  }
  while (digits[n - 1] == '0') --n;

  if (k <= 7 && k - n >= -7) {
    if (k <= 0) {
      out[length++] = '.';
      for (int i = 0; i < -k; ++i) out[length++] = '0';
      for (int i = 0; i < n; ++i) out[length++] = digits[i];
    } else {
      for (int i = 0; i < std::max(n, k); ++i) {
        if (i == k) out[length++] = '.';
        out[length++] = i < n ? digits[i] : '0';
      }
    }
    return length;
  }
  out[length++] = digits[0];
  if (n > 1) {
    out[length++] = '.';
    for (int i = 1; i < n; ++i) out[length++] = digits[i];
  }
  const int exponent = k - 1;
  const int exponentMagnitude = std::abs(exponent);
  out[length++] = 'E';
  out[length++] = exponent < 0 ? '-' : '+';
  if (exponentMagnitude >= 100) out[length++] = static_cast<char>('0' + exponentMagnitude / 100);
  out[length++] = static_cast<char>('0' + exponentMagnitude / 10 % 10);
  out[length++] = static_cast<char>('0' + exponentMagnitude % 10);
  return length;
}

// ---------------------------------------------------------------------------

struct Tally {
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> mismatches{0};
  std::mutex reportLock;
};

void checkRange(const std::vector<std::uint32_t>& starts, std::uint64_t first, std::uint64_t last,
                Tally& tally) {
  std::uint64_t checked = 0;
  std::uint64_t mismatches = 0;
  for (std::uint64_t pattern = first; pattern <= last; ++pattern) {
    const auto bits = static_cast<std::uint32_t>(pattern);
    if ((bits & 0x7f80'0000) == 0x7f80'0000) continue;  // infinity or NaN
    char expected[32];
    char actual[32];
    const std::size_t expectedLength = referenceText(starts, bits, expected);
    const std::size_t actualLength = placegen::formatNumberText(std::bit_cast<float>(bits), actual);
    ++checked;
    if (actualLength != expectedLength || std::memcmp(actual, expected, expectedLength) != 0) {
      if (++mismatches <= 10) {
        const std::lock_guard<std::mutex> lock(tally.reportLock);
        std::printf("0x%08x: \"%.*s\", expected \"%.*s\"\n", bits, static_cast<int>(actualLength),
                    actual, static_cast<int>(expectedLength), expected);
      }
    }
  }
  tally.checked += checked;
  tally.mismatches += mismatches;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 16) : 0;
  const std::uint64_t last = argc > 2 ? std::strtoull(argv[2], nullptr, 16) : 0xffff'ffff;
  const auto startTime = std::chrono::steady_clock::now();
  const std::vector<std::uint32_t> starts = decadeStarts();

  // Chunks of 2^20 patterns handed out to one thread per core.
  constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
  std::atomic<std::uint64_t> nextChunk{first};
  Tally tally;
  const unsigned threadCount = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < threadCount; ++i) {
    threads.emplace_back([&] {
      for (;;) {
        const std::uint64_t chunkFirst = nextChunk.fetch_add(kChunk);
        if (chunkFirst > last) return;
        checkRange(starts, chunkFirst, std::min(last, chunkFirst + kChunk - 1), tally);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  std::printf("%llu checked, %llu mismatches (%.1f s, %u threads)\n",
              static_cast<unsigned long long>(tally.checked.load()),
              static_cast<unsigned long long>(tally.mismatches.load()), seconds, threadCount);
  return tally.mismatches.load() == 0 ? 0 : 1;
}
