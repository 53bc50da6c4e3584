#pragma once

#include <string>

#include "engine/backend/gl/GlFunctions.h"

namespace hl::gl {

// Compiles and links a vertex and a fragment shader; 0 with the compiler's
// log when either fails.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace hl::gl
