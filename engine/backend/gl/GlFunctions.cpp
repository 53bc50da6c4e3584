#include "engine/backend/gl/GlFunctions.h"

#include <SDL.h>

namespace hl::gl {

#define HL_GL_DEFINE(type, name, symbol) type name = nullptr;
HL_GL_FUNCTIONS(HL_GL_DEFINE)
#undef HL_GL_DEFINE

bool LoadFunctions(std::string& missing) {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a type in a cast takes none
#define HL_GL_LOAD(type, name, symbol)                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));        \
    if (name == nullptr) {                                                 \
        missing = #symbol;                                                 \
        return false;                                                      \
    }
    HL_GL_FUNCTIONS(HL_GL_LOAD)
#undef HL_GL_LOAD
    return true;
}

}  // namespace hl::gl
