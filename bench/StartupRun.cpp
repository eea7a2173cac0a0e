// Runs one program once and prints how long it took to draw its first window and how much
// memory it held at its peak: "<milliseconds> <peak kB>". The program is asked through
// CIZHEN_REPORT_FIRST_PAINT to say "first paint" on its standard output once its first window
// is on the screen and to quit a little later (platform/FirstPaintReport.h). The time runs from
// just before the program is started to the moment that line arrives; the peak is the largest
// resident size the kernel saw over the whole run.
//
//   cizhen-bench-startup-run [--linger MS] PROGRAM [ARGUMENTS...]

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kGiveUpMs = 30000;

int fail(const char* what) {
  std::fprintf(stderr, "cizhen-bench-startup-run: %s\n", what);
  return 2;
}

// Reads the child's output until the report line or the end; true when the line came.
bool awaitReport(int fd) {
  std::string seen;
  char buffer[512];
  for (;;) {
    pollfd wanted{fd, POLLIN, 0};
    if (poll(&wanted, 1, kGiveUpMs) <= 0) return false;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<size_t>(got));
    if (seen.find("first paint\n") != std::string::npos) return true;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  std::string linger = "1000";
  if (argc > 2 && std::strcmp(argv[1], "--linger") == 0) {
    linger = argv[2];
    first = 3;
  }
  if (first >= argc) return fail("usage: cizhen-bench-startup-run [--linger MS] PROGRAM [ARGUMENTS...]");

  int out[2];
  if (pipe(out) != 0) return fail("no pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return fail("cannot start the program");
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("CIZHEN_REPORT_FIRST_PAINT", linger.c_str(), 1);
    execvp(argv[first], argv + first);
    _exit(127);
  }
  close(out[1]);
  const bool reported = awaitReport(out[0]);
  const auto painted = std::chrono::steady_clock::now();
  if (!reported) kill(child, SIGKILL);
  // Whatever else it writes is read and dropped, so it never blocks on a full pipe.
  char sink[512];
  while (read(out[0], sink, sizeof sink) > 0) {
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!reported) return fail("the program never reported its first paint");
  const double ms = std::chrono::duration<double, std::milli>(painted - start).count();
  std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : fail("the program did not end cleanly");
}
