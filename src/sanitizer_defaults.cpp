// Built into the game and its tests only by the sanitizer build (CREASE_SANITIZE): LeakSanitizer takes
// its default options from here, so every run of that build (ctest, the games the tests start, a run by
// hand) skips the leaks of the GL driver itself, listed in tests/lsan_suppressions.txt.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" CREASE_LSAN_SUPPRESSIONS;
}
