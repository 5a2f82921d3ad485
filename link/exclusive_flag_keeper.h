// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

namespace vantrel {

// What the process table calls a keeper.
inline constexpr const char* ExclusiveFlagKeeperName = "vantrel-keeper";

// A terminal's exclusive flag outlives the process that set it for as long
// as anyone else holds the terminal (the other end of a pseudo-terminal, a
// program that opened the port as root): after a kill -9 every later open
// by a plain user, ours included, fails with "busy". The flag is ours to
// clear, so a small process of our own holds the line beside us and clears
// the flag once we are gone without having cleared it ourselves.
//
// A program that is gone that way died in an exchange: the timer may still
// wait inside its frame and would take the next program's command for a
// byte of it. So the keeper goes on holding the lock, shared, until the
// timer has given the frame up; an open that finds the lock held shared
// waits for that instead of calling the port busy.
class ExclusiveFlagKeeper {
 public:
  ExclusiveFlagKeeper() = default;
  ~ExclusiveFlagKeeper() { release(); }
  ExclusiveFlagKeeper(const ExclusiveFlagKeeper&) = delete;
  ExclusiveFlagKeeper& operator=(const ExclusiveFlagKeeper&) = delete;

  // Starts keeping the flag of the terminal open on `fd`. Without a keeper
  // (the system refused a process) the line works as before.
  void keep(int fd);
  // We cleared the flag ourselves: the keeper ends without touching it,
  // since another program may have set its own by then. Returns once the
  // keeper is gone, and with it its hold on the line and the lock. A keeper
  // that is gone already is no reason to stop.
  void release();

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;  // closes when we end, however we end; nothing is written to it
};

}  // namespace vantrel
