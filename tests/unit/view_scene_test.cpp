#include <gtest/gtest.h>

#include <algorithm>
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

TEST(ViewSceneRotation, MultiplesOfNinetyDegreesAreExact) {
  // Half of a multiple of 90 degrees has a sine and cosine of 0, 1 or the
  // root of 1/2; the rotation's components are then 0, 1/2, the root of 1/2
  // or 1, as singles, and a zero is never minus zero.
  const std::array<double, 5> angles = {0, 90, -90, 180, -180};
  const std::array<float, 4> exact = {0, 0.5f, static_cast<float>(std::sqrt(0.5)), 1};
  for (const double h : angles) {
    for (const double p : angles) {
      SCOPED_TRACE(testing::Message() << h << ", " << p);
      const Quaternion q = headingPitchRotation(h + 720, p - 360);
      for (const double component : {q.x, q.y, q.z, q.w}) {
        const float single = std::abs(static_cast<float>(component));
        EXPECT_NE(std::find(exact.begin(), exact.end(), single), exact.end()) << component;
        if (component == 0) {
          EXPECT_FALSE(std::signbit(component));
        }
      }
      const std::array<double, 3> d = pointedX(q);
      const double hr = h * std::numbers::pi / 180;
      const double pr = p * std::numbers::pi / 180;
      EXPECT_NEAR(d[0], std::cos(pr) * std::cos(hr), 1e-15);
      EXPECT_NEAR(d[1], std::sin(pr), 1e-15);
    }
  }
  const Quaternion half = headingPitchRotation(0, -180);
  EXPECT_EQ((std::array<double, 4>{half.x, half.y, half.z, half.w}),
            (std::array<double, 4>{0, 0, -1, 0}));
}

TEST(ViewSceneRotation, TheSameBitsOnEverySystem) {
  // Worked out by additions and multiplications alone, the components have
  // these bits wherever the tests run (the Windows build's too), whatever
  // the C library's sin and cos would give.
  const std::array<std::array<double, 6>, 4> cases = {{
      {30, 60, -0x1.0907dc193068fp-3, -0x1.cb0bf0b6b7109p-3, 0x1.ee8dd4748bf14p-2,
       0x1.ac4bdd6e3fd71p-1},
      {17.3, -123.9, 0x1.0fd5cc7c563aap-3, -0x1.21aef8cfcc915p-4, -0x1.beb8356f7cc5ep-1,
       0x1.dc0cf277f0975p-2},
      {1e7, 359.9, -0x1.2617d0c8a16bap-11, 0x1.491b6ced52a55p-1, -0x1.5e7c86510668fp-11,
       0x1.8836f06360229p-1},
      {-0.1, 44.99, 0x1.5e1a466fd5339p-12, 0x1.a6b731a67c13cp-11, 0x1.87c8fdfa7343bp-2,
       0x1.d90b11978e904p-1},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1]);
    const Quaternion q = headingPitchRotation(c[0], c[1]);
    EXPECT_EQ((std::array<double, 4>{q.x, q.y, q.z, q.w}),
              (std::array<double, 4>{c[2], c[3], c[4], c[5]}));
  }
  // And within a few units of the last place of the exact rotation.
  for (double h = -179.875; h < 180; h += 0.25) {
    const double hr = h * std::numbers::pi / 360;
    const Quaternion q = headingPitchRotation(h, 0);
    EXPECT_NEAR(q.y, -std::sin(hr), 4e-16) << h;
    EXPECT_NEAR(q.w, std::cos(hr), 4e-16) << h;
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
      {{"-o", "field.HTML"}, OutputFormat::Html, "field.HTML"},
      {{"--format", "html"}, OutputFormat::Html, "derelout.html"},
      {{"--format", "html", "-o", "-"}, OutputFormat::Html, "-"},
      {{"-o", "field.htm"}, OutputFormat::Svg, "field.htm"},
  };
  for (const Case& c : cases) {
    const Outcome<ViewCommand> reading = readViewCommand(c.arguments);
    ASSERT_TRUE(reading) << reading.failure();
    EXPECT_EQ(reading->format, c.format) << c.outputPath;
    EXPECT_EQ(reading->outputPath, c.outputPath);
  }
  const std::pair<std::vector<std::string_view>, std::string_view> bad[] = {
      {{"--format"}, "--format needs svg, gltf, glb or html"},
      {{"--format", "GLB"}, "unknown format GLB (svg, gltf, glb or html)"},
      {{"--format", "obj", "-o", "s.obj"}, "unknown format obj (svg, gltf, glb or html)"},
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
