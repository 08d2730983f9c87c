// Every control sequence the program sends to a terminal, listed once. The
// screen writes them, the POSIX platform's crash handler and cursor shapes
// send some of its own, and the Windows console writer carries out each of
// the screen's sequences with the Console API.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace placegen::sequence {

inline constexpr char kEscape = '\x1b';
inline constexpr char kIntroducer = '[';  // ESC [ starts a sequence with numbers (CSI)

// The final bytes of the screen's sequences, as the console writer reads them.
inline constexpr char kCursorPositionFinal = 'H';  // ESC [ row ; column H, 1-based
inline constexpr char kEraseInDisplayFinal = 'J';  // ESC [ 2 J: blank the window
inline constexpr char kEraseInLineFinal = 'K';     // ESC [ 2 K: blank the cursor's row
inline constexpr char kScrollRegionFinal = 'r';    // ESC [ top ; bottom r; ESC [ r: none
inline constexpr char kSaveCursorFinal = '7';      // ESC 7
inline constexpr char kRestoreCursorFinal = '8';   // ESC 8
inline constexpr char kCursorUpFinal = 'A';        // ESC [ n A: n rows up, the column kept
inline constexpr char kCursorForwardFinal = 'C';   // ESC [ n C: n columns right
inline constexpr char kCursorBackFinal = 'D';      // ESC [ n D: n columns left
inline constexpr int kWholeArea = 2;               // the parameter of J and K

// The screen's sequences. Setting the scrolling region homes the cursor; a
// line feed on the region's bottom row scrolls the region up.
inline constexpr std::string_view kClearAll = "\x1b[H\x1b[2J";
inline constexpr std::string_view kWholeScreenRegion = "\x1b[r";
inline constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";
inline constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";
inline constexpr std::string_view kEraseLine = "\x1b[2K";

namespace detail {
inline void appendNumber(std::string& out, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}
}  // namespace detail

// ESC [ row ; column H: the cursor to a cell, counted from 1.
inline void appendCursorPosition(std::string& out, int row, int column) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, row);
  out += ';';
  detail::appendNumber(out, column);
  out += kCursorPositionFinal;
}

// ESC [ n A, C or D: the cursor moved relative to where it stands, for a
// display that cannot know its row on the screen.
inline void appendRelativeMove(std::string& out, int count, char final) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, count);
  out += final;
}

// ESC [ top ; bottom r: rows top to bottom (from 1) scroll, the rest stay.
inline void appendScrollRegion(std::string& out, int top, int bottom) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, top);
  out += ';';
  detail::appendNumber(out, bottom);
  out += kScrollRegionFinal;
}

// Cursor shapes: DECSCUSR for xterm-like terminals, and the Linux console's
// own form, as it ignores DECSCUSR.
inline constexpr std::string_view kShapeUnderline = "\x1b[3 q";
inline constexpr std::string_view kShapeBlock = "\x1b[1 q";
inline constexpr std::string_view kShapeDefault = "\x1b[0 q";
inline constexpr std::string_view kLinuxUnderline = "\x1b[?2c";
inline constexpr std::string_view kLinuxHalfBlock = "\x1b[?4c";
inline constexpr std::string_view kLinuxDefault = "\x1b[?0c";

// The keypad: DECKPAM makes Enter and the keypad's keys send SS3 forms that
// tell them from the main keys (tmux sends byte 10 for keypad Enter
// otherwise); DECKPNM puts the numeric keypad back.
inline constexpr std::string_view kKeypadApplication = "\x1b=";
inline constexpr std::string_view kKeypadNumeric = "\x1b>";
// SGR 0: default text attributes, whatever the program before us left.
inline constexpr std::string_view kDefaultAttributes = "\x1b[0m";

// What a crash handler sends to give the terminal back in one write: the
// default cursor shape, the numeric keypad, default attributes, the whole
// screen scrolling again with the cursor left where it was, and a fresh line
// for the shell.
inline constexpr char kCrashRestore[] =
    "\x1b[0 q\x1b>\x1b[0m\x1b"
    "7\x1b[r\x1b"
    "8\r\n";

// It is those parts, in that order.
namespace detail {
constexpr bool isCrashRestore(std::string_view text) {
  const std::string_view parts[] = {kShapeDefault, kKeypadNumeric,     kDefaultAttributes,
                                    kSaveCursor,   kWholeScreenRegion, kRestoreCursor,
                                    "\r\n"};
  for (const std::string_view part : parts) {
    if (text.substr(0, part.size()) != part) return false;
    text.remove_prefix(part.size());
  }
  return text.empty();
}
}  // namespace detail
static_assert(detail::isCrashRestore(kCrashRestore));

// The final bytes above are those of the listed sequences.
static_assert(kClearAll[2] == kCursorPositionFinal && kClearAll.back() == kEraseInDisplayFinal);
static_assert(kEraseLine.back() == kEraseInLineFinal);
static_assert(kWholeScreenRegion.back() == kScrollRegionFinal);
static_assert(kSaveCursor.back() == kSaveCursorFinal);
static_assert(kRestoreCursor.back() == kRestoreCursorFinal);

}  // namespace placegen::sequence
