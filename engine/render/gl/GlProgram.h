#pragma once
// A linked shader program and its uniforms by name. Needs a current GL context.
#include <epoxy/gl.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {

class GlProgram {
 public:
  // Nothing, after logging the compiler's words, when either stage or the link fails.
  static std::optional<GlProgram> Build(std::string_view name, ShaderSource source, GlslFlavour flavour);

  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not have (GL ignores those).
  GLint Location(const char* uniform);

  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, Vector2 v) { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, Vector3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
  void Set(const char* uniform, const Matrix4x4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.m); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}

  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
