/*
 * Builds shader programs and sets whole-pixel rectangles. A program compiles and attaches both
 * stages, then links. Only the link is checked, since a stage that did not compile makes it fail;
 * the compilers' logs are kept until then for the message.
 */
#include "engine/render/device/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {

namespace {

// The version has to come first in a shader, so it is put before each source here.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
using DriverLog = std::array<char, 2048>;

/// Answers the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = std::string(Preamble) + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    DriverLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.
    return log.data();
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    const std::string complaints =
        Attach(id, GL_VERTEX_SHADER, vertexSource) + Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        DriverLog log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(id);
        throw std::runtime_error("The graphics driver refused a shader: " + complaints + log.data());
    }
}

void SetRect(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels) {
    constexpr float Limit = 1 << 14;
    // Corners are rounded, not the size, so rectangles that share an edge still meet. The limit
    // keeps huge values within an int, and a negative size, which OpenGL refuses, becomes 0.
    const glm::ivec2 min = glm::round(glm::clamp(pixels.Min(), -Limit, Limit));
    const glm::ivec2 max = glm::round(glm::clamp(pixels.Max(), -Limit, Limit));
    set(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

} // namespace Engine::Gl
