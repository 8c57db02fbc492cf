// Shader compilation and linking, with errors that point at the source line the driver names.
#include "frontend/screen/gl/shader.h"

#include <sstream>
#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace vx::screen {
namespace {

// GL counts the terminating null in the length, so 1 means an empty log just as 0 means none.
std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  if (length <= 1) return {};
  std::vector<char> text(static_cast<std::size_t>(length));
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return std::string(text.data());
}

// Link errors are kept by the program object, not by its shaders, hence the separate query.
std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  if (length <= 1) return {};
  std::vector<char> text(static_cast<std::size_t>(length));
  glGetProgramInfoLog(program, length, nullptr, text.data());
  return std::string(text.data());
}

// The source with line numbers, so "0:12(3): error" can be matched by eye.
std::string numbered(std::string_view source) {
  std::ostringstream out;
  std::istringstream in{std::string(source)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) out << number << ": " << line << '\n';
  return out.str();
}

// Returns a shader the caller must delete, or 0 after filling `error` if one was given.
GLuint compile(GLenum stage, std::string_view source, std::string* error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length is passed explicitly because a string_view need not end in a null.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  if (error) {
    *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader failed to compile:\n" + shaderLog(shader) + "\n" + numbered(source);
  }
  // Deleted after the message is built, since the log goes with the shader.
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                                   std::string* error) {
  // A vertex failure returns before the fragment stage is compiled, so `error` describes the first
  // stage that failed.
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) return {};
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return {};
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is merely marked for deletion, so detaching first lets the deletes below
  // free both. The linked program keeps its own executable.
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    if (error) *error = "shader program failed to link:\n" + programLog(program);
    glDeleteProgram(program);
    return {};
  }
  // Success empties the string, so a message from an earlier build does not linger.
  if (error) error->clear();
  return ShaderProgram(program);
}

ShaderProgram::~ShaderProgram() { release(); }

// The source is left with id 0, so its destructor deletes nothing. Its map is cleared by hand
// because a moved-from map has unspecified contents.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0u)), locations_(std::move(other.locations_)) {
  other.locations_.clear();
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  if (this != &other) {
    // The program held so far is deleted before the new id overwrites it; the self-assignment test
    // above keeps that from destroying the one being kept.
    release();
    id_ = std::exchange(other.id_, 0u);
    locations_ = std::move(other.locations_);
    other.locations_.clear();
  }
  return *this;
}

// The driver is asked once per name and the answer is cached, -1 included, so a missing uniform
// costs one query too.
GLint ShaderProgram::uniform(const std::string& name) {
  if (id_ == 0) return -1;
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  const GLint location = glGetUniformLocation(id_, name.c_str());
  locations_.emplace(name, location);
  return location;
}

// Samplers are set through this overload as well, with the texture unit as the value.
void ShaderProgram::set(const std::string& name, int value) { glUniform1i(uniform(name), value); }
void ShaderProgram::set(const std::string& name, float value) { glUniform1f(uniform(name), value); }
void ShaderProgram::set(const std::string& name, glm::vec2 value) {
  glUniform2fv(uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const std::string& name, glm::vec3 value) {
  glUniform3fv(uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const std::string& name, glm::vec4 value) {
  glUniform4fv(uniform(name), 1, glm::value_ptr(value));
}
// No transpose is needed: glm stores matrices column by column, as GL reads them.
void ShaderProgram::set(const std::string& name, const glm::mat3& value) {
  glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const std::string& name, const glm::mat4& value) {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

// The cached locations belong to the deleted program and would be wrong for another, so they go
// with it. Zeroing the id makes a second call harmless.
void ShaderProgram::release() {
  if (id_ != 0) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
}

}  // namespace vx::screen
