/*
 * Draws whole scenes into a 64 by 64 offscreen target and checks single pixels and the draw
 * counters. The fixture opens a headless window for the graphics context, and its Draw keeps a
 * copy of the pixels that At then reads. Camera rays, weather fades and particles are tested
 * through the same engine, and the model file format by encoding and decoding.
 */
#include "engine/render/renderer.h"

#include "engine/device/window.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/state.h"
#include "engine/render/livery.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/xr.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using testing::HasSubstr;

class RendererTest : public EngineTest {
 protected:
  static constexpr IVec2 kSize{64, 64};

  void OnEngineStarted() override { Slot<Device>().screenSize = kSize; }

  // Zeroes the counters first, so they describe this draw alone. The interface goes on after the
  // scene, and the pixels are copied before the target is gone.
  void Draw(bool withInterface = false) {
    const gpu::Target screen(kSize);
    Slot<gpu::Counters>() = {};
    Slot<Renderer>().Draw(screen);
    if (withInterface) Canvas::DrawScreen(screen);
    _picture = screen.Read();
  }
  std::string At(int x, int y) const {
    const Picture::Pixel pixel = _picture.At(x, y);
    return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
  }
  // Uses an unlit material, so a pixel shows the square's own colour whatever the light.
  static std::string Square(std::string_view attributes) {
    return fmt::format(R"(<Mesh material="materials/unlit.json" {}/>)", attributes);
  }

 private:
  std::unique_ptr<Window> _window = *Window::Open({.headless = true});
  Picture _picture;
};

// At 90 degrees, 2 units ahead, one unit is 16 pixels: the red square covers pixels 8 to 24 both
// ways. The magenta one, twice as far and three times as large, covers 4 to 28, so it shows at (6,
// 6) only around the red. The camera with depth 1 comes first in the scene but must draw last,
// over the upper right quarter.
TEST_F(RendererTest, CamerasDrawInDepthOrderWithinTheirViewportsAndMasks) {
  LoadScene(R"(<Camera depth="1" viewport="0.5 0 0.5 0.5" cullingMask="3" clear="Color" background="#00FF00"/>
               <Camera name="main" cullingMask="all -3" clear="Color" background="#0000FF" fieldOfView="90"/>)" +
            Square(R"(position="-1 1 2" color="#FF0000")") + Square(R"(position="-2 2 4" scale="3" color="#FF00FF")") +
            Square(R"(position="0 0 2" layer="3")") + Square(R"(position="1 -1 2" rotation="0 180 0")"));
  Draw();
  EXPECT_EQ(At(16, 16), "#FF0000");
  EXPECT_EQ(At(6, 6), "#FF00FF");
  EXPECT_EQ(At(48, 16), "#FFFFFF");
  EXPECT_EQ(At(34, 2), "#00FF00");
  // The square on layer 3 would cover 24 to 40 in the main view; row 36 is below the other
  // camera's viewport.
  EXPECT_EQ(At(32, 36), "#0000FF") << "layer 3 is masked";
  EXPECT_EQ(At(48, 48), "#0000FF") << "backs are not drawn";
}

TEST_F(RendererTest, CopiesShareOneCallAndWhatIsOutOfSightCostsNothing) {
  std::string scene = "<Camera clear=\"Color\"/>";
  // Distances run from -148 to 149 in steps of 3. The 50 squares with i from 0 up are in front of
  // the camera, the others behind it.
  for (int i = -50; i < 50; ++i) scene += Square(fmt::format(R"(position="0 0 {}")", i * 3 + 2));
  LoadScene(scene);
  Draw();
  EXPECT_EQ(Slot<gpu::Counters>().drawCalls, 1);
  // Two triangles for each square in front.
  EXPECT_EQ(Slot<gpu::Counters>().triangles, 50 * 2);
}

