/*
 * Decodes pictures from SVG and PNG, refuses damaged or oversized ones, and then draws one through
 * the GPU layer in a headless window. The drawing test goes from picture to texture to a quad in
 * an offscreen target, and reads the pixels back to check place, orientation and blending.
 */
#include <gmock/gmock.h>

#include "engine/core/slots.h"
#include "engine/device/window.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/texture.h"

namespace pitwall {
namespace {

using testing::HasSubstr;

constexpr Picture::Pixel kRed{255, 0, 0, 255};
// The upper half is red and the lower half transparent, so a flipped picture shows at once.
constexpr std::string_view kRedOverClear =
    R"(<svg viewBox="0 0 8 4"><rect width="8" height="2" fill="#ff0000"/></svg>)";

TEST(Picture, SvgIsDrawnAtAnySizeAndSurvivesPng) {
  EXPECT_EQ(Picture::Decode(kRedOverClear)->Size(), IVec2(8, 4));
  // A height of 0 is worked out from the shape: 64 wide at 8 to 4 gives 32.
  const Result<Picture> large = Picture::FromSvg(kRedOverClear, {64, 0});
  const Result<Picture> copy = Picture::Decode(*large->EncodePng());
  ASSERT_EQ(copy->Size(), IVec2(64, 32));
  EXPECT_EQ(copy->At(5, 5), kRed);
  EXPECT_EQ(copy->At(5, 25).a, 0);
}

TEST(Picture, RefusesBrokenAndHugeFiles) {
  const std::string png = *Picture({32, 32}, kWhite).EncodePng();
  std::string hugePng = png;
  // Byte 17 belongs to the width in the PNG header: 32 becomes 65536 + 32 = 65568. The header's
  // checksum is now wrong as well, but the size must be what is reported.
  hugePng[17] = 1;
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a PNG"},
      {png.substr(0, 50), "damaged"},
      {hugePng, "65568x32"},
      {"\xFF\xD8\xFF\xC0\x01\x11\x08\x7F\x01\x7F\x01", "32513x32513"},
      {R"(<svg width="90000" height="90000"/>)", "90000x90000"},
  };
  for (const auto& [bytes, error] : cases) {
    const Result<Picture> picture = Picture::Decode(bytes);
    ASSERT_FALSE(picture) << error;
    EXPECT_THAT(picture.error().message, HasSubstr(error));
  }
}

TEST(Gpu, DrawsATextureUprightWithNoDisplay) {
  const Slots slots;
  const auto window = Window::Open({.headless = true});
  ASSERT_TRUE(window) << window.error().message;
  // Compiling needs the window's graphics context, so it comes after opening it. The message must
  // name the stage that failed.
  EXPECT_THAT(gpu::Program::Compile("void main() {}", "nonsense").error().message, HasSubstr("fragment shader"));

  const auto program = gpu::Program::Compile(
      "in vec2 corner; out vec2 uv; void main() { uv = corner; gl_Position = vec4(uv.x * 2. - 1., 1. - uv.y * 2., 0, "
      "1); }",
      "uniform sampler2D image; in vec2 uv; out vec4 color; void main() { color = texture(image, uv); }");
  ASSERT_TRUE(program) << program.error().message;
  gpu::Geometry quad(gpu::Usage::Static, {sizeof(Vec2), {{2, gpu::Scalar::Float, 0}}});
  quad.SetVertices(std::array{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}});
  const Texture texture(*Picture::Decode(kRedOverClear));

  // Plain and multisampled targets must read back alike.
  for (const int samples : {0, 4}) {
    const gpu::Target target({32, 32}, samples);
    target.Bind();
    target.Clear(kWhite);
    // Narrows drawing to the upper right quarter, after the whole target has been cleared to
    // white.
    target.Bind(Rect::At({16, 0}, {16, 16}));
    // Culling is on, so a quad wound the wrong way would vanish.
    gpu::Apply({.blend = gpu::Blend::Premultiplied, .cull = gpu::Cull::Back});
    program->Use();
    texture.Bind();
    quad.Draw(gpu::Primitive::TriangleStrip, 0, 4);

    const Picture drawn = target.Read();
    // The square covers rows 0 to 15. Row 2 is in its red half; row 14 is in the clear half, where
    // white must show through; column 8 is outside.
    EXPECT_EQ(drawn.At(24, 2), kRed);
    EXPECT_EQ(drawn.At(24, 14), kWhite.ToBytes());
    EXPECT_EQ(drawn.At(8, 2), kWhite.ToBytes());
  }
  // One draw for each of the two targets; clearing and reading back do not count.
  EXPECT_EQ(Slot<gpu::Counters>().drawCalls, 2);
}

}  // namespace
}  // namespace pitwall
