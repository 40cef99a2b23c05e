/*
 * Draws frames into the window's framebuffer with OpenGL and reads them back for screenshots.
 * Create builds the shader programs and gives a renderer only when all of them succeed. Draw then
 * clears the window, runs the scene pass for each camera in the frame's order and puts the
 * interface on top; ReadScreen takes its pixels from what that left behind. A GL context must be
 * current from Create through to destruction.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "engine/render/gl/GlScenePass.h"

namespace engine::gl {

namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) just enclose the -1..1 square, whose corner (1, 1)
// lies on the long edge. The caller has to delete both the returned vertex array and `buffer`.
GLuint MakeSkyTriangle(GLuint& buffer) {
  // One triangle past every edge of the screen.
  const float corners[6] = {-1.f, -1.f, 3.f, -1.f, -1.f, 3.f};
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return vao;
}

// The framebuffer's pixels, rows from the top, `width` by `height` sampled from it.
std::optional<Texture2D> ReadBack(int screenWidth, int screenHeight, int width, int height) {
  std::vector<uint8_t> rows(static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, screenWidth, screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Nearest sampling by integer division. From 1080 rows to 540, y = 1 reads row 1080 - 1 - 2 =
    // 1077; to 2160, y = 0 and y = 1 both read row 1079, so enlarging repeats pixels and adds no
    // detail. As y is below `height`, the row stays within the screen.
    const int sourceRow = screenHeight - 1 - y * screenHeight / height;  // GL rows run from the bottom
    for (int x = 0; x < width; ++x) {
      const size_t from = (static_cast<size_t>(sourceRow) * screenWidth + static_cast<size_t>(x * screenWidth / width)) * 4;
      const size_t to = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
      // Only the colour is copied. Blending can leave any alpha in the framebuffer, which would
      // make the picture see-through, so it is set to opaque.
      std::copy_n(&rows[from], 3, &picture[to]);
      picture[to + 3] = 255;
    }
  }
  return Texture2D::FromPixels(width, height, std::move(picture));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererOptions options) {
  const GlslFlavour flavour = options.gles ? GlslFlavour::Es300 : GlslFlavour::Desktop330;
  auto scene = GlProgram::Build("scene", SceneShader(), flavour);
  auto sky = GlProgram::Build("sky", SkyShader(), flavour);
  auto screen = GlProgram::Build("screen", ScreenShader(), flavour);
  auto cutout = GlProgram::Build("scene cutout", SceneShader(SceneVariant::Cutout), flavour);
  auto outline = GlProgram::Build("outline", OutlineShader(), flavour);
  auto onView = GlProgram::Build("on view", OnViewShader(), flavour);
  // Checked before the dereferences below. Programs that did build delete themselves on this
  // return.
  if (!scene || !cutout || !sky || !screen || !outline || !onView) return nullptr;
  // Filled by position, so this list must keep to the order of GlDevice's members. `options` is
  // only read here, since it is moved into the renderer at the end.
  auto device = std::unique_ptr<GlDevice>(new GlDevice{std::move(*scene), std::move(*cutout), std::move(*sky), std::move(*outline),
                                                       std::move(*onView), {}, GlTextures(options.textureFolders),
                                                       GlScreenPass(std::move(*screen)), 0, 0});
  device->skyVao = MakeSkyTriangle(device->skyBuffer);
  spdlog::info("drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
               reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(device), std::move(options)));
}

GlRenderer::GlRenderer(std::unique_ptr<GlDevice> device, GlRendererOptions options)
    : device_(std::move(device)), options_(std::move(options)) {}

// These two are bare GL ids and need deleting by hand; the device's programs delete themselves
// when device_ is destroyed after this body.
GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &device_->skyBuffer);
  glDeleteVertexArrays(1, &device_->skyVao);
}

void GlRenderer::Draw(const RenderFrame& frame) {
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  // Whatever no camera covers stays black.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  GlScenePass pass(*device_, frame);
  for (const CameraRecord& camera : frame.cameras) pass.Draw(camera, 0);
  // Bound again so that the interface lands in the window whatever the scene pass left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (options_.interface) {
    const std::vector<UiDrawQuad> quads = options_.interface(width, height);
    device_->screen.Draw(quads, 0, 0, width, height, device_->textures);
  }
  // Comes last, after both the scene and the interface have had their use of the textures.
  device_->textures.Prune();
  drawn_ = true;
}

std::optional<Texture2D> GlRenderer::ReadScreen(const RenderFrame& /*frame*/, int width, int height) {
  // Before the first Draw the framebuffer holds no picture from this renderer.
  if (!drawn_) return std::nullopt;
  return ReadBack(ScreenWidth(), ScreenHeight(), width, height);
}

// ReadScreen ignores its frame here, so an empty one will do.
std::optional<Texture2D> GlRenderer::ReadPicture() { return ReadScreen({}, ScreenWidth(), ScreenHeight()); }

}  // namespace engine::gl
