/*
 * Turns a vertex and a fragment source into one linked program, reporting failure as 0 plus a
 * message that names the program and the stage that failed. Both sources go through CompileStage,
 * and linking is tried only once both have compiled. Each failure path deletes the GL objects made
 * so far, so a caller that gets 0 has nothing to release.
 */
#include "engine/backend/gl/GlShader.h"

#include <vector>

namespace hl::gl {

namespace {

GLuint CompileStage(const GLenum stage, const char* source, std::string& log) {
    const GLuint shader = CreateShader(stage);
    ShaderSource(shader, 1, &source, nullptr);
    CompileShader(shader);
    GLint ok = GL_FALSE;
    GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) {
        return shader;
    }
    GLint length = 0;
    GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null. With no log it is 0, and the one zeroed
    // byte still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log = text.data();
    DeleteShader(shader);
    return 0;
}

}  // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string log;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, log);
    if (vertex == 0) {
        error = std::string("shader '") + name + "' (vertex): " + log;
        return 0;
    }
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (fragment == 0) {
        DeleteShader(vertex);
        error = std::string("shader '") + name + "' (fragment): " + log;
        return 0;
    }
    const GLuint program = CreateProgram();
    AttachShader(program, vertex);
    AttachShader(program, fragment);
    LinkProgram(program);
    // Attached shaders are only flagged here and live until the program goes, which leaves the
    // caller a single object to own.
    DeleteShader(vertex);
    DeleteShader(fragment);
    GLint ok = GL_FALSE;
    GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        return program;
    }
    GLint length = 0;
    GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    GetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    DeleteProgram(program);
    error = std::string("shader '") + name + "' (link): " + text.data();
    return 0;
}

}  // namespace hl::gl
