#pragma once

// Thin owners of OpenGL ES objects. Only this folder includes it, and all of it needs a current context.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::Gl {

template <auto Generate, auto Delete> class Object {
public:
    Object() { Generate(1, &id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// The sources begin after the version and the precision. Throws std::runtime_error with the driver's
    /// log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    [[nodiscard]] GLint Find(const char* uniform) const { return glGetUniformLocation(id, uniform); }

private:
    GLuint id = glCreateProgram();
};

// The uniforms of the program in use.
inline void Set(GLint uniform, int value) {
    glUniform1i(uniform, value);
}
inline void Set(GLint uniform, Vector2 value) {
    glUniform2fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Vector3 value) {
    glUniform3fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Vector4 value) {
    glUniform4fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Color value) {
    glUniform4f(uniform, value.r, value.g, value.b, value.a);
}
inline void Set(GLint uniform, const Matrix4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// A place in the bound buffer, in the form that the calls want it.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <class T> void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Feeds an attribute with floats from the records in the bound buffer.
template <class Record> void Attribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Record), Offset(offset));
}

/// Calls glViewport or glScissor with the nearest whole pixels.
void SetRect(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels);

} // namespace Engine::Gl
