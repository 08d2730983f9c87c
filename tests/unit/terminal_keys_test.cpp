#include "values/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace placegen {
namespace {

using namespace std::string_literals;
using namespace key;

// Feeds the chunks with a timeout after each one that leaves a sequence
// pending (the end of a chunk is a pause longer than kEscapeTimeoutMs), and
// returns every key that came out, in order.
std::vector<KeyCode> decode(KeyDecoder& decoder, const std::vector<std::string>& chunks) {
  std::vector<KeyCode> keys;
  KeyCode key = 0;
  for (const std::string& chunk : chunks) {
    for (const char byte : chunk) feedByte(decoder, static_cast<unsigned char>(byte));
    if (isPending(decoder)) expireTimeout(decoder);
    while (takeKey(decoder, key)) keys.push_back(key);
  }
  EXPECT_FALSE(isPending(decoder));
  return keys;
}

struct DecodeCase {
  const char* name;
  std::vector<std::string> chunks;
  std::vector<KeyCode> keys;
};

const std::string kEsc = "\x1b";

std::vector<DecodeCase> decodeCases() {
  return {
      // xterm, VTE, Windows Terminal, cursor keys in normal mode.
      {"xterm up", {"\x1b[A"}, {kRefused}},
      {"xterm down", {"\x1b[B"}, {kRefused}},
      {"xterm right", {"\x1b[C"}, {kRight}},
      {"xterm left", {"\x1b[D"}, {kLeft}},
      {"xterm home", {"\x1b[H"}, {kHome}},
      {"xterm end", {"\x1b[F"}, {kEnd}},
      {"xterm ins", {"\x1b[2~"}, {kInsert}},
      {"xterm del", {"\x1b[3~"}, {kDelete}},
      {"xterm pgup pgdn", {"\x1b[5~\x1b[6~"}, {kRefused, kRefused}},
      {"xterm f1-f4", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {kIgnored, kIgnored, kIgnored, kIgnored}},
      {"xterm f5-f12",
       {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"},
       std::vector<KeyCode>(8, kIgnored)},
      {"xterm ctrl+left", {"\x1b[1;5D"}, {kWordLeft}},
      {"xterm ctrl+right", {"\x1b[1;5C"}, {kWordRight}},
      {"xterm ctrl+end", {"\x1b[1;5F"}, {kEraseToEnd}},
      {"xterm ctrl+home", {"\x1b[1;5H"}, {kRefused}},
      {"xterm ctrl+pgup ctrl+pgdn", {"\x1b[5;5~\x1b[6;5~"}, {kRefused, kRefused}},
      {"xterm ctrl+shift+left is ctrl+left", {"\x1b[1;6D"}, {kWordLeft}},
      {"xterm shift+left is left", {"\x1b[1;2D"}, {kLeft}},
      {"xterm shift+up is up", {"\x1b[1;2A"}, {kRefused}},
      {"xterm shift+home is home", {"\x1b[1;2H"}, {kHome}},
      {"xterm alt+left means nothing", {"\x1b[1;3D"}, {kIgnored}},
      {"xterm meta+right means nothing", {"\x1b[1;9C"}, {kIgnored}},
      {"xterm ctrl+up means nothing", {"\x1b[1;5A"}, {kIgnored}},
      {"xterm ctrl+del, ctrl+ins mean nothing", {"\x1b[3;5~\x1b[2;5~"}, {kIgnored, kIgnored}},
      {"xterm shift+del is del", {"\x1b[3;2~"}, {kDelete}},
      {"xterm shift+f1, ctrl+f4, alt+f5, ctrl+f12",
       {"\x1b[1;2P\x1b[1;5S\x1b[15;3~\x1b[24;5~"},
       {kRefused, kRefused, kRefused, kRefused}},
      {"xterm shift+f3 (not a cursor position report)", {"\x1b[1;2R"}, {kRefused}},
      {"xterm shift+tab", {"\x1b[Z"}, {kRefused}},
      {"xterm modifyCursorKeys:1 ctrl+left", {"\x1b[5D"}, {kWordLeft}},

      // xterm family with DECCKM set.
      {"decckm up", {"\x1bOA"}, {kRefused}},
      {"decckm right left", {"\x1bOC\x1bOD"}, {kRight, kLeft}},
      {"decckm home end", {"\x1bOH\x1bOF"}, {kHome, kEnd}},
      {"decckm ctrl+left keeps the CSI form", {"\x1b[1;5D"}, {kWordLeft}},

      // Legacy forms: SS3 with a modifier (older VTE, xterm modifyCursorKeys:0, mlterm).
      {"vte 2008 shift+f1", {"\x1bO1;2P"}, {kRefused}},
      {"xterm modifyFunctionKeys:0 shift+f1", {"\x1bO2P"}, {kRefused}},
      {"ss3 ctrl+left", {"\x1bO5D"}, {kWordLeft}},
      {"mlterm ctrl+right", {"\x1bO1;5C"}, {kWordRight}},

      // tmux and GNU screen.
      {"tmux home end", {"\x1b[1~\x1b[4~"}, {kHome, kEnd}},
      {"tmux ctrl+end", {"\x1b[1;5F"}, {kEraseToEnd}},
      {"screen f1", {"\x1bOP"}, {kIgnored}},

      // Linux console.
      {"linux f1-f5", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}, std::vector<KeyCode>(5, kIgnored)},
      {"linux shift+f1 arrives as f11", {"\x1b[23~"}, {kIgnored}},
      {"linux shift+f3 (f13), shift+f10 (f20)", {"\x1b[25~\x1b[34~"}, {kRefused, kRefused}},
      {"linux unknown key after [[", {"\x1b[[Zq"}, {'q'}},
      {"linux alt+x", {"\x1bx"}, {kRefused}},

      // rxvt-unicode.
      {"rxvt home end", {"\x1b[7~\x1b[8~"}, {kHome, kEnd}},
      {"rxvt f1-f4", {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~"}, std::vector<KeyCode>(4, kIgnored)},
      {"rxvt ctrl+left ctrl+right", {"\x1bOd\x1bOc"}, {kWordLeft, kWordRight}},
      {"rxvt ctrl+up means nothing", {"\x1bOa"}, {kIgnored}},
      {"rxvt shift+left, shift+up", {"\x1b[d\x1b[a"}, {kLeft, kRefused}},
      {"rxvt shift+home, shift+del", {"\x1b[7$\x1b[3$"}, {kHome, kDelete}},
      {"rxvt ctrl+end, ctrl+home, ctrl+pgup",
       {"\x1b[8^\x1b[7^\x1b[5^"},
       {kEraseToEnd, kRefused, kRefused}},
      {"rxvt ctrl+f1, shift+f11, ctrl+shift+f12",
       {"\x1b[11^\x1b[23$\x1b[24@"},
       {kRefused, kRefused, kRefused}},
      {"rxvt alt+left, alt+f1", {"\x1b\x1b[D\x1b\x1b[11~"}, {kIgnored, kRefused}},

      // Application keypad.
      {"keypad enter, digits, star", {"\x1bOM\x1bOp\x1bOy\x1bOj"}, {kEnter, '0', '9', '*'}},
      {"keypad operators, point, equals",
       {"\x1bOk\x1bOl\x1bOm\x1bOn\x1bOo\x1bOX\x1bOt"},
       {'+', ',', '-', '.', '/', '=', '4'}},

      // Single bytes.
      {"backspace 127 and 8", {"\x7f\x08"}, {kBackspace, kBackspace}},
      {"ctrl+2 is 0", {"\0"s}, {0}},
      {"ctrl+c, enter, ctrl+j, tab", {"\x03\r\n\t"}, {kBreak, kEnter, kCtrlJ, kTab}},
      {"control codes pass", {"\x01\x1c\x1d\x1f"}, {1, 28, 29, 31}},
      {"utf-8 bytes pass one by one", {"\xc3\xa9z"}, {0xC3, 0xA9, 'z'}},

      // Esc, Alt and timing.
      {"lone esc", {kEsc}, {kEscape}},
      {"esc then a letter after the timeout", {kEsc, "a"}, {kEscape, 'a'}},
      {"alt+letter, alt+digit",
       {"\x1b"
        "a\x1b"
        "A\x1b"
        "5"},
       {kRefused, kRefused, kRefused}},
      {"alt+backspace, alt+enter, alt+dot mean nothing",
       {"\x1b\x7f\x1b\r\x1b."},
       {kIgnored, kIgnored, kIgnored}},
      {"esc twice", {"\x1b\x1b"}, {kEscape, kEscape}},
      {"esc three times", {"\x1b\x1b\x1b"}, {kEscape, kEscape, kEscape}},
      {"esc, then alt+x", {"\x1b\x1bx"}, {kEscape, kRefused}},
      {"alt+[ after the timeout", {"\x1b[", "A"}, {kIgnored, 'A'}},
      {"alt+O after the timeout", {"\x1bO"}, {kRefused}},
      {"esc, then alt+[", {"\x1b\x1b["}, {kEscape, kIgnored}},
      {"sequence cut short by the timeout is dropped", {"\x1b[1;", "x"}, {'x'}},
      {"esc inside a sequence starts a new one", {"\x1b[1;\x1b[D"}, {kLeft}},

      // Unknown, malformed and overlong sequences give no key.
      {"unknown number", {"\x1b[99~\x1b[200~x"}, {'x'}},
      {"unknown final", {"\x1b[1;5Xx"}, {'x'}},
      {"device attributes reply", {"\x1b[?1;2cx"}, {'x'}},
      {"private marker, colon, three numbers", {"\x1b[>1;5D\x1b[1:5D\x1b[1;2;3Dx"}, {'x'}},
      {"intermediate byte", {"\x1b[2 qx"}, {'x'}},
      {"modifier out of range", {"\x1b[1;99Dx"}, {'x'}},
      {"row-like first number on a letter key", {"\x1b[12;2Rx"}, {'x'}},
      {"control byte inside, up to the final", {"\x1b[1\r5Dx"}, {'x'}},
      {"high byte inside",
       {"\x1b[\xc3"
        "Dx"},
       {'x'}},
      {"overlong, up to the final", {"\x1b[" + std::string(40, '1') + "~x"}, {'x'}},
      {"overlong with separators", {"\x1b[" + std::string(60, ';') + "Dx"}, {'x'}},
      {"huge number", {"\x1b[" + std::string(30, '9') + "~x"}, {'x'}},
      {"key after garbage", {"\x1b[99~\x1b[D"}, {kLeft}},
  };
}

TEST(KeyDecoderTest, BytesToKeys) {
  for (const DecodeCase& c : decodeCases()) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.chunks), c.keys);
  }
}

