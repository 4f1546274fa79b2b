/*
 * Starts Xvfb as a child process, waits until it reports its display number through a pipe, and
 * points DISPLAY at it until the destructor ends the server.
 */
#include "tests/drawing/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace support {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw engine::Error("cannot make a pipe");
  const std::string report = std::to_string(ends[1]);
  m_server = fork();
  if (m_server == 0) {
    // This outlasts exec, so the server also ends when the test dies without running the
    // destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset",
           nullptr);
    _exit(1);
  }
  // With this copy open, the read below would never see the end of the pipe if the server failed.
  close(ends[1]);
  // The server writes its number and a line feed once it takes connections.
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw engine::Error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  kill(m_server, SIGTERM);
  // Reaps the child, so that no zombie is left.
  waitpid(m_server, nullptr, 0);
  unsetenv("DISPLAY");
}

void VirtualDisplay::Act(const std::string& commands) {
  if (std::system(("xdotool " + commands).c_str()) != 0) throw engine::Error("xdotool {} failed", commands);
}

}  // namespace support
