/*
 * Defines the function pointers listed in HL_GL_FUNCTIONS and fills them from the current GL
 * context, which must exist before LoadFunctions is called.
 */
#include "engine/backend/gl/GlFunctions.h"

#include <SDL.h>

namespace hl::gl {

#define HL_GL_DEFINE(type, name, symbol) type name = nullptr;
HL_GL_FUNCTIONS(HL_GL_DEFINE)
#undef HL_GL_DEFINE
PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;

// Stops at the first symbol that is not found, leaving the pointers after it as they were.
bool LoadFunctions(std::string& missing) {
// A type in a cast takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define HL_GL_LOAD(type, name, symbol)                             \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol)); \
    if (name == nullptr) {                                         \
        missing = #symbol;                                         \
        return false;                                              \
    }
    // NOLINTEND(bugprone-macro-parentheses)
    HL_GL_FUNCTIONS(HL_GL_LOAD)
#undef HL_GL_LOAD
    ReleaseShaderCompiler = nullptr;
    // The extension is asked for first because some drivers return a non-null address even for
    // functions they do not support.
    if (SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility") == SDL_TRUE) {
        ReleaseShaderCompiler =
            reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    }
    return true;
}

}  // namespace hl::gl
