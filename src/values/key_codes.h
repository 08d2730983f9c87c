// Key codes as the answer line sees them. A key that has a character code
// (typed characters, Enter 13, Backspace 8, Left 29, Home 11 and the rest)
// arrives as that code, 0 to 255, exactly as the same byte would arrive from
// redirected standard input. The few keys without a character code get codes
// above 255.
#pragma once

namespace placegen {

using KeyCode = int;

namespace key {
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kCtrlJ = 10;
inline constexpr KeyCode kHome = 11;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEnd = 14;
inline constexpr KeyCode kBreak = 3;
inline constexpr KeyCode kWordLeft = 2;
inline constexpr KeyCode kWordRight = 6;
inline constexpr KeyCode kEraseToEnd = 5;
inline constexpr KeyCode kInsert = 18;
inline constexpr KeyCode kToggleLabels = 20;
inline constexpr KeyCode kEraseLine = 21;
inline constexpr KeyCode kEscape = 27;
inline constexpr KeyCode kRight = 28;
inline constexpr KeyCode kLeft = 29;

// Del: deletes the character under the cursor; it has no byte of its own.
inline constexpr KeyCode kDelete = 0x100;
// A key the answer line refuses with the bell (Up, Down, PgUp, PgDn,
// Ctrl+Home, Ctrl+PgUp, Ctrl+PgDn, Ctrl+PrtSc, Shift+Tab, Alt with a letter
// or digit, function keys with Shift, Ctrl or Alt).
inline constexpr KeyCode kRefused = 0x101;
// A key that does nothing at all (F1 to F12 alone, anything unnamed).
inline constexpr KeyCode kIgnored = 0x102;
// Not a key: the end of redirected input, or of the terminal.
inline constexpr KeyCode kEndOfInput = -1;
// Not a key: the wait was cut short by a request from outside (a signal);
// Platform::outsideRequest says which.
inline constexpr KeyCode kOutsideRequest = -2;
// Not a key: the window changed size, or the terminal came back to us; the
// screen is drawn again.
inline constexpr KeyCode kScreenChanged = -3;
// Not a key: the wait for input failed, and would fail again.
inline constexpr KeyCode kInputFailed = -4;
}  // namespace key

}  // namespace placegen
