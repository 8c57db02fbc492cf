// A linked GLSL ES program with readable build errors and a cache of uniform locations.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

namespace vx::screen {

class ShaderProgram {
 public:
  // Compiles and links; on failure returns an empty program and puts the stage, the driver's log
  // and the offending source lines into `error`.
  static ShaderProgram build(std::string_view vertexSource, std::string_view fragmentSource,
                             std::string* error);

  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void use() const { glUseProgram(id_); }

  // -1 for names the linker dropped or never saw; setting those is a harmless no-op in GL.
  GLint uniform(const std::string& name);

  // These act on the program in use; call use() first.
  void set(const std::string& name, int value);
  void set(const std::string& name, float value);
  void set(const std::string& name, glm::vec2 value);
  void set(const std::string& name, glm::vec3 value);
  void set(const std::string& name, glm::vec4 value);
  void set(const std::string& name, const glm::mat3& value);
  void set(const std::string& name, const glm::mat4& value);

 private:
  explicit ShaderProgram(GLuint id) : id_(id) {}
  void release();

  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace vx::screen