// Byte by byte with no timeout in between: nothing comes out before the
// final byte, and the decoder waits for more the whole time.
TEST(KeyDecoderTest, SequenceSplitAcrossReads) {
  const std::string sequences[] = {"\x1b[1;5D",
                                   "\x1bOD",
                                   "\x1b[[A",
                                   "\x1b[7$",
                                   "\x1b\x1b[11~",
                                   "\x1b[24;3~",
                                   "\x1b"
                                   "a"};
  const KeyCode expected[] = {kWordLeft, kLeft, kIgnored, kHome, kRefused, kRefused, kRefused};
  for (std::size_t i = 0; i < std::size(sequences); ++i) {
    SCOPED_TRACE(sequences[i].substr(1));
    KeyDecoder decoder;
    KeyCode key = 0;
    for (std::size_t j = 0; j + 1 < sequences[i].size(); ++j) {
      feedByte(decoder, static_cast<unsigned char>(sequences[i][j]));
      EXPECT_TRUE(isPending(decoder));
      EXPECT_FALSE(takeKey(decoder, key));
    }
    feedByte(decoder, static_cast<unsigned char>(sequences[i].back()));
    EXPECT_FALSE(isPending(decoder));
    ASSERT_TRUE(takeKey(decoder, key));
    EXPECT_EQ(key, expected[i]);
    EXPECT_FALSE(takeKey(decoder, key));
  }
}

