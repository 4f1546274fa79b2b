/*
 * Starts a program with its output and log going to files and its input coming from a socket, then
 * watches it and ends it. IsRunning is the one place that collects the exit status, and the
 * waiting, writing and signalling methods go through it, so no signal is sent to an id that has
 * already been given up. Destruction kills the program first, and then reports its log if the test
 * has failed.
 */
#include "tests/processes/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/text/strings.h"

namespace support {

using namespace engine;

namespace {

constexpr size_t kShownOfLog = 4000;

// Closed on exec, so the program keeps only the copies made as its standard streams.
int Create(const Path& file) { return open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); }

/// Where a failed test's programs leave their whole logs and output: a folder for each test under the folder that
/// BILLIARDS_TEST_LOGS names, if it names one.
std::optional<Path> KeptLogsFolder() {
  const char* root = std::getenv("BILLIARDS_TEST_LOGS");
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!root || !*root || !test) return std::nullopt;
  return Path(root) / fmt::format("{}.{}", test->test_suite_name(), test->name());
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
  using namespace std::chrono;
  // The condition is tried before the clock is read, so it is asked at least once even with a
  // limit of zero.
  for (const auto end = steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(10ms)) {
    if (steady_clock::now() >= end) return false;
  }
  return true;
}

Process::Process(const std::string& program, std::vector<std::string> arguments) : m_program(program) {
  // The program is looked for beside the running test's own executable, and its full path becomes
  // the first argument.
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
  // These point into the strings of arguments, which must not change from here on. execv needs the
  // null at the end.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  const int output = Create(m_folder / "output"), log = Create(m_folder / "log");
  int input[2];  // A socket, so that writing to one that has ended raises no signal.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) {
    close(output);
    close(log);
    throw Error("cannot start {}", program);
  }
  // All strings and files are prepared before this, so that the child makes only plain system
  // calls until it becomes the program.
  m_id = fork();
  if (m_id == 0) {
    // Linux sends this signal when the thread that forked ends, so a Process must be made on a
    // thread that lasts as long as it is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input[0], STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execv(pointers[0], pointers.data());
    // Reached only if execv fails. _exit skips the test's own exit handlers and buffers, which the
    // child has copies of.
    _exit(127);
  }
  close(input[0]);
  m_input = input[1];
  close(output);
  close(log);
  if (m_id < 0) {
    close(m_input);  // No destructor runs for it.
    throw Error("cannot start {}", program);
  }
}

Process::~Process() {
  // Kill also waits, so the log is complete before it is read below.
  Kill();
  close(m_input);
  if (!testing::Test::HasFailure()) return;
  const std::string log = Log();
  // Shows the last 4000 bytes: a log of 5000 is cut from 1000, and one of 300 is shown from 0.
  fmt::print("---- The log of {} ends:\n{}\n", m_program, log.substr(log.size() - std::min(log.size(), kShownOfLog)));
  if (const auto kept = KeptLogsFolder()) {
    // The id keeps apart several runs of one program in the same test.
    const Path named = *kept / fmt::format("{}-{}", m_program, m_id);
    std::error_code error;
    std::filesystem::create_directories(*kept, error);
    if (!error) std::filesystem::copy_file(m_folder / "log", named.string() + ".log", error);
    if (!error) std::filesystem::copy_file(m_folder / "output", named.string() + ".out", error);
    if (error) {
      fmt::print("---- Its log and output cannot be kept in {}: {}\n", kept->string(), error.message());
    } else {
      fmt::print("---- Its whole log and output are {}.log and .out\n", named.string());
    }
  }
}

std::string Process::Output() const { return ReadTextFile(m_folder / "output"); }
std::string Process::Log() const { return ReadTextFile(m_folder / "log"); }

bool Process::Logs(std::string_view text, std::chrono::seconds limit) {
  // The wait also ends when the program does, so the log is read once more: the text may be its
  // last words, or may never have come.
  return Eventually([&] { return !IsRunning() || Contains(Log(), text); }, limit) && Contains(Log(), text);
}

bool Process::IsRunning() {
  if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id) {
    // Exit status 3 gives 3, and death by SIGKILL gives -9. Once set, it is never asked for again.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !m_status;
}

void Process::Write(std::string_view text) {
  // One that has ended reads nothing, and is not written to.
  for (size_t done = 0; done < text.size() && IsRunning();) {
    const ssize_t count = send(m_input, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (count < 0 && errno != EINTR) return;
    // A send may take only part of the text, and the loop goes on from there. An interrupted one
    // counts as 0 and is tried again; any other error ends the writing silently.
    done += std::max<ssize_t>(count, 0);
  }
}

void Process::Signal(int signal) {
  if (IsRunning()) kill(m_id, signal);
}

std::optional<int> Process::Wait(std::chrono::seconds limit) {
  return Eventually([&] { return !IsRunning(); }, limit) ? m_status : std::nullopt;
}

std::optional<int> Process::Stop() {
  // A program that ignores this is not killed here: Wait gives nothing after its limit.
  Signal(SIGTERM);
  return Wait();
}

void Process::Kill() {
  Signal(SIGKILL);
  Wait();
}

}  // namespace support
