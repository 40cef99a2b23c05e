/*
 * Compiles, links and owns a GL shader program. Build wraps the program's id only after a
 * successful link, and a move leaves id 0 behind, so a single object deletes each program.
 * Location asks GL for a uniform once and answers from its map afterwards.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Report.h"

#include <vector>

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zero byte, so that an object without a log (length 0) still gives a terminated,
  // empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view text, GlslFlavour flavour) {
  const std::string source = ForFlavour(text, flavour);
  const char* data = source.c_str();
  GLuint shader = glCreateShader(stage);
  // A null length array tells GL that the text ends at a zero byte. GL copies the text, so
  // `source` may go when this function returns.
  glShaderSource(shader, 1, &data, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Report().Error("shader '{}' ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(std::string_view name, ShaderSource source, GlslFlavour flavour) {
  // Both stages are compiled before either result is looked at, so that one run logs the errors of
  // both. 0 marks a stage that failed.
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, source.vertex, flavour);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, source.fragment, flavour);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return std::nullopt;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and goes away together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Report().Error("shader '{}' does not link: {}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return std::nullopt;
  }
  return GlProgram(program);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), locations_(std::move(other.locations_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // The program held so far is deleted before its id is overwritten, as the id is the only
    // handle to it.
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    locations_ = std::move(other.locations_);
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// A location belongs to one linked program, which is why moves carry the map along with the id. A
// missing uniform's -1 is remembered as well.
GLint GlProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, uniform);
  locations_.emplace(uniform, location);
  return location;
}

}  // namespace engine::gl
