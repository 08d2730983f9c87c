// Every control sequence the program sends to a terminal, listed once, each
// with its mnemonic. The screen writes them, the POSIX platform's handlers,
// cursor shapes and start-up question send some of its own, and the Windows
// console writer carries out each of the screen's sequences with the Console
// API.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace placegen::sequence {

inline constexpr char kEscape = '\x1b';
inline constexpr char kIntroducer = '[';  // ESC [ starts a sequence with numbers (CSI)
inline constexpr std::string_view kSequenceStart = "\x1b[";  // CSI

// The final bytes of the screen's sequences, as the console writer reads them.
inline constexpr char kCursorPositionFinal = 'H';  // CUP: ESC [ row ; column H, 1-based
inline constexpr char kEraseInDisplayFinal = 'J';  // ED: ESC [ 2 J blanks the window
inline constexpr char kEraseInLineFinal = 'K';     // EL: ESC [ 2 K blanks the cursor's row
inline constexpr char kScrollRegionFinal = 'r';    // DECSTBM: ESC [ top ; bottom r; ESC [ r: none
inline constexpr char kSaveCursorFinal = '7';      // DECSC: ESC 7
inline constexpr char kRestoreCursorFinal = '8';   // DECRC: ESC 8
inline constexpr char kCursorUpFinal = 'A';        // CUU: ESC [ n A, n rows up, the column kept
inline constexpr char kCursorForwardFinal = 'C';   // CUF: ESC [ n C, n columns right
inline constexpr char kCursorBackFinal = 'D';      // CUB: ESC [ n D, n columns left
inline constexpr int kWholeArea = 2;               // the parameter of ED and EL

// The screen's sequences. Setting the scrolling region homes the cursor; a
// line feed on the region's bottom row scrolls the region up.
inline constexpr std::string_view kClearAll = "\x1b[H\x1b[2J";    // CUP to the top left, ED 2
inline constexpr std::string_view kWholeScreenRegion = "\x1b[r";  // DECSTBM without margins
inline constexpr std::string_view kSaveCursor =                   // DECSC
    "\x1b"
    "7";
inline constexpr std::string_view kRestoreCursor =  // DECRC
    "\x1b"
    "8";
inline constexpr std::string_view kEraseLine = "\x1b[2K";  // EL 2
// RI: on the region's top row it scrolls the region down, a blank row on top.
inline constexpr std::string_view kReverseIndex =
    "\x1b"
    "M";

// The appenders below write into any byte holder that takes += of a byte and
// append(bytes, count): a std::string, or the console's fixed buffer.
namespace detail {
template <typename Out>
void appendNumber(Out& out, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}
}  // namespace detail

// CUP, ESC [ row ; column H: the cursor to a cell, counted from 1.
template <typename Out>
void appendCursorPosition(Out& out, int row, int column) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, row);
  out += ';';
  detail::appendNumber(out, column);
  out += kCursorPositionFinal;
}

// CUU, CUF or CUB, ESC [ n A, C or D: the cursor moved relative to where it
// stands, for a display that cannot know its row on the screen.
template <typename Out>
void appendRelativeMove(Out& out, int count, char final) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, count);
  out += final;
}

// DECSTBM, ESC [ top ; bottom r: rows top to bottom (from 1) scroll, the rest
// stay.
template <typename Out>
void appendScrollRegion(Out& out, int top, int bottom) {
  out += kEscape;
  out += kIntroducer;
  detail::appendNumber(out, top);
  out += ';';
  detail::appendNumber(out, bottom);
  out += kScrollRegionFinal;
}

// Cursor shapes: DECSCUSR, ESC [ Ps SP q, for xterm-like terminals, and the
// Linux console's own form, ESC [ ? Ps c, as it ignores DECSCUSR.
inline constexpr std::string_view kShapeUnderline = "\x1b[3 q";  // DECSCUSR 3, an underline
inline constexpr std::string_view kShapeBlock = "\x1b[1 q";      // DECSCUSR 1, a block
inline constexpr std::string_view kShapeDefault = "\x1b[0 q";    // DECSCUSR 0 (see below)
inline constexpr std::string_view kLinuxUnderline = "\x1b[?2c";
inline constexpr std::string_view kLinuxHalfBlock = "\x1b[?4c";
inline constexpr std::string_view kLinuxDefault = "\x1b[?0c";
// DECSCUSR 0 is the user's own shape in VTE, tmux and Windows Terminal, but a
// blinking block in xterm and rxvt-unicode; the shape a terminal reports at
// start (below) is given back as kSequenceStart, the number it named and
// kShapeEnd.
inline constexpr std::string_view kShapeEnd = " q";

// The question at start: DECRQSS for DECSCUSR, ESC P $ q SP q ESC \, which
// xterm answers with DECRPSS, ESC P 1 $ r Ps SP q ESC \ (the VT510 sends 0
// for that 1), then DA1, ESC [ c, which every VT terminal answers, after the
// first, with ESC [ ? ... c: its answer ends the wait for both.
inline constexpr std::string_view kAskCursorShape =
    "\x1bP$q q\x1b\\"
    "\x1b[c";

// The keypad: DECKPAM, ESC =, makes Enter and the keypad's keys send SS3
// forms; DECKPNM, ESC >, puts the numeric keypad back.
inline constexpr std::string_view kKeypadApplication = "\x1b=";  // DECKPAM
inline constexpr std::string_view kKeypadNumeric = "\x1b>";      // DECKPNM
// SGR 0: default text attributes, whatever the program before us left.
inline constexpr std::string_view kDefaultAttributes = "\x1b[0m";

// What a stop or a crash handler sends to give the terminal back, in one
// write: the cursor shape found at start, DECKPNM if the run set DECKPAM,
// SGR 0, DECSC, the label line's row blanked if one is shown (CUP to its
// first column: kSequenceStart, the row, kToFirstColumn; then EL 2), then
// this tail: the whole screen scrolling again (DECSTBM), the cursor back where
// it was (DECRC) and a fresh line for the shell.
inline constexpr std::string_view kToFirstColumn = ";1H";
inline constexpr std::string_view kHandBackTail =
    "\x1b[r\x1b"
    "8\r\n";
static_assert(kToFirstColumn.back() == kCursorPositionFinal);
static_assert(kHandBackTail.substr(0, kWholeScreenRegion.size()) == kWholeScreenRegion);
static_assert(kHandBackTail.substr(kWholeScreenRegion.size(), kRestoreCursor.size()) ==
              kRestoreCursor);

// The final bytes above are those of the listed sequences.
static_assert(kClearAll[2] == kCursorPositionFinal && kClearAll.back() == kEraseInDisplayFinal);
static_assert(kEraseLine.back() == kEraseInLineFinal);
static_assert(kWholeScreenRegion.back() == kScrollRegionFinal);
static_assert(kSaveCursor.back() == kSaveCursorFinal);
static_assert(kRestoreCursor.back() == kRestoreCursorFinal);

}  // namespace placegen::sequence
