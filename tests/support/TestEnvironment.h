#pragma once
// What both test programs set up before Qt starts: the offscreen platform, so fonts and
// canvases work without a display, a private runtime folder, and a home of their own for the
// settings and the player's data (the remembered word list, the book of missed words), so that
// a test never reads or writes the files of the person running it, nor of another test.

#include <cstdlib>
#include <filesystem>

namespace cizhen::testing {

namespace detail {
inline std::filesystem::path& privateHome() {
  static std::filesystem::path home;
  return home;
}
inline void removePrivateHome() {
  std::error_code ignored;
  if (!privateHome().empty()) std::filesystem::remove_all(privateHome(), ignored);
}
}  // namespace detail

inline void prepareTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; a test machine may have none.
    char folder[] = "/tmp/cizhen-test-runtime-XXXXXX";
    if (mkdtemp(folder)) setenv("XDG_RUNTIME_DIR", folder, 1);
  }
  char home[] = "/tmp/cizhen-test-home-XXXXXX";
  if (mkdtemp(home)) {
    detail::privateHome() = home;
    setenv("XDG_CONFIG_HOME", (detail::privateHome() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (detail::privateHome() / "data").c_str(), 1);
    std::atexit(detail::removePrivateHome);
  }
}

}  // namespace cizhen::testing