TEST_F(RendererTest, ARenderedTextureIsDrawnUprightThroughACustomShader) {
  AddFile("swap.frag", R"(uniform sampler2D image; uniform vec4 gain; in vec2 uv; out vec4 pixel;
                          void main() { pixel = texture(image, uv).bgra * gain; })");
  LoadScene(R"(<Camera name="eye" clear="Color" fieldOfView="90"/> <Camera name="out" depth="1" cullingMask="none"/>)" +
            Square(R"(position="-1 1 2" color="#FF0000")"));
  Result<Material> material =
      Material::Decode(R"({"shader": "swap.frag", "parameters": {"gain": [1, 1, 0.2, 1]}})", "");
  material->texture = std::make_shared<Texture>(Texture::ForRendering({32, 32}));
  // The camera renders into the very texture the material samples. It must draw before the second
  // camera, whose higher depth puts it later.
  Named("eye").Get<Camera>()->targetTexture = material->texture;
  Camera& out = *Named("out").Get<Camera>();
  out.postRender.Connect(out, [&](const gpu::Target& target) {
    // With identity matrices, the unit quad scaled by 2 spans -1 to 1 and so fills the target.
    MeshPainter(View(Mat4(1), Mat4(1), target.Whole())).Draw(Mesh::Quad(), *material, glm::scale(Mat4(1), Vec3(2)));
  });
  Draw();
  // Red is swapped into blue and scaled by 0.2: 255 * 0.2 = 51, which is 33 in hex. The square was
  // rendered at the upper left and must still be there.
  EXPECT_EQ(At(16, 16), "#000033");
  EXPECT_EQ(At(16, 48), "#000000");
}

TEST_F(RendererTest, TheBakedCarTakesItsLiveryAndLosesDetailWithDistance) {
  // With no sun and equal white ambient light from above and below, the paint's colour does not
  // depend on which way a surface faces.
  LoadScene(R"(<Camera name="camera" position="0 4 0" rotation="90 0 0" clear="Color"/>
               <Environment sunStrength="0" ambientStrength="1" ambientAbove="white" ambientBelow="white"/>
               <Prefab name="car" source="car/model" position="-0.5 0 0"/>)");
  Named("car").Get<Livery>()->SetScheme(4);
  Draw();
  EXPECT_EQ(At(32, 34), "#1C98F8");
  const int near = Slot<gpu::Counters>().triangles;

  // A hundred times higher, the car must still be drawn, but with less than a tenth of the
  // triangles.
  Named("camera").SetPosition({0, 400, 0});
  Draw();
  EXPECT_THAT(Slot<gpu::Counters>().triangles, testing::AllOf(testing::Gt(0), testing::Lt(near / 10)));
}

TEST_F(RendererTest, AScrimGoesOnCoveringTheViewWhenTheInterfaceHangsOffIt) {
  LoadScene(R"(<Camera clear="Color" background="#FFFFFF"/>
               <Canvas><Panel anchor="Fill" fill="#000000"/>
                 <Panel anchor="Center" width="200" height="200" fill="#FF0000"/></Canvas>)");
  XR& xr = Slot<XR>();
  xr.interfaceSize = kSize;
  xr.interfaceShift = {16, 0};
  Draw(true);
  // The shift of 16 pixels moves the centred panel along with the interface.
  EXPECT_EQ(At(32 + 16, 32), "#FF0000");
  // Merely shifted, the filling panel would start at column 16 and leave white here.
  EXPECT_EQ(At(4, 32), "#000000");
  EXPECT_EQ(At(4, 4), "#000000");
}

TEST_F(RendererTest, ScreenPointsAndRaysAgree) {
  for (const char* lens : {R"(fieldOfView="40" lensShift="0.1 -0.2")", R"(orthographic="true")"}) {
    LoadScene(fmt::format(R"(<Camera position="1 2 3" rotation="20 50 0" viewport="0.25 0 0.75 1" {}/>)", lens));
    const Camera& camera = *Camera::Main();
    // The pixel lies inside the viewport, which begins at column 16.
    const Ray ray = camera.ScreenPointToRay({50, 10});
    EXPECT_LT(glm::distance(*camera.WorldToScreenPoint(ray.At(30)), Vec2(50, 10)), 0.05f) << lens;
    // A point behind the camera has no place on the screen, not even without perspective, where
    // the projection alone would still give one.
    EXPECT_FALSE(camera.WorldToScreenPoint(ray.At(-30))) << lens;
  }
}

TEST_F(RendererTest, WeatherFadesInAndParticlesComeAtTheirRate) {
  LoadScene(
      R"(<Environment name="sun" sunStrength="1"/> <Environment name="rain" active="false" sunStrength="0" fadeSeconds="4"/>
               <Particles name="smoke" emissionRate="30" lifetime="1"/>)");
  RunSeconds(1);
  Named("sun").SetActive(false);
  Named("rain").SetActive(true);
  RunSeconds(1);
  // One second into a fade of four: 1 + (0 - 1) / 4 = 0.75.
  EXPECT_NEAR(Environment::Current().sunStrength, 0.75f, 0.01f);

  ParticleSystem& smoke = *Named("smoke").Get<ParticleSystem>();
  // Two seconds have passed, so births and deaths balance at 30 per second times 1 second of life.
  EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
  smoke.emitting = false;
  // Slightly longer than a lifetime, so even the last particle is gone.
  RunSeconds(1.1f);
  EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST(Model, SurvivesItsFileAndRefusesADamagedOne) {
  Model model =
      Model::Of(Mesh({{.position = {1, 0, 0}, .color = {7, 99, 200, 128}, .slot = PaintSlot::Accent, .glows = true},
                      {.position = {0, 0, 0}},
                      {.position = {0, 0, 2}}},
                     {0, 1, 2}),
                {.lit = false, .transparent = true, .order = -2});
  model.pieces[0] = {0, glm::translate(Mat4(1), {3, 4, 5}), {10, 20}};
  const std::string file = model.Encode();

  const Result<Model> copy = Model::Decode(file);
  ASSERT_TRUE(copy) << copy.error().message;
  // The normal was not set above; the copy must hold straight up, kept in signed bytes with 127
  // for 1.
  const Vertex& vertex = copy->parts[0].mesh.Vertices()[0];
  EXPECT_EQ(std::tuple(vertex.position, vertex.color, vertex.normal, vertex.slot, vertex.glows),
            std::tuple(Vec3(1, 0, 0), glm::u8vec4(7, 99, 200, 128), glm::i8vec3(0, 127, 0), PaintSlot::Accent, true));
  EXPECT_EQ(copy->pieces[0].transform, model.pieces[0].transform);
  EXPECT_EQ(copy->pieces[0].range, model.pieces[0].range);
  const Material& material = copy->materials[copy->parts[0].material];
  EXPECT_EQ(std::tuple(material.lit, material.transparent, material.order), std::tuple(false, true, -2));

  // Swaps the first match for text of the same length, so the lengths stored in the file stay
  // right and the intended check is reached. If the text is not found, replace throws, so a case
  // cannot pass unnoticed.
  const auto patched = [&](std::string_view from, std::string_view to) {
    return std::string(file).replace(file.find(from), from.size(), to);
  };
  // A cut file no longer has the length it states. The last case changes the file's final byte,
  // part of an index, which then points beyond the three vertices.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a binary glTF"},
      {file.substr(0, file.size() - 9), "not a binary glTF"},
      {patched(R"("byteOffset":36)", R"("byteOffset":99)"), "does not fit"},
      {patched(R"("nodes":[0])", R"("nodes":[7])"), "node 7"},
      {file.substr(0, file.size() - 1) + "\x01", "names no vertex"},
  };
  for (const auto& [bytes, error] : cases) {
    const Result<Model> broken = Model::Decode(bytes);
    ASSERT_FALSE(broken) << error;
    EXPECT_THAT(broken.error().message, HasSubstr(error));
  }
}

}  // namespace
}  // namespace pitwall
