/*
 * Builds shader programs from source text and reports GL errors through the log. Both shader
 * stages go through one compile step that adds the version, precision and variant lines; 0 stands
 * for failure throughout, and whatever was made up to then is deleted.
 */
#include "platform/render/gl.h"

#include <set>
#include <string>

#include <spdlog/spdlog.h>

namespace crease::gl {

static GLuint compile(const char* name, GLenum kind, const std::string& defines, const std::string& body) {
  // World positions need full precision; colours and texture coordinates do with medium.
  const std::string src = std::string("#version 300 es\nprecision ") +
                          (kind == GL_VERTEX_SHADER ? "highp" : "mediump") + " float;\n" + defines + body;
  const char* text = src.c_str();
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    spdlog::error("shader {} ({}) does not compile: {}", name,
                  kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint buildProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource,
                    const std::string& defines) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, defines, vertexSource);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  // Checked after both compiles, so one run logs the errors of both stages.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks an attached shader for deletion; it goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    spdlog::error("shader {} does not link: {}", name, log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void checkError(const char* where) {
  const GLenum e = glGetError();
  if (e == GL_NO_ERROR) return;
  // Remembers places, not error codes: a different error later at the same place is not logged,
  // which keeps a fault in each frame from flooding the log.
  static std::set<std::string> reported;
  if (reported.insert(where).second) spdlog::error("GL error 0x{:x} at {}", e, where);
}

}  // namespace crease::gl
