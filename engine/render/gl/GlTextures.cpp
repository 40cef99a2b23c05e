/*
 * Keeps pictures and render targets on the GPU and hands out their GL names, uploading or building
 * them on first use. Files and runtime pictures are cached by name, interface pictures and render
 * targets by the address of their owner. Owners are held by weak pointers, so a cache does not
 * keep a picture alive and can tell a replaced owner from the one it uploaded. Named looks through
 * render targets, runtime pictures and files in that order, so a render texture is found by name
 * only after Target has built it. The GL context must be current for all of this, the destructor
 * included.
 */
#include "engine/render/gl/GlTextures.h"

#include "engine/core/Report.h"
#include "engine/render/RuntimeTextures.h"

namespace engine::gl {

namespace {

GLint MinFilter(FilterMode mode) {
  switch (mode) {
    case FilterMode::Point: return GL_NEAREST;
    case FilterMode::Bilinear: return GL_LINEAR;
    case FilterMode::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
  }
  return GL_LINEAR;
}

GLint MagFilter(FilterMode mode) { return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR; }

GLuint Upload(const Texture2D& picture, GLint wrap, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.Pixels().data());
  // std::min compares the enum's values, so this relies on Trilinear being declared after
  // Bilinear. Without mipmaps a Trilinear picture drops to Bilinear, while the other two modes
  // stay as they are.
  const FilterMode filter = mipmaps ? picture.GetFilterMode() : std::min(picture.GetFilterMode(), FilterMode::Bilinear);
  // Only Trilinear's minifying filter reads the smaller levels, and without them the texture would
  // be incomplete.
  if (filter == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// Zero handles are skipped and the struct is reset, so a fresh or already freed target may be
// passed.
void Free(GlTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.color) glDeleteTextures(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

GlTarget MakeTarget(const RenderTexture& texture) {
  GlTarget target{.width = texture.Width(), .height = texture.Height()};
  glGenTextures(1, &target.color);
  glBindTexture(GL_TEXTURE_2D, target.color);
  // No pixels are passed, so the contents are undefined until something clears or draws into the
  // target.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const FilterMode filter = std::min(texture.GetFilterMode(), FilterMode::Bilinear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  if (texture.DepthBits() > 0) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    // 1 to 16 bits give a 16-bit buffer and anything more gives 24, so a request for 32 also ends
    // at 24.
    glRenderbufferStorage(GL_RENDERBUFFER, texture.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                          target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  // A failure is reported but the target is still returned and cached, so the message comes once
  // per build, not once per frame.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Report().Error("the render texture '{}' ({}x{}) cannot be drawn into on this device", texture.Name(), target.width,
                   target.height);
  // The default framebuffer is left bound, so a caller of Target binds the one it wants
  // afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return target;
}

}  // namespace

GlTextures::~GlTextures() {
  for (auto& [name, id] : files_)
    if (id) glDeleteTextures(1, &*id);
  for (auto& [key, entry] : interface_) glDeleteTextures(1, &entry.id);
  for (auto& [key, entry] : pictures_) glDeleteTextures(1, &entry.id);
  for (auto& [key, entry] : targets_) Free(entry.target);
}

std::optional<GlBoundTexture> GlTextures::Named(const std::string& name) {
  for (auto& [key, entry] : targets_) {
    auto owner = entry.owner.lock();
    if (owner && owner->Name() == name) return GlBoundTexture{entry.target.color, true};
  }
  if (auto picture = RuntimePicture(name)) return GlBoundTexture{*picture, false};
  // Misses are stored as nullopt, so a missing file costs one search of the folders and is not
  // looked for again.
  auto it = files_.find(name);
  if (it == files_.end()) it = files_.emplace(name, LoadFile(name)).first;
  if (!it->second) return std::nullopt;
  return GlBoundTexture{*it->second, false};
}

std::optional<GLuint> GlTextures::RuntimePicture(const std::string& name) {
  const std::shared_ptr<const Texture2D> picture = RuntimeTextures::Find(name);
  auto it = pictures_.find(name);
  // The upload is dropped when the name leads to no picture or to a different object than the one
  // uploaded.
  if (it != pictures_.end() && (!picture || it->second.owner.lock() != picture)) {
    glDeleteTextures(1, &it->second.id);
    pictures_.erase(it);
    it = pictures_.end();
  }
  if (!picture) return std::nullopt;
  if (it == pictures_.end()) it = pictures_.emplace(name, PictureEntry{picture, Upload(*picture, GL_REPEAT, true)}).first;
  return it->second.id;
}

std::optional<GLuint> GlTextures::LoadFile(const std::string& name) {
  // A name is a file of ours, never a path out of the texture folders.
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute() || name.find("..") != std::string::npos) {
    Report().Once().Warning("'{}' is not a texture name; materials that use it draw untextured", name);
    return std::nullopt;
  }
  // "wall" becomes "wall.png", while "wall.v2" already counts as having an extension and is looked
  // up as it stands.
  const std::filesystem::path file = relative.has_extension() ? relative : std::filesystem::path(name + ".png");
  for (const auto& folder : folders_) {
    std::error_code error;
    // With an error_code, a missing folder gives false instead of an exception. Folders are tried
    // in order and the first one holding the file wins.
    if (!std::filesystem::is_regular_file(folder / file, error)) continue;
    auto picture = Texture2D::LoadFile(folder / file);
    if (!picture) break;  // the loader said why
    return Upload(*picture, GL_REPEAT, true);
  }
  Report().Once().Warning("there is no texture '{}'; materials that use it draw untextured", name);
  return std::nullopt;
}

GLuint GlTextures::ForInterface(const std::shared_ptr<const Texture2D>& texture, uint64_t version) {
  // A new address gets an entry with id 0, which goes straight to the upload below.
  InterfaceEntry& entry = interface_[texture.get()];
  // The same address may be a new picture once the old one is gone.
  if (entry.id && (entry.owner.expired() || entry.owner.lock() != texture || entry.version != version)) {
    glDeleteTextures(1, &entry.id);
    entry.id = 0;
  }
  if (!entry.id) {
    entry = {texture, Upload(*texture, GL_CLAMP_TO_EDGE, false), version};
  }
  return entry.id;
}

const GlTarget& GlTextures::Target(const std::shared_ptr<const RenderTexture>& texture) {
  TargetEntry& entry = targets_[texture.get()];
  // A new entry has an empty owner and so counts as stale; Free then finds only zero handles.
  const bool stale = entry.owner.lock() != texture || entry.target.width != texture->Width() ||
                     entry.target.height != texture->Height();
  if (stale) {
    Free(entry.target);
    entry = {texture, MakeTarget(*texture)};
  }
  // The reference stays good while the map grows, but not after Prune erases the entry.
  return entry.target;
}

// Files and runtime pictures are not touched here; RuntimePicture replaces its own entries when
// their name is next asked for.
void GlTextures::Prune() {
  for (auto it = interface_.begin(); it != interface_.end();) {
    if (!it->second.owner.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = interface_.erase(it);
  }
  for (auto it = targets_.begin(); it != targets_.end();) {
    const auto owner = it->second.owner.lock();
    // A released render texture loses its storage even while somebody still holds it; the next
    // Target call builds it again.
    if (owner && !owner->IsReleased()) {
      ++it;
      continue;
    }
    Free(it->second.target);
    it = targets_.erase(it);
  }
}

}  // namespace engine::gl
