#pragma once
// Pictures on the device: files that materials name (NAME.png in the texture folders, read on
// first use, a miss logged once), the interface's textures by identity and version, and the
// render textures that cameras draw into.
#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

struct GlTarget {
  GLuint framebuffer = 0;
  GLuint color = 0;
  GLuint depth = 0;  // a renderbuffer; 0 when the texture asks for no depth
  int width = 0;
  int height = 0;
};

// A texture ready to bind; `rowsFromBottom` tells samplers in v-up space not to flip it.
struct GlBoundTexture {
  GLuint id = 0;
  bool rowsFromBottom = false;
};

class GlTextures {
 public:
  explicit GlTextures(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  // A render texture drawn this run, else a picture of RuntimeTextures, else a file; nothing
  // when none exists.
  std::optional<GlBoundTexture> Named(const std::string& name);
  // The interface's picture, uploaded again when `version` changes.
  GLuint ForInterface(const std::shared_ptr<const Texture2D>& texture, uint64_t version);
  // The framebuffer of a render texture, made (or remade at a new size) as needed.
  const GlTarget& Target(const std::shared_ptr<const RenderTexture>& texture);
  // Frees the storage of interface pictures and render textures nobody holds any more.
  void Prune();

 private:
  struct InterfaceEntry {
    std::weak_ptr<const Texture2D> owner;
    GLuint id = 0;
    uint64_t version = 0;
  };
  struct PictureEntry {
    std::weak_ptr<const Texture2D> owner;
    GLuint id = 0;
  };
  struct TargetEntry {
    std::weak_ptr<const RenderTexture> owner;
    GlTarget target;
  };

  std::optional<GLuint> LoadFile(const std::string& name);
  std::optional<GLuint> RuntimePicture(const std::string& name);

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::optional<GLuint>, std::less<>> files_;
  std::unordered_map<const Texture2D*, InterfaceEntry> interface_;
  std::map<std::string, PictureEntry, std::less<>> pictures_;
  std::unordered_map<const RenderTexture*, TargetEntry> targets_;
};

}  // namespace engine::gl
