#pragma once
// A GLES 3 context straight from EGL with no window (Mesa's surfaceless platform, or the default
// display with a small pbuffer), for offscreen runs when SDL's offscreen driver cannot give one.

#include <memory>
#include <string>

namespace crease {

class EglContext {
 public:
  // nullptr with `error` set when no GLES 3 context can be made. The context is current on return.
  static std::unique_ptr<EglContext> create(std::string* error);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace crease
