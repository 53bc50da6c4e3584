/*
 * Keeps the list of OpenGL functions in one macro, from which their pointers are declared here and
 * defined and loaded in GlFunctions.cpp. Each row gives the pointer type, the name used inside
 * hl::gl and the symbol to look up, so the renderer calls gl::Clear where plain OpenGL has
 * glClear. A new row is enough to declare, define and load another function. The pointers start
 * null, so LoadFunctions has to succeed, with a context current, before other code calls through
 * them.
 */
#pragma once

#include <string>

#include <GL/glcorearb.h>

namespace hl::gl {

// The OpenGL 3.3 core functions the renderer uses, loaded at run time.
#define HL_GL_FUNCTIONS(X)                                                                                       \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                    \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                             \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                                              \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                                           \
    X(PFNGLBINDSAMPLERPROC, BindSampler, glBindSampler)                                                          \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                          \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                              \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                                        \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                                              \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                             \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                    \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)                         \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                            \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                    \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                    \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                       \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                    \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                                     \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                    \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                                  \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers, glDeleteSamplers)                                                 \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                     \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                                \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                                \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                      \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                       \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                         \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                      \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)                      \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                                         \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                                \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                                              \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                                           \
    X(PFNGLGENSAMPLERSPROC, GenSamplers, glGenSamplers)                                                          \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                          \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                              \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                                   \
    X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, GetFramebufferAttachmentParameteriv,                         \
      glGetFramebufferAttachmentParameteriv)                                                                     \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                                          \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                        \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                           \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                          \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                                \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                     \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                          \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                          \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                                             \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                             \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample, glRenderbufferStorageMultisample) \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri, glSamplerParameteri)                                        \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                    \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                                                    \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                                \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                                                \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                                \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                                                \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                           \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                                  \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)

// Turns a row into a declaration: the first becomes "extern PFNGLACTIVETEXTUREPROC
// ActiveTexture;". Extern matters because several source files include this header, while the one
// definition of each pointer is in GlFunctions.cpp. The symbol is not used here, but the macro
// still has to accept it, since the list passes three arguments to whatever macro it is given.
#define HL_GL_DECLARE(type, name, symbol) extern type name;
// A function left out of the list has no pointer in this namespace, so using it fails when
// compiling and not at run time. Every row is also mandatory: LoadFunctions gives up on the first
// one the context lacks. A function that some contexts may not have therefore belongs outside the
// list, with a pointer that callers test for null, as with ReleaseShaderCompiler.
HL_GL_FUNCTIONS(HL_GL_DECLARE)
#undef HL_GL_DECLARE

// Frees the driver's shader compiler (its built-in function library is
// some megabytes); a later compile loads it again. Null where the context
// lacks it.
extern PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler;

// Loads every function through SDL for the current context; false with
// the name of the first missing one. The optional ones are null when absent.
bool LoadFunctions(std::string& missing);

}  // namespace hl::gl
