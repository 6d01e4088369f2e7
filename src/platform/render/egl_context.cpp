/*
 * Sets up an OpenGL ES 3 context without a window, in the order EGL needs: display, API, config,
 * context, then making it current. Each handle is stored in the EglContext as soon as it exists,
 * so when a later step fails the destructor undoes just what was made. A surface is created only
 * if the context cannot be current without one.
 */
#include "platform/render/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include <fmt/format.h>

namespace crease {

namespace {

EGLDisplay openDisplay() {
  // Asking without a display lists the client extensions; the answer is null where EGL does not
  // support that query.
  const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (ext && std::strstr(ext, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    }
  }
  // Also reached when the surfaceless platform is listed but does not initialise.
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(std::string* error) {
  auto fail = [error](const char* why) -> std::unique_ptr<EglContext> {
    // eglGetError reports on the latest EGL call, so it is read here, before the unfinished
    // context is torn down and its own calls replace the error.
    if (error) *error = fmt::format("{} (EGL error {:#x})", why, eglGetError());
    return nullptr;
  };
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<EglContext> c(new EglContext);
  EGLDisplay d = openDisplay();
  if (d == EGL_NO_DISPLAY) return fail("no EGL display");
  c->display_ = d;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL has no OpenGL ES");
  // The pbuffer bit is asked for even though the surface may not be needed, because the fallback
  // below uses this same config.
  const EGLint want[] = {EGL_SURFACE_TYPE,
                         EGL_PBUFFER_BIT,
                         EGL_RENDERABLE_TYPE,
                         EGL_OPENGL_ES3_BIT,
                         EGL_RED_SIZE,
                         8,
                         EGL_GREEN_SIZE,
                         8,
                         EGL_BLUE_SIZE,
                         8,
                         EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(d, want, &config, 1, &count) || count < 1)
    return fail("no EGL config for OpenGL ES 3");
  const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext ctx = eglCreateContext(d, config, EGL_NO_CONTEXT, attrs);
  if (ctx == EGL_NO_CONTEXT) return fail("no OpenGL ES 3 context");
  c->context_ = ctx;
  // Drawing goes to the renderer's own framebuffer; a 1x1 pbuffer only where surfaceless is refused.
  if (!eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
    const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLSurface s = eglCreatePbufferSurface(d, config, pb);
    if (s == EGL_NO_SURFACE) return fail("no EGL surface");
    c->surface_ = s;
    if (!eglMakeCurrent(d, s, s, ctx)) return fail("EGL context cannot be made current");
  }
  return c;
}

EglContext::~EglContext() {
  if (!display_) return;
  // The context is released first, since EGL puts off destroying one that is still current. The
  // display goes last, as the calls before it need it.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  if (context_) eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

}  // namespace crease
