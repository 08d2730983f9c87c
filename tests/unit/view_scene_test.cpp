#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "view/encode/base64.h"
#include "view/encode/json_text.h"
#include "view/output_formats.h"
#include "view/scene/scene_rotation.h"
#include "view/view_command.h"

namespace placegen::view {
namespace {

using namespace std::literals;

TEST(ViewSceneText, Base64OfRfc4648) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\x00\x80"sv, "//4AgA=="},
  };
  for (const auto& [bytes, expected] : cases) {
    std::string text = "data:";
    appendBase64(text, bytes);
    EXPECT_EQ(text, "data:" + std::string(expected));
  }
}

std::string decimal(std::string_view fileText, double value = 0) {
  std::string json;
  appendJsonDecimal(json, fileText, value);
  return json;
}

TEST(ViewSceneText, FileDecimalsAsJsonNumbersDigitForDigit) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"103.4", "103.4"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {".0000001", "0.0000001"},
      {"1.234568E+07", "1.234568E+07"},
      {"-1.234568E+07", "-1.234568E+07"},
      {"3.402823E+38", "3.402823E+38"},
      {"0", "0"},
      {"-0", "-0"},
      {"007.50", "7.50"},
      {"5.", "5"},
      {"1e-5", "1E-5"},
  };
  for (const auto& [fileText, json] : cases) EXPECT_EQ(decimal(fileText), json) << fileText;
  // A text of another form is written as its value.
  EXPECT_EQ(decimal("1E", 1), "1");
  EXPECT_EQ(decimal(".", 0), "0");
  EXPECT_EQ(decimal("0x10", 16), "16");
}

TEST(ViewSceneText, NamesAsJsonStrings) {
  std::string json;
  appendJsonTypeName(json, "q\"u\\o\x01\x82\x7f\0"sv);
  EXPECT_EQ(json, R"("q\"u\\o☺é⌂ ")");
  json.clear();
  // Exact: the name's bytes come back from the string encoded in code page
  // 437, control bytes and all.
  appendJsonExactName(json, "q\"u\\o\x01\x82\x7f\0\x1f"sv);
  EXPECT_EQ(json, "\"q\\\"u\\\\o\\u0001é\x7f\\u0000\\u001f\"");
  json.clear();
  appendJsonText(json, "données\n\xff.txt");
  EXPECT_EQ(json, "\"données◙\u00a0.txt\"");
}

TEST(ViewSceneText, SinglesShortestOrExact) {
  std::string json;
  appendJsonSingle(json, 0.8f);
  json += ' ';
  appendJsonSingle(json, -0.0f);
  json += ' ';
  appendJsonExactSingle(json, 0.3f);
  EXPECT_EQ(json, "0.8 0 0.30000001192092896");
}

// Where a unit quaternion (x, y, z, w) takes +X: the first column of its
// rotation matrix.
std::array<double, 3> pointedX(const Quaternion& q) {
  return {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.z * q.w),
          2 * (q.x * q.z - q.y * q.w)};
}

