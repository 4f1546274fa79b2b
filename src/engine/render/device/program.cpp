/*
 * Compiles the two stages of a shader, links them and lists the uniforms that the linked program
 * really uses. Use then walks that list before a draw call, asks the caller's lookup for each
 * value by name, and leaves the binding of textures to the caller's binder.
 */
#include "engine/render/device/program.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/device/shaders.h"

namespace engine {
namespace {

std::string ReadLog(GLuint name, PFNGLGETSHADERINFOLOGPROC read) {
  char text[1024] = "";
  read(name, sizeof text, nullptr, text);
  return text;
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  const std::string complaints = ReadLog(stage, glGetShaderInfoLog);
  glAttachShader(program, stage);
  // The driver keeps a deleted stage for as long as it is attached, so it goes away together with
  // the program.
  glDeleteShader(stage);
  return complaints;
}

template <class T>
T ValueOr(const ShaderValue* value, T fallback) {
  // get_if gives null both for a null pointer and for a value of another type, so either case ends
  // in the fallback.
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

}  // namespace

Program::Program(const Shader& shader, bool cutOut) : m_name(glCreateProgram()) {
  const ShaderStages stages = StagesOf(shader, cutOut);
  std::string complaints = Attach(m_name, GL_VERTEX_SHADER, stages.vertex);
  complaints += Attach(m_name, GL_FRAGMENT_SHADER, stages.fragment);
  glLinkProgram(m_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
  if (linked) {
    ListUniforms();
    return;
  }
  Log::Error("The shader \"{}\" does not compile: {}{}", shader.name, complaints, ReadLog(m_name, glGetProgramInfoLog));
  // Zero makes IsValid false, and the destructor's glDeleteProgram ignores it.
  glDeleteProgram(std::exchange(m_name, 0));
}

Program::~Program() { glDeleteProgram(m_name); }

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[128] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(m_name, index, sizeof name, nullptr, &length, &type, name);
    m_uniforms.push_back({name, glGetUniformLocation(m_name, name), type});
  }
}

void Program::Use(const Lookup& lookup, const TextureBinder& bind) const {
  glUseProgram(m_name);
  int unit = 0;
  for (const auto& [name, location, type] : m_uniforms) {
    const ShaderValue* value = lookup(name);
    // Vectors of two and three parts are read from the front of a Vec4, so their values have to be
    // held as one.
    const Vec4 vector = ValueOr(value, Vec4(0));
    switch (type) {
      case GL_FLOAT:
        glUniform1f(location, ValueOr(value, 0.f));
        break;
      case GL_INT:
      case GL_BOOL:
        glUniform1i(location, ToInt(ValueOr(value, 0.f)));
        break;
      case GL_FLOAT_VEC2:
        glUniform2fv(location, 1, &vector.x);
        break;
      case GL_FLOAT_VEC3:
        glUniform3fv(location, 1, &vector.x);
        break;
      case GL_FLOAT_VEC4:
        glUniform4fv(location, 1, &vector.x);
        break;
      case GL_FLOAT_MAT4:
        glUniformMatrix4fv(location, 1, GL_FALSE, &ValueOr(value, Mat4(0))[0].x);
        break;
      case GL_SAMPLER_2D:
        // The unit has to be active before the binder runs, since glBindTexture works on the
        // active one. Samplers get units 0, 1, 2 and so on in the order of the list.
        glActiveTexture(GL_TEXTURE0 + unit);
        bind(ValueOr<std::shared_ptr<Texture>>(value, nullptr));
        glUniform1i(location, unit++);
        break;
    }
  }
}

}  // namespace engine
