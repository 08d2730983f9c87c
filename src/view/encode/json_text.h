// view/encode: text and bytes in the spelling of the formats placegen-view
// writes (JSON text, SVG text, base64, PNG images). It uses values only;
// every other folder of the view may use it.
//
// Text and numbers as they go into a JSON file (a glTF scene), which is
// UTF-8: every string escaped, every number in JSON's own form.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace placegen::view {

// A type name as a JSON string, shown as placegen shows it (code page 437
// glyphs for every byte that is not printable ASCII), as in the picture.
void appendJsonTypeName(std::string& json, std::string_view name);

// A type name as a JSON string that keeps every byte: bytes below 0x80 as
// those characters (control bytes escaped), the others as their code page
// 437 characters, so that the string encoded in code page 437 gives the
// name's bytes back.
void appendJsonExactName(std::string& json, std::string_view name);

// Text such as a file name as a JSON string: well-formed UTF-8 stays as it
// is, and any other byte, or a control character, is shown as its code page
// 437 glyph.
void appendJsonText(std::string& json, std::string_view text);

// A number of the list file, from its own decimal text ("103.4", "-.5",
// "1.234568E+07"), as the JSON number of the same value ("0.5", "-0.5",
// "1.234568E+07"), digit for digit, never rounded through a binary value.
// A text of any other form is written as value.
void appendJsonDecimal(std::string& json, std::string_view fileText, double value);

// The shortest JSON number that reads back as this single ("0.8660254");
// minus zero is written as 0.
void appendJsonSingle(std::string& json, float value);

// A single's exact value as a JSON number, so that a reader that keeps
// doubles compares it equal to the single ("0.30000001192092896").
void appendJsonExactSingle(std::string& json, float value);

// Singles as a JSON list ("[0,0.5,1]"): each the shortest text that reads
// back as it, or each its exact value.
void appendJsonSingles(std::string& json, std::span<const float> values);
void appendJsonExactSingles(std::string& json, std::span<const float> values);

// A count or an index as a JSON number ("32767").
void appendJsonCount(std::string& json, std::size_t value);

}  // namespace placegen::view
