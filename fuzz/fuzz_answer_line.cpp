// Terminal bytes through the key decoder into the answer line editor.
//
// The input is the byte stream a terminal sends, with one reserved byte
// (kControl) that lets the input act as the clock too:
//   kControl 0        the wait for the next byte of a sequence ran out
//   kControl other    kControl itself as a byte (the other byte follows)
//
// What must hold after every key:
//   - the decoder gives only character codes 0-255, Del, refused and ignored;
//   - the line holds at most 255 bytes and the cursor stands within 0..size;
//   - a key answered with the bell leaves the line and the cursor as they were;
//   - Enter and the break key leave the text as it was, and the break key puts
//     the cursor at its end;
//   - when the text changed, the first changed position reported lies at or
//     before the first byte that differs (else the screen would show the old
//     text).
// Enter and the break key end the answer; the next bytes start a new one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/answer_line.h"
#include "values/terminal_keys.h"

namespace {

using placegen::AnswerLine;
using placegen::KeyCode;
using placegen::KeyDecoder;
using placegen::KeyEffect;
using placegen::KeyOutcome;

constexpr std::uint8_t kControl = 0xFF;
constexpr std::uint8_t kTimeout = 0;

void require(bool condition) {
  if (!condition) std::abort();
}

bool isDecodedKey(KeyCode key) {
  return (key >= 0 && key <= 255) || key == placegen::key::kDelete ||
         key == placegen::key::kRefused || key == placegen::key::kIgnored;
}

void applyChecked(AnswerLine& line, KeyCode key) {
  require(isDecodedKey(key));
  const AnswerLine before = line;
  const KeyEffect effect = placegen::applyKey(line, key);
  require(line.text.size() <= placegen::kAnswerLineMax);
  require(line.cursor <= line.text.size());
  if (effect.bell) {
    require(effect.outcome == KeyOutcome::Editing);
    require(line.text == before.text && line.cursor == before.cursor);
  }
  if (effect.outcome != KeyOutcome::Editing) require(line.text == before.text);
  if (effect.outcome == KeyOutcome::Break) require(line.cursor == line.text.size());
  if (line.text != before.text) {
    // Everything before the reported position is as it was.
    const std::size_t first = effect.firstChanged;
    require(first != std::string::npos);
    require(first <= before.text.size() && first <= line.text.size());
    require(before.text.compare(0, first, line.text, 0, first) == 0);
  }
  if (effect.outcome != KeyOutcome::Editing) line = AnswerLine{};
}

void takeKeys(KeyDecoder& decoder, AnswerLine& line) {
  KeyCode key = 0;
  while (placegen::takeKey(decoder, key)) applyChecked(line, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The decoder's queue of keys is large; keep it off the stack's hot path.
  static KeyDecoder decoder;
  decoder = KeyDecoder{};
  AnswerLine line;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == kControl && i + 1 < size && data[i + 1] == kTimeout) {
      ++i;
      if (placegen::isPending(decoder)) placegen::expireTimeout(decoder);
    } else {
      placegen::feedByte(decoder, byte);
    }
    takeKeys(decoder, line);
  }
  // The input ended: a sequence still pending times out.
  if (placegen::isPending(decoder)) placegen::expireTimeout(decoder);
  takeKeys(decoder, line);
  require(!placegen::isPending(decoder));
  return 0;
}
