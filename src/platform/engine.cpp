/*
 * Drives one run from the options to the exit status. run() either answers a store query and
 * returns, or goes through start(), runFrame() until that returns false, writeReport() and
 * shutdown(). start() checks its input and takes the data folder's lock before it opens the store,
 * the display and the first scene. The state of the run sits in Loop, whose stop flag ends it
 * after the current frame; a scene failure the game does not handle also leaves its text in
 * failure_ for run() to report.
 */
#include "platform/engine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/duration_histogram.h"
#include "platform/frame.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/process_memory.h"
#include "platform/random.h"
#include "platform/render/render_components.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/stop_signals.h"
#include "platform/time.h"

namespace crease {

using Clock = std::chrono::steady_clock;

// Not owned. The constructor sets it, and the destructor clears it only if a newer engine has not
// taken its place.
static Engine* g_engine = nullptr;
static Clock::time_point g_processStart = Clock::now();

void Engine::markProcessStart() {
  g_processStart = Clock::now();
}

struct Engine::Loop {
  std::unique_ptr<InputScriptPlayer> script;
  double scriptEnd = 0;
  // Negative means no limit.
  int64_t frameLimit = -1;
  FrameLoop frame;
  Clock::time_point lastFrame;
  Clock::time_point startWall;
  DurationHistogram logicMs, renderMs;
  // logicMs split: the frames without a scene load, and those that build a scene.
  DurationHistogram steadyLogicMs, sceneLoadLogicMs;
  // Negative until the first picture is drawn, which is how runFrame() measures start-up just
  // once.
  double startupMs = -1;
  bool stop = false;
  // Filled by the script and requestScreenshot(), emptied after presenting: a name added later
  // than that waits for the next frame.
  std::vector<std::string> shotsDue;
};

Engine::Engine(RunOptions options, GameDefinition game)
    : options_(std::move(options)), game_(std::move(game)), loop_(std::make_unique<Loop>()) {
  g_engine = this;
}

Engine::~Engine() {
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::current() {
  return *g_engine;
}

// Also covers an engine whose start() has not opened its store yet. The fallback is one static
// object, so what is written to it stays for later callers in the process.
KvStore& Engine::store() {
  if (g_engine && g_engine->store_) return *g_engine->store_;
  static std::unique_ptr<KvStore> memory = KvStore::open({});  // tests without an engine
  return *memory;
}

// The binary's own folder, so the assets are found whatever the working directory is; that
// directory is only the fallback when the link cannot be read.
static std::filesystem::path exeDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : p.parent_path();
}

// Strings come back exactly as stored, without quotes or escapes, so they are not JSON on their
// own.
static std::string valueJson(const KvStore::Value& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return nlohmann::json(*f).dump();
  return std::get<std::string>(v);
}

int Engine::queryStore() {
  const std::filesystem::path file =
      std::filesystem::path(options_.dataDir.empty() ? defaultDataDir() : options_.dataDir) / "profile.db";
  // Queries only read: the file is opened read-only, so nothing (not even a damaged file) is touched.
  std::unique_ptr<KvStore> store;
  std::error_code ec;
  // No profile yet is not an error: an empty store stands in, so a lookup ends with kExitNoSuchKey
  // and a dump prints an empty object.
  if (std::filesystem::exists(file, ec)) {
    std::string problem;
    bool damaged = false;
    store = KvStore::openReadOnly(file, problem, damaged);
    if (!store) {
      std::cerr << "crease: profile store " << file.string() << (damaged ? " is damaged: it " : " ")
                << problem << (damaged ? "; the game moves it aside and starts afresh at its next start" : "")
                << "\n";
      return kExitFailed;
    }
  } else {
    store = KvStore::open({});
  }
  if (!options_.getKey.empty()) {
    auto v = store->get(options_.getKey);
    if (!v) {
      std::cerr << "no such key: " << options_.getKey << "\n";
      return kExitNoSuchKey;
    }
    std::cout << valueJson(*v) << "\n";
    return kExitOk;
  }
  // The type beside each value keeps int 1 and float 1.0 apart for readers that treat all JSON
  // numbers alike.
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const auto& e : store->entries()) {
    if (auto* i = std::get_if<int32_t>(&e.value))
      all[e.key] = {{"type", "int"}, {"value", *i}};
    else if (auto* f = std::get_if<float>(&e.value))
      all[e.key] = {{"type", "float"}, {"value", *f}};
    else
      all[e.key] = {{"type", "string"}, {"value", std::get<std::string>(e.value)}};
  }
  std::cout << all.dump(2) << "\n";
  return kExitOk;
}