// A full read's worth of keys fits the queue, even behind a pending Esc pair,
// and comes out in order across the ring's wrap.
TEST(KeyDecoderTest, QueueHoldsAFullRead) {
  KeyDecoder decoder;
  KeyCode key = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    feedByte(decoder, 0x1B);
    feedByte(decoder, 0x1B);
    for (std::size_t i = 0; i < kKeyReadMax; ++i) {
      feedByte(decoder, static_cast<unsigned char>('0' + i % 10));
    }
    ASSERT_TRUE(takeKey(decoder, key));
    EXPECT_EQ(key, kEscape);
    ASSERT_TRUE(takeKey(decoder, key));
    EXPECT_EQ(key, kRefused);  // Alt+0
    for (std::size_t i = 1; i < kKeyReadMax; ++i) {
      ASSERT_TRUE(takeKey(decoder, key));
      EXPECT_EQ(key, static_cast<KeyCode>('0' + i % 10));
    }
    EXPECT_FALSE(takeKey(decoder, key));
  }
}

}  // namespace
}  // namespace placegen

namespace placegen {
namespace {

// A UTF-8 terminal: a typed character stands for the code page 437 byte that
// shows as it; a character with no such byte is refused, and none ever acts
// as a control key.
TEST(KeyDecoderUtf8Test, CharactersBecomeTheirCodePageBytes) {
  const struct {
    const char* name;
    bool utf8Input;
    std::vector<std::string> chunks;
    std::vector<KeyCode> keys;
  } cases[] = {
      {"e acute", true, {"\xc3\xa9"}, {0x82}},
      {"box and block", true, {"\xe2\x94\x82\xe2\x96\x88"}, {0xB3, 0xDB}},
      {"split across reads", true, {"\xe2", "\x96", "\x88"}, {0xDB}},
      {"no code page byte is refused", true, {"\xe2\x82\xac\xe6\x97\xa5"}, {kRefused, kRefused}},
      {"heart is no break key", true, {"\xe2\x99\xa5"}, {kRefused}},
      {"cut short by a letter",
       true,
       {"\xc3"
        "a"},
       {'a'}},
      {"cut short by Esc", true, {"\xc3\x1b[D"}, {kLeft}},
      {"stray continuation byte", true, {"\xa9"}, {kIgnored}},
      // E0 83 87 would be the e acute of 0x80 (U+00C7) spelled overlong.
      {"overlong form refused once", true, {"\xe0\x83\x87z"}, {kRefused, kIgnored, 'z'}},
      {"surrogate refused once", true, {"\xed\xa0\x80"}, {kRefused, kIgnored}},
      {"bytes as they are without UTF-8", false, {"\xc3\xa9"}, {0xC3, 0xA9}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    decoder.utf8Input = c.utf8Input;
    std::vector<KeyCode> keys;
    KeyCode key = 0;
    // Chunks arrive without a pause between them; a pause follows the last.
    for (const std::string& chunk : c.chunks) {
      for (const char byte : chunk) feedByte(decoder, static_cast<unsigned char>(byte));
      while (takeKey(decoder, key)) keys.push_back(key);
    }
    if (isPending(decoder)) expireTimeout(decoder);
    while (takeKey(decoder, key)) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

// A dumb terminal's front end ends its lines in 10, some in 13 10: each line
// end is one Enter. Elsewhere 10 stays Ctrl+J.
TEST(KeyDecoderTest, LineFeedIsEnterOnlyWhereAsked) {
  KeyDecoder dumb;
  dumb.lineFeedIsEnter = true;
  EXPECT_EQ(decode(dumb, {"1\n\n2\r\n3\r", "\n\r"}),
            (std::vector<KeyCode>{'1', kEnter, kEnter, '2', kEnter, kIgnored, '3', kEnter, kIgnored,
                                  kEnter}));
  KeyDecoder plain;
  EXPECT_EQ(decode(plain, {"1\n\r\n"}), (std::vector<KeyCode>{'1', kCtrlJ, kEnter, kCtrlJ}));
  // alacritty's keypad Enter is 10 in every mode, as its Ctrl+J: each 10 is
  // Enter, also right after a CR.
  KeyDecoder alacritty;
  alacritty.lineFeedIsKeypadEnter = true;
  EXPECT_EQ(decode(alacritty, {"1\n\r\n"}), (std::vector<KeyCode>{'1', kEnter, kEnter, kEnter}));
}

// st's editing keys as its key table sends them (measured: Ins, Del,
// Ctrl+End, Ctrl+Home, Home, End, Ctrl+Ins, Shift+Del, Ctrl+Del, Shift+Home,
// Shift+End, the keypad's Ins, Del and Up with NumLock off); elsewhere CSI P
// stays F1 and the others mean nothing.
TEST(KeyDecoderTest, StEditingKeysWhereTermNamesSt) {
  const std::vector<std::string> typed = {
      "\x1b[4h", "\x1b[P",  "\x1b[J", "\x1b[H",  "\x1b[H", "\x1b[4~", "\x1b[L",  "\x1b[2K",
      "\x1b[M",  "\x1b[2J", "\x1b[K", "\x1b[4h", "\x1b[P", "\x1b[A",  "\x1b[4l", "\x1b[1;2P"};
  KeyDecoder st;
  st.stKeys = true;
  EXPECT_EQ(
      decode(st, typed),
      (std::vector<KeyCode>{kInsert, kDelete, kEraseToEnd, kHome, kHome, kEnd, kIgnored, kDelete,
                            kIgnored, kHome, kEnd, kInsert, kDelete, kRefused, kInsert, kRefused}));
  KeyDecoder other;
  EXPECT_EQ(decode(other, {"\x1b[P\x1b[4h\x1b[J\x1b[L\x1b[2K"}), (std::vector<KeyCode>{kIgnored}));
}

// Bytes typed while the terminal was cooked came with Enter turned into 10:
// that 10 is Enter, and only in those bytes.
TEST(KeyDecoderTest, LineFeedIsEnterInCookedBytesOnly) {
  KeyDecoder decoder;
  decoder.cookedBytes = 6;
  EXPECT_EQ(decode(decoder, {"1\n2\n", "3\n\n\r"}),
            (std::vector<KeyCode>{'1', kEnter, '2', kEnter, '3', kEnter, kCtrlJ, kEnter}));
  EXPECT_EQ(decoder.cookedBytes, 0u);
}

// The terminal's replies to the start's questions: while they are awaited, a
// device control string is read to its end and never typed, the shape it
// reports is kept, and the attributes' reply ends the wait. Otherwise ESC P
// is Alt+P and what follows is typed, as ever.
TEST(KeyDecoderTest, TerminalRepliesOnlyWhileAwaited) {
  const struct {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<KeyCode> keys;
    int shape;
    bool stillAwaited;
  } cases[] = {
      {"xterm's shape, then the attributes",
       {"a\x1bP1$r2 q\x1b\\\x1b[?64;1;2c"
        "b"},
       {'a', 'b'},
       2,
       false},
      {"the VT510's valid flag", {"\x1bP0$r6 q\x1b\\"}, {}, 6, true},
      {"a refused question", {"\x1bP0$r\x1b\\x"}, {'x'}, -1, true},
      {"a string too long to be the reply",
       {"\x1bP1$r" + std::string(40, '2') + " q\x1b\\x"},
       {'x'},
       -1,
       true},
      {"ESC P alone is Alt+P", {"\x1bP", "x"}, {kRefused, 'x'}, -1, true},
      {"CAN cancels the string", {"\x1bP1$r2\x18x"}, {'x'}, -1, true},
      {"ESC inside starts what follows", {"\x1bP1$r2\x1b[D"}, {kLeft}, -1, true},
      // Late and in pieces, with pauses longer than the escape timeout.
      {"the shape's reply in pieces", {"\x1bP1$r", "4 q", "\x1b\\x"}, {'x'}, 4, true},
      {"the attributes in pieces", {"\x1b[?64;1", ";2", "cx"}, {'x'}, -1, false},
      {"an attributes' reply longer than a key",
       {"\x1b[?" + std::string(60, '1') + ";" + std::string(100, '2') + "cx"},
       {'x'},
       -1,
       false},
      {"one longer than any reply is not one",
       {"\x1b[?" + std::string(kReplyMax, '1') + "cx"},
       {'x'},
       -1,
       true},
      // Not a reply after all: Alt+P, then the bytes typed.
      {"ESC P then typing", {"\x1bPabc"}, {kRefused, 'a', 'b', 'c'}, -1, true},
      {"ESC P 1 then typing", {"\x1bP1", "a"}, {kRefused, '1', 'a'}, -1, true},
      {"ESC P 1 then Enter", {"\x1bP1\r"}, {kRefused, '1', kEnter}, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    decoder.repliesAwaited = true;
    EXPECT_EQ(decode(decoder, c.chunks), c.keys);
    EXPECT_EQ(decoder.reportedCursorShape, c.shape);
    EXPECT_EQ(decoder.repliesAwaited, c.stillAwaited);
  }
  KeyDecoder typing;
  const std::vector<KeyCode> keys = decode(typing, {"\x1bP1$r2 q"});
  EXPECT_EQ(keys, (std::vector<KeyCode>{kRefused, '1', '$', 'r', '2', ' ', 'q'}));
  EXPECT_EQ(typing.reportedCursorShape, -1);
}

// The 8-bit forms of the replies (DCS 0x90, ST 0x9C, CSI 0x9B): on a UTF-8
// terminal always controls, alone or UTF-8 encoded (no code page 437 glyph is
// U+0080 to U+009F), while inside a character they are its bytes; elsewhere
// controls only while the replies are awaited, and code page 437 bytes
// otherwise.
TEST(KeyDecoderTest, EightBitReplies) {
  const struct {
    const char* name;
    bool utf8;
    bool awaited;
    std::vector<std::string> chunks;
    std::vector<KeyCode> keys;
    int shape;
    bool stillAwaited;
  } cases[] = {
      {"UTF-8, bytes",
       true,
       true,
       {"\x90"
        "1$r2 q\x9c\x9b?64;1cx"},
       {'x'},
       2,
       false},
      {"UTF-8, encoded",
       true,
       true,
       {"\xc2\x90"
        "1$r3 q\xc2\x9c\xc2\x9b?64;1cx"},
       {'x'},
       3,
       false},
      {"UTF-8, in pieces",
       true,
       true,
       {"\x90"
        "1$r",
        "5 q", "\x9c", "\x9b?6", "2cx"},
       {'x'},
       5,
       false},
      {"UTF-8, not awaited",
       true,
       false,
       {"\x90"
        "1$r2 q\x9c\x9b"
        "Dx"},
       {kLeft, 'x'},
       2,
       false},
      {"UTF-8, continuation bytes of characters",
       true,
       true,
       {"\xc4\x9b\xc3\x90"},
       {kRefused, kRefused},
       -1,
       true},
      {"UTF-8, DCS then typing",
       true,
       true,
       {"\x90"
        "ab"},
       {'a', 'b'},
       -1,
       true},
      {"8-bit, awaited",
       false,
       true,
       {"\x90"
        "1$r2 q\x9c\x9b?64;1cx"},
       {'x'},
       2,
       false},
      {"8-bit, typed", false, false, {"\x90\x9b\x9c"}, {0x90, 0x9B, 0x9C}, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    decoder.utf8Input = c.utf8;
    decoder.repliesAwaited = c.awaited;
    EXPECT_EQ(decode(decoder, c.chunks), c.keys);
    EXPECT_EQ(decoder.reportedCursorShape, c.shape);
    EXPECT_EQ(decoder.repliesAwaited, c.stillAwaited);
  }
}

// A reply split across reads: nothing comes out and the decoder waits for
// more until the string's end.
TEST(KeyDecoderTest, ReplySplitAcrossReads) {
  const std::string reply = "\x1bP1$r2 q\x1b\\";
  KeyDecoder decoder;
  decoder.repliesAwaited = true;
  KeyCode key = 0;
  for (std::size_t i = 0; i + 1 < reply.size(); ++i) {
    feedByte(decoder, static_cast<unsigned char>(reply[i]));
    EXPECT_TRUE(isPending(decoder));
    EXPECT_FALSE(takeKey(decoder, key));
  }
  feedByte(decoder, static_cast<unsigned char>(reply.back()));
  EXPECT_FALSE(isPending(decoder));
  EXPECT_FALSE(takeKey(decoder, key));
  EXPECT_EQ(decoder.reportedCursorShape, 2);
}

}  // namespace
}  // namespace placegen
