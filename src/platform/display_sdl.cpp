// The SDL displays: a desktop window with a GLES 3.0 context, or SDL's offscreen driver (falling back
// to a window-less EGL context) for headless runs that write screenshots.

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/render/egl_context.h"
#include "platform/render/gles_renderer.h"

namespace crease {

namespace {

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The GL driver's libraries stay loaded until the process ends instead of being unloaded with the last
// context. Nothing changes for the game; a leak checker (the sanitizer build) then still sees what the
// driver holds and can name the driver in its reports, where an unloaded one leaves nameless leaks.
void keepGraphicsDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* driver : {"/dri/", "libEGL_mesa", "libGLX_mesa", "libgallium"}) {
          if (name.find(driver) != std::string::npos)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

std::string noDisplay(const std::string& why) {
  return "no display to open a window on (" + why +
         "). To play, start Crease in a desktop session. To look at it without a display, run it headless "
         "with a script of 'at SECONDS shot NAME' lines: crease --headless --input script.txt --screenshot "
         "shots (see README)";
}

// Window and offscreen displays share the event handling; offscreen simply gets none from the user.
class SdlDisplay final : public Display {
 public:
  ~SdlDisplay() override {
    renderer_.reset();  // GL objects go while their context is current
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    egl_.reset();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  static std::unique_ptr<Display> create(const DisplayConfig& config, std::string* error);

  DisplayEvents pollEvents() override;
  Vec2 size() const override { return pixels_; }
  Renderer& renderer() override { return *renderer_; }
  void present() override {
    if (config_.mode != DisplayConfig::Mode::Window || !window_) return;
    renderer_->blitToWindow(static_cast<int>(pixels_.x), static_cast<int>(pixels_.y));
    SDL_GL_SwapWindow(window_);
  }

 private:
  bool openSdl(std::string* error);
  bool openEgl(std::string* error);
  Vec2 toPixels(float x, float y) const { return {x * pointScale_.x, y * pointScale_.y}; }
  void setPaused(bool paused, DisplayEvents& ev);
  // One refresh of the window's display (60 Hz when it does not say).
  double frameBudgetMs() const;

  DisplayConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<EglContext> egl_;
  std::unique_ptr<GlesRenderer> renderer_;
  bool videoUp_ = false;
  Vec2 pixels_{0, 0};
  Vec2 pointScale_{1, 1};  // window points to drawable pixels (high-density screens)
  bool paused_ = false;
  // The game's finger id of each SDL finger that is down: the lowest id free when it touched (the mouse
  // is finger 0 while its button is held).
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  int fingerFor(SDL_FingerID sdl);
};

bool SdlDisplay::openSdl(std::string* error) {
  const bool window = config_.mode == DisplayConfig::Mode::Window;
  if (window && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) {
    *error = noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
  }
  if (!window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = window ? noDisplay(SDL_GetError()) : std::string("offscreen video: ") + SDL_GetError();
    return false;
  }
  videoUp_ = true;
  // When no desktop answers, SDL falls back to drivers that show nothing; a window there would be an
  // invisible game. Asked for by name (SDL_VIDEODRIVER), they are the user's choice.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (window && (driver == "offscreen" || driver == "dummy") && !envSet("SDL_VIDEODRIVER")) {
    const char* display = std::getenv("DISPLAY");
    *error = noDisplay(display && *display ? fmt::format("DISPLAY={} does not answer", display)
                                           : "WAYLAND_DISPLAY does not answer");
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // drawing happens in the renderer's own framebuffer
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (window) flags |= SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  // Offscreen, nothing is drawn into the window's surface (the renderer draws into its own frame): at
  // the screen's size it would hold a frame's worth of memory (8 MB at 1080p) for nothing.
  window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             window ? config_.width : 1, window ? config_.height : 1, flags);
  if (!window_) {
    *error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  if (window) {
    if (SDL_GL_SetSwapInterval(1) != 0) spdlog::info("vsync unavailable: {}", SDL_GetError());
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    pixels_ = {static_cast<float>(dw), static_cast<float>(dh)};
    pointScale_ = {static_cast<float>(dw) / static_cast<float>(config_.width),
                   static_cast<float>(dh) / static_cast<float>(config_.height)};
    SDL_StartTextInput();
  }
  return true;
}

double SdlDisplay::frameBudgetMs() const {
  SDL_DisplayMode mode{};
  const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  const int hz = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
  return 1000.0 / hz;
}

bool SdlDisplay::openEgl(std::string* error) {
  egl_ = EglContext::create(error);
  return egl_ != nullptr;
}

std::unique_ptr<Display> SdlDisplay::create(const DisplayConfig& config, std::string* error) {
  std::unique_ptr<SdlDisplay> d(new SdlDisplay);
  d->config_ = config;
  d->pixels_ = {static_cast<float>(config.width), static_cast<float>(config.height)};
  std::string why;
  bool ok = d->openSdl(&why);
  if (ok) d->renderer_ = createGlesRenderer();
  if (!d->renderer_ && config.mode == DisplayConfig::Mode::Offscreen) {
    spdlog::info("SDL offscreen gave no GLES 3 context ({}); using EGL directly", ok ? "too old" : why);
    // Drop SDL's context first so the EGL one is the current one.
    if (d->context_) SDL_GL_DeleteContext(d->context_);
    if (d->window_) SDL_DestroyWindow(d->window_);
    d->context_ = nullptr;
    d->window_ = nullptr;
    ok = d->openEgl(&why);
    if (ok) d->renderer_ = createGlesRenderer();
  }
  if (!ok || !d->renderer_) {
    if (error) *error = ok ? "the graphics driver has no OpenGL ES 3.0" : why;
    return nullptr;
  }
  keepGraphicsDriverLoaded();
  if (config.renderScale)
    d->renderer_->setRenderScale(RenderScale::fixed(*config.renderScale));
  else if (config.mode == DisplayConfig::Mode::Window)
    d->renderer_->setRenderScale(RenderScale::automatic(d->frameBudgetMs()));
  return d;
}

int SdlDisplay::fingerFor(SDL_FingerID sdl) {
  auto taken = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; });
  };
  int id = mouseDown_ ? 1 : 0;
  while (taken(id)) ++id;
  fingers_[sdl] = id;
  return id;
}