// Empty, or why a report could not be written there: found out before the run, not after it.
static std::string reportProblem(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return "it is a folder";
  // A bare name such as report.json has no parent path; it would be written to the working
  // directory.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) return "there is no folder " + folder.string();
  // An existing file must be writable itself; a new one needs a folder that lets it be created.
  const std::filesystem::path& written = std::filesystem::exists(file, ec) ? file : folder;
  if (::access(written.c_str(), W_OK) != 0) return std::strerror(errno);
  return {};
}

// On failure the caller must still run shutdown(), which copes with the parts that were not
// reached.
bool Engine::start(std::string* error) {
  auto failed = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  spdlog::set_level(options_.verbose ? spdlog::level::debug : spdlog::level::warn);
  resetEngineStatics();
  Device::setHeadless(options_.headless);
  Random::seed(options_.seed ? *options_.seed
                             : static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
  const auto base = exeDir();
  Resources::setRoots({base / "assets", base / "data"});

  // Bad input stops the run before anything is opened or written.
  if (!options_.reportFile.empty()) {
    if (const std::string why = reportProblem(options_.reportFile); !why.empty())
      return failed(fmt::format("report {} cannot be written ({})", options_.reportFile, why));
  }
  if (!options_.inputFile.empty()) {
    std::ifstream in(options_.inputFile, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ParsedScript parsed = parseInputScript(ss.str());
    if (parsed.error) return failed(options_.inputFile + ": " + parsed.error->message);
    // Read before the events are moved into the player.
    loop_->scriptEnd = scriptEnd(parsed.events);
    loop_->script = std::make_unique<InputScriptPlayer>(std::move(parsed.events));
  }

  const std::filesystem::path dataDir = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);  // a folder that cannot be made: the store says so
  std::string busy;
  // Taken before the store and the clock are opened. shutdown() leaves lock_ alone, so the last
  // flush still happens under it.
  lock_ = DataFolderLock::acquire(dataDir, &busy);
  if (!lock_) return failed(busy);
  store_ = KvStore::open(dataDir / "profile.db");
  SecureClock::open(dataDir / "clock.json");

  DisplayConfig dc;
  dc.width = options_.width;
  dc.height = options_.height;
  dc.renderScale = options_.renderScale;
  // A headless run needs real drawing only for screenshots; without a folder for them it gets no
  // graphics at all.
  dc.mode = !options_.headless               ? DisplayConfig::Mode::Window
            : options_.screenshotDir.empty() ? DisplayConfig::Mode::None
                                             : DisplayConfig::Mode::Offscreen;
  std::string why;
  display_ = Display::create(dc, &why);
  if (!display_) return failed(why);
  // The size in pixels can differ from the one asked for: 960x640 on a screen with a scale of 2
  // gives 1920x1280.
  const Vec2 sz = display_->size();
  Screen::setSize(static_cast<int>(sz.x), static_cast<int>(sz.y));

  if (!options_.screenshotDir.empty()) std::filesystem::create_directories(options_.screenshotDir, ec);
  // A headless run with no script, autoplay or frame count might never end, so it gets 600 frames,
  // 10 seconds at the fixed step of 1/60 s.
  if (options_.frames)
    loop_->frameLimit = *options_.frames;
  else if (options_.headless && !loop_->script && !options_.autoplay)
    loop_->frameLimit = 600;

  if (options_.headless && !options_.mixFile.empty()) Audio::mixToFile(options_.mixFile);
  // Headless runs stay silent unless they mix to a file.
  Audio::useDevice(!options_.headless || !options_.mixFile.empty());
  scene_ = std::make_unique<Scene>();
  registerEngineComponents();
  setViewerCamera(options_.camera);
  if (game_.registerComponents) game_.registerComponents();
  // No first scene at all leaves the scene empty (tests build their own).
  const std::string first = options_.scene.empty() ? game_.firstScene : options_.scene;
  if (!first.empty()) scene_->loadSceneNow(first);
  if (auto failure = scene_->takeLoadFailure())
    return failed(fmt::format("scene '{}' cannot be loaded: {}", failure->scene, failure->why));
  // Set after the first scene is loaded, so neither the first frame's step nor the report's wall
  // time includes the loading.
  loop_->startWall = loop_->lastFrame = Clock::now();
  return true;
}

// When the game answers true it has dealt with the failure and the run goes on. Otherwise the loop
// stops after this frame and run() returns kExitFailed, with the report still written.
void Engine::sceneLoadFailed(const Scene::LoadFailure& failure) {
  const std::string message = fmt::format("scene '{}' cannot be loaded: {}", failure.scene, failure.why);
  if (game_.sceneLoadFailed && game_.sceneLoadFailed(failure.scene)) {
    spdlog::error("{}", message);
    return;
  }
  failure_ = message;
  loop_->stop = true;
}

void Engine::requestScreenshot(const std::string& name) {
  loop_->shotsDue.push_back(name);
}

void Engine::takeScreenshot(const std::string& name) {
  if (options_.screenshotDir.empty()) return;
  display_->renderer().screenshot(std::filesystem::path(options_.screenshotDir) / (name + ".png"));
}

// A frame: the window's events and the input script's due events, then the frame's phases (FrameLoop::run
// lists them), presenting and the screenshots asked for in this frame, and whether the run goes on.
bool Engine::runFrame() {
  Loop& L = *loop_;
  const auto t0 = Clock::now();

  const DisplayEvents ev = display_->pollEvents();
  if (ev.quit) L.stop = true;
  if (ev.paused) scene_->broadcastPause(true);
  if (ev.resumed) scene_->broadcastPause(false);
  // Headless runs keep this fixed step, so their game time does not depend on the machine's speed.
  // Otherwise real time is used, capped at 0.1 s: after a stall of 3 s the game moves on by only
  // 0.1 s.
  float dt = 1.0f / 60.0f;
  if (!options_.headless) {
    dt = std::clamp(std::chrono::duration<float>(t0 - L.lastFrame).count(), 0.0f, 0.1f);
  }
  L.lastFrame = t0;
  if (L.script) {
    // The clock still stands at the previous frame, so dt is added to get the events of the frame
    // about to run.
    auto due = L.script->advance(Time::unscaledTime() + dt, display_->size());
    for (auto& s : due.shots) L.shotsDue.push_back(s);
    if (due.quit) L.stop = true;
  }
  const double eventsMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

  Renderer& r = display_->renderer();
  FrameLoop::Hooks hooks;
  hooks.beforeUpdates = game_.beforeFrame;
  // Called from within frame.run(). The frame is ended and presented before the screenshots, so
  // they show the finished picture.
  hooks.afterGui = [&] {
    r.endFrame();
    display_->present();
    if (L.startupMs < 0) {
      // Start-up ends when the first picture is really drawn, not when it is handed to the rasteriser.
      r.finish();
      L.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count();
    }
    for (const auto& s : L.shotsDue) takeScreenshot(s);
    L.shotsDue.clear();
  };
  const FrameTimes times = L.frame.run(*scene_, dt, display_->size(), &r, hooks);
  const auto t1 = Clock::now();
  if (auto failure = scene_->takeLoadFailure()) sceneLoadFailed(*failure);
  if (store_->flushDue()) store_->flush();
  const double afterMs = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
  // Event handling, failed loads and store flushes happen outside frame.run(), so their time is
  // added to what it measured: 0.2 + 4.0 + 0.3 ms counts as 4.5.
  const double logicMs = eventsMs + times.logicMs + afterMs;
  L.logicMs.add(logicMs);
  (times.loadedScene ? L.sceneLoadLogicMs : L.steadyLogicMs).add(logicMs);
  L.renderMs.add(times.renderMs);

  // Signals are only looked at between frames, so a stopped run still writes its report and
  // flushes the store.
  if (Device::quitRequested() || StopSignals::received() != 0) L.stop = true;
  // Checked after the frame, so even a limit of 0 runs one.
  if (L.frameLimit >= 0 && Time::frameCount() >= L.frameLimit) L.stop = true;
  // An explicit frame count overrides these two endings. Otherwise a script gets one more second
  // for its last effects: with scriptEnd at 4 the run stops once the time passes 5. Autoplay
  // ignores the script's end.
  if (options_.headless && !options_.frames) {
    if (L.script && L.script->finished() && Time::unscaledTime() > L.scriptEnd + 1.0 && !options_.autoplay)
      L.stop = true;
    if (game_.finished && game_.finished()) L.stop = true;
  }
  return !L.stop;
}

// Must run before shutdown(), while the game can still fill in its figures from a live scene.
// Returns an empty string on success or when no report was asked for.
std::string Engine::writeReport() {
  if (options_.reportFile.empty()) return {};
  Loop& L = *loop_;
  nlohmann::ordered_json j;
  j["frames"] = Time::frameCount();
  j["game_seconds"] = Time::timeAsDouble();
  j["wall_seconds"] = std::chrono::duration<double>(Clock::now() - L.startWall).count();
  nlohmann::json game = nlohmann::json::object();
  if (game_.fillReport) game_.fillReport(game);
  // A game key named like one above replaces the engine's value; "timing" is set afterwards, so
  // there the engine's wins.
  for (auto& [k, v] : game.items()) j[k] = v;
  j["timing"] = {{"startup_ms", L.startupMs},
                 {"logic_ms_p50", L.logicMs.percentile(0.5)},
                 {"logic_ms_p99", L.logicMs.percentile(0.99)},
                 {"logic_ms_max", L.logicMs.percentile(1)},
                 {"logic_ms_p99_without_scene_loads", L.steadyLogicMs.percentile(0.99)},
                 {"scene_loads", L.sceneLoadLogicMs.count()},
                 {"scene_load_logic_ms_max", L.sceneLoadLogicMs.percentile(1)},
                 {"render_ms_p50", L.renderMs.percentile(0.5)},
                 {"render_ms_p99", L.renderMs.percentile(0.99)},
                 {"peak_rss_mb", peakResidentMegabytes()}};
  std::ofstream out(options_.reportFile, std::ios::trunc);
  out << j.dump(2) << "\n";
  // Closing flushes the buffer, so a full disk shows up in the check below rather than being
  // missed.
  out.close();
  if (!out)
    return fmt::format("report {} could not be written ({})", options_.reportFile, std::strerror(errno));
  return {};
}

// Also runs after a failed start(), hence the null checks. Quit is broadcast first, so that what
// components store in answer to it is still flushed. The display goes last, after the scene and
// the resources that may use its renderer.
void Engine::shutdown() {
  if (scene_) {
    scene_->broadcastQuit();
    scene_->clear();
  }
  resetEngineStatics();
  if (store_) store_->flush();
  SecureClock::save();
  Resources::clear();
  scene_.reset();
  display_.reset();
}

void Engine::fail(const std::string& message) const {
  std::cerr << "crease: " << message << "\n";
  // Started from a desktop, the game may have no terminal to read.
  if (!options_.headless) Display::alert("Crease", message);
}

// Logs go to standard error, so that what the store queries print stays clean.
static void logToStandardError() {
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
}

// A failure outranks a stop signal, and a signal outranks the game's own status: SIGTERM (15)
// gives kExitSignalBase + 15 whatever exitStatus would say.
int Engine::run() {
  logToStandardError();
  if (!options_.getKey.empty() || options_.dumpStore) return queryStore();
  StopSignals::install();
  std::string error;
  if (!start(&error)) {
    // Before fail(), whose dialog waits for the player: by then the store is flushed and the
    // window is gone.
    shutdown();
    fail(error);
    return kExitFailed;
  }
  while (runFrame()) {
  }
  const std::string reportError = writeReport();
  shutdown();
  // If both went wrong, the scene failure is the one shown.
  if (!failure_.empty() || !reportError.empty()) {
    fail(failure_.empty() ? reportError : failure_);
    return kExitFailed;
  }
  if (const int signal = StopSignals::received()) return kExitSignalBase + signal;
  return game_.exitStatus ? game_.exitStatus() : kExitOk;
}

}  // namespace crease
