#pragma once
// Sends spdlog's default logger into memory for the life of the object, so a test can read what was said.

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace crease::testing {

class LogCapture {
 public:
  LogCapture() : previous_(spdlog::default_logger()) {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  // The lines logged as warnings or errors.
  std::vector<std::string> problems() const {
    std::vector<std::string> lines;
    for (const auto& message : sink_->last_raw()) {
      if (message.level >= spdlog::level::warn)
        lines.emplace_back(message.payload.data(), message.payload.size());
    }
    return lines;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace crease::testing