TEST(ViewSceneRotation, FirstAngleTurnsXTowardZSecondTiltsItTowardY) {
  // The manual page's worked example: 30 and 60 degrees.
  const Quaternion example = headingPitchRotation(30, 60);
  EXPECT_NEAR(example.x, -0.1294095, 1e-7);
  EXPECT_NEAR(example.y, -0.2241439, 1e-7);
  EXPECT_NEAR(example.z, 0.4829629, 1e-7);
  EXPECT_NEAR(example.w, 0.8365163, 1e-7);
  const std::array<std::array<double, 5>, 6> cases = {{
      // first, second angle; where +X ends
      {90, 0, 0, 0, 1},
      {0, 90, 0, 1, 0},
      {30, 60, 0.4330127, 0.8660254, 0.25},
      {180, 0, -1, 0, 0},
      {-90, -45, 0, -0.7071068, -0.7071068},
      // A large angle turns as far as its remainder of a full turn.
      {1e7, 0, std::cos(280 * std::numbers::pi / 180), 0, std::sin(280 * std::numbers::pi / 180)},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1]);
    const Quaternion q = headingPitchRotation(c[0], c[1]);
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-12);
    const std::array<double, 3> d = pointedX(q);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c[2 + i], 1e-7);
  }
  // Every pair: d = (cos p cos h, sin p, cos p sin h).
  for (double h = -360; h <= 360; h += 22.5) {
    for (double p = -180; p <= 180; p += 15) {
      const double hr = h * std::numbers::pi / 180;
      const double pr = p * std::numbers::pi / 180;
      const std::array<double, 3> d = pointedX(headingPitchRotation(h, p));
      EXPECT_NEAR(d[0], std::cos(pr) * std::cos(hr), 1e-12);
      EXPECT_NEAR(d[1], std::sin(pr), 1e-12);
      EXPECT_NEAR(d[2], std::cos(pr) * std::sin(hr), 1e-12);
    }
  }
}

TEST(ViewSceneFormat, ChosenByNameOrByTheOutputsExtension) {
  struct Case {
    std::vector<std::string_view> arguments;
    OutputFormat format;
    std::string_view outputPath;
  };
  const Case cases[] = {
      {{}, OutputFormat::Svg, "derelout.svg"},
      {{"-o", "s.gltf"}, OutputFormat::Gltf, "s.gltf"},
      {{"-o", "dir.glb/S.GLB"}, OutputFormat::Glb, "dir.glb/S.GLB"},
      {{"-o", "s.glb.svg"}, OutputFormat::Svg, "s.glb.svg"},
      {{"-o", "dir.glb/s"}, OutputFormat::Svg, "dir.glb/s"},
      {{"-o", "-"}, OutputFormat::Svg, "-"},
      {{"--format", "glb", "-o", "-"}, OutputFormat::Glb, "-"},
      {{"-o", "s.dat", "--format", "gltf"}, OutputFormat::Gltf, "s.dat"},
      {{"--format", "svg", "-o", "s.glb"}, OutputFormat::Svg, "s.glb"},
      {{"--format", "glb"}, OutputFormat::Glb, "derelout.glb"},
      {{"--format", "gltf", "run.txt"}, OutputFormat::Gltf, "derelout.gltf"},
  };
  for (const Case& c : cases) {
    const Outcome<ViewCommand> reading = readViewCommand(c.arguments);
    ASSERT_TRUE(reading) << reading.failure();
    EXPECT_EQ(reading->format, c.format) << c.outputPath;
    EXPECT_EQ(reading->outputPath, c.outputPath);
  }
  const std::pair<std::vector<std::string_view>, std::string_view> bad[] = {
      {{"--format"}, "--format needs svg, gltf or glb"},
      {{"--format", "GLB"}, "unknown format GLB (svg, gltf or glb)"},
      {{"--format", "obj", "-o", "s.obj"}, "unknown format obj (svg, gltf or glb)"},
      {{"--format", "glb", "--format", "glb"}, "--format is given twice"},
      {{"--format=glb"}, "unknown option --format=glb"},
  };
  for (const auto& [arguments, error] : bad) {
    const Outcome<ViewCommand> reading = readViewCommand(arguments);
    ASSERT_FALSE(reading) << error;
    EXPECT_EQ(reading.failure(), error);
  }
}

TEST(ViewSceneFormat, RootNamedAfterTheFileNotItsFolders) {
  EXPECT_EQ(fileNameOf("derelout.txt"), "derelout.txt");
  EXPECT_EQ(fileNameOf("runs/2026/list.txt"), "list.txt");
  EXPECT_EQ(fileNameOf("/list.txt"), "list.txt");
#ifdef _WIN32
  EXPECT_EQ(fileNameOf("C:\\runs\\list.txt"), "list.txt");
#endif
}

}  // namespace
}  // namespace placegen::view
