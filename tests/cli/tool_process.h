// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

// One of our programs as a child, as a shell starts it: each of its
// standard descriptors is the given one, or closed where it is -1
// (`program >&-`). Run by the user with that id, without groups, where one
// is given (a test running as root only). A file size limit is set as
// `ulimit -f` sets it, with SIGXFSZ as a shell leaves it, whatever this
// process does with it.
inline pid_t StartProgram(const std::vector<std::string>& words, int in, int out, int err,
                          int user = -1, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  std::vector<std::string> copies = words;
  std::vector<char*> argv;
  for (std::string& word : copies) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int given[3] = {in, out, err};
    // Moved above 2 first, so that filling one descriptor never closes
    // another that is still to be given.
    int moved[3];
    for (int i = 0; i < 3; ++i) {
      moved[i] = given[i] < 0 ? -1 : ::fcntl(given[i], F_DUPFD, 10);
    }
    for (int i = 0; i < 3; ++i) {
      if (moved[i] < 0) {
        ::close(i);
      } else {
        ::dup2(moved[i], i);
      }
    }
    if (fileSizeLimit) {
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
    }
    if (user >= 0 && (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(user)) != 0 ||
                      ::setuid(static_cast<uid_t>(user)) != 0)) {
      ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Checks the condition every few milliseconds until it holds or the bound
// passes: for what no event of the simulated timer's tells.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The exit status, or 1000 plus the signal that ended the child; -1 when
// it has not ended within the bound (it is killed then).
inline int FinishProgram(pid_t pid, std::chrono::seconds bound = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

}  // namespace vantrel
