// Turns the bytes a terminal sends into key codes for the answer line. Pure:
// the platform feeds it bytes as they arrive and tells it when a short wait
// for the next byte ran out, which is how a lone Esc is told from the start
// of a sequence.
//
// The platform's loop:
//   while (!takeKey(decoder, key)) {
//     wait for input, at most kEscapeTimeoutMs while isPending(decoder);
//     on timeout expireTimeout(decoder), else read at most kKeyReadMax bytes
//     and feedByte each of them;
//   }
#pragma once

#include <cstddef>
#include <cstdint>

#include "values/key_codes.h"
#include "values/utf8.h"

namespace placegen {

// How long a pending sequence waits for its next byte, in milliseconds.
inline constexpr int kEscapeTimeoutMs = 50;

// The most bytes to feed while no key is waiting: the key queue holds the keys
// of that many bytes (each byte finishes at most one key, and a pending Esc
// pair fed earlier adds up to two).
inline constexpr std::size_t kKeyReadMax = 256;
inline constexpr std::size_t kKeyQueueMax = kKeyReadMax + 2;

// Parameter and intermediate bytes kept of one sequence; a longer one is
// swallowed up to its final byte.
inline constexpr std::size_t kSequenceBodyMax = 32;

// The longest reply to the start's questions that is still read as one:
// xterm's attributes come to 32 bytes, others' to more.
inline constexpr std::size_t kReplyMax = 512;

struct KeyDecoder {
  enum class State : std::uint8_t {
    Ground,              // between keys
    Escape,              // after ESC (or ESC ESC, see altPrefix)
    Sequence,            // after ESC [ or ESC O, reading the body
    LinuxFunctionKey,    // after ESC [ [: one more byte names the key
    Swallowing,          // a malformed or overlong sequence, discarded up to its final byte
    Utf8,                // inside a UTF-8 character (only with utf8Input)
    DeviceString,        // after ESC P while replies are awaited, up to ST (ESC backslash)
    DeviceStringEscape,  // an ESC inside that string
  };
  State state = State::Ground;
  bool altPrefix = false;        // while pending: an Esc came before this one, the key has Alt
  unsigned char introducer = 0;  // '[' for CSI, 'O' for SS3
  std::uint8_t bodyLength = 0;
  unsigned char body[kSequenceBodyMax] = {};
  // Of a sequence or string longer than the body holds: the bytes read, and
  // whether it is CSI ? (a reply, the attributes' if its final is c).
  std::uint16_t longLength = 0;
  bool longReply = false;
  // The device control string began with the 8-bit DCS (0x90), not ESC P;
  // an UTF-8 C2 came inside it (the first byte of an 8-bit ST in UTF-8).
  bool stringByC1 = false;
  bool stringC2 = false;

  KeyCode keys[kKeyQueueMax] = {};  // finished keys, a ring from firstKey
  std::size_t firstKey = 0;
  std::size_t keyCount = 0;

  // TERM names st, whose editing keys send ANSI editing functions: Ins
  // CSI 4 h, Del CSI P (not F1), Ctrl+End CSI J, and so on.
  bool stKeys = false;
  // TERM names alacritty, which sends 10 for keypad Enter in every keypad
  // mode, as for Ctrl+J: there 10 is Enter.
  bool lineFeedIsKeypadEnter = false;
  // The terminal sends UTF-8: a character stands for the code page 437 byte
  // that shows as it (é is 0x82), one with no such byte is refused.
  bool utf8Input = false;
  // A dumb terminal's front end ends a line in 10: that too is Enter, but
  // not the 10 of a 13 10 pair, which ends one line.
  bool lineFeedIsEnter = false;
  bool afterCarriageReturn = false;
  // Bytes still to come that were typed while the terminal was cooked, before
  // the keyboard went raw: the terminal turned their Enter into 10 (ICRNL),
  // so a 10 among them is Enter.
  std::size_t cookedBytes = 0;
  Utf8Reader utf8;  // the character being typed
  // Set by the caller after it asks the terminal for its cursor shape
  // (DECRQSS) and then its attributes (DA1): ESC P then starts a device
  // control string, the shape's reply, read up to its ESC \ and never typed,
  // however late and in however many pieces it comes. The attributes' reply
  // (CSI ? ... c), which comes last, clears it.
  bool repliesAwaited = false;
  // The DECSCUSR number (ESC [ n SP q) of the shape the terminal reported,
  // -1 while none; the caller takes it and puts -1 back.
  int reportedCursorShape = -1;
};

// One byte as it arrived.
void feedByte(KeyDecoder& decoder, unsigned char byte);

// No byte came within kEscapeTimeoutMs while a sequence was pending.
void expireTimeout(KeyDecoder& decoder);

// Inside a possible sequence: the caller waits at most kEscapeTimeoutMs for more.
bool isPending(const KeyDecoder& decoder);

// Pops the next finished key; false if none is waiting.
bool takeKey(KeyDecoder& decoder, KeyCode& key);

}  // namespace placegen
