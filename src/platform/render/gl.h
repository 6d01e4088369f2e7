#pragma once
// OpenGL ES 3.0 for the renderer's files only, with shader program building.

#include <GLES3/gl3.h>

#include <string>

namespace crease::gl {

// Compiles and links a program from GLSL ES 3.00 sources (without the #version line), each preceded by
// `defines` ("#define NAME\n" lines) to pick a variant. Returns 0 and logs the compiler's message on
// failure.
GLuint buildProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource,
                    const std::string& defines = {});

// Logs (once per place) a GL error raised since the last check; `where` names the place.
void checkError(const char* where);

}  // namespace crease::gl