void SdlDisplay::setPaused(bool paused, DisplayEvents& ev) {
  if (paused == paused_) return;
  paused_ = paused;
  (paused ? ev.paused : ev.resumed) = true;
}

DisplayEvents SdlDisplay::pollEvents() {
  DisplayEvents ev;
  if (!videoUp_) return ev;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        ev.quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them would count twice.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        const Vec2 p = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        if (mouseDown_)
          Input::queuePointerDown(p);
        else
          Input::queuePointerUp(p);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::queuePointerMove(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vec2 p(e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y);
        if (e.type == SDL_FINGERDOWN) {
          Input::queuePointerDown(p, fingerFor(e.tfinger.fingerId));
          break;
        }
        const auto it = fingers_.find(e.tfinger.fingerId);
        if (it == fingers_.end()) break;
        if (e.type == SDL_FINGERMOTION) {
          Input::queuePointerMove(p, it->second);
        } else {
          Input::queuePointerUp(p, it->second);
          fingers_.erase(it);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          if (!e.key.repeat) Input::queueBackKey();
        } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
          Input::queueBackspace();
        }
        break;
      case SDL_TEXTINPUT:
        Input::queueText(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          setPaused(true, ev);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          setPaused(false, ev);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true, ev);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false, ev);
        break;
      default:
        break;
    }
  }
  return ev;
}

}  // namespace

void Display::alert(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::unique_ptr<Display> Display::create(const DisplayConfig& config, std::string* error) {
  if (config.mode == DisplayConfig::Mode::None) return createNullDisplay(config.width, config.height);
  std::string why;
  auto d = SdlDisplay::create(config, &why);
  if (!d && error) *error = why;
  return d;
}

}  // namespace crease
