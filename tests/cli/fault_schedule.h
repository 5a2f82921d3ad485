// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule of the fault test: which exchange comes, what goes wrong on
// the line while it runs, and what the timer must hold afterwards.

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "config/timer_image.h"
#include "link/image_transfer.h"
#include "link/serial_port.h"
#include "link/timer_protocol.h"
#include "tests/cli/cli_fixture.h"

namespace vantrel {

using std::chrono::milliseconds;

inline constexpr int StepCount = 240;
inline constexpr auto SettleBound = milliseconds(5000);
// How much later than the program waits for it a late byte comes.
inline constexpr auto Lateness = milliseconds(300);

enum class Kind { ReadImage, ProgramImage, ReadLimits, ProgramLimits, Positions, Pulse, ConfigOff };
inline constexpr std::array AllKinds{Kind::ReadImage,     Kind::ProgramImage, Kind::ReadLimits,
                                     Kind::ProgramLimits, Kind::Positions,    Kind::Pulse,
                                     Kind::ConfigOff};
// A whole image takes four seconds to program: it comes up rarely.
inline constexpr std::array KindWeights{8.0, 0.6, 8.0, 8.0, 8.0, 8.0, 4.0};

enum class Fault {
  None,
  StrayBytes,  // waiting on the line before the command
  NoEcho,
  WrongEcho,
  LateEcho,     // past the reply time-out
  DroppedByte,  // a data byte of a read never comes
  LateByte,     // a data byte of a read comes past its time-out
  LineGone,     // during the data of a block
  WornCell,     // a byte written to one address does not stick
  // The echo comes past the reply time-out and the tool is run again at
  // once: the timer takes the new command for the first byte of the frame
  // it still waits for, and its late echo would pass for the new answer.
  StaleEcho,
  // SIGINT, SIGTERM, SIGHUP or SIGQUIT comes while the tool reads or programs the
  // whole image: after `at` bytes of a write, or while the timer holds data
  // byte `at` of a read (a program's own read before it writes) back.
  StopSignal,
};

// A stopped program still has this many bytes to write, ten milliseconds
// each, when the signal is sent: a signal that a busy machine holds up
// still comes in the middle of the write.
inline constexpr int BytesLeftAfterStop = 100;
// A read is stopped while the timer holds one data byte back this long:
// long enough to stop it in, short enough that the read would go on.
inline constexpr auto HeldByteDelay = milliseconds(SerialPort::DefaultReadTimeoutConstant / 2);
// What the tool sends before the data of a block: the command and the
// frame's two words.
inline constexpr int CommandAndFrameBytes = 5;

struct StopSignalCase {
  int signal;
  const char* name;
  int status;  // as a shell reports a program the signal ended
};
inline constexpr std::array StopSignalCases{
    StopSignalCase{SIGINT, "SIGINT", 130}, StopSignalCase{SIGTERM, "SIGTERM", 143},
    StopSignalCase{SIGHUP, "SIGHUP", 129}, StopSignalCase{SIGQUIT, "SIGQUIT", 131}};

// A stop signal that came after the tool had put its own handling away
// would end the whole test program; this one notes it instead.
inline volatile std::sig_atomic_t UnheededSignal = 0;

extern "C" inline void NoteUnheededSignal(int signal) {
  UnheededSignal = signal;
}

inline const char* Name(Kind kind) {
  constexpr std::array names{"read image", "program image", "read limits", "program limits",
                             "positions",  "pulse",         "config off"};
  return names[static_cast<std::size_t>(kind)];
}

inline const char* Name(Fault fault) {
  constexpr std::array names{"none",      "stray bytes",  "no echo",    "wrong echo",
                             "late echo", "dropped byte", "late byte",  "line gone",
                             "worn cell", "stale echo",   "stop signal"};
  return names[static_cast<std::size_t>(fault)];
}

inline bool IsRead(Kind kind) {
  return kind == Kind::ReadImage || kind == Kind::ReadLimits;
}

inline bool IsProgram(Kind kind) {
  return kind == Kind::ProgramImage || kind == Kind::ProgramLimits;
}

// How often the user stops a command: a whole-image program, rare in the
// schedule and long, quite often; a read, common and quick, seldom. Only
// the command-line tool's commands take a stop signal.
inline double StopChance(Kind kind) {
  switch (kind) {
    case Kind::ReadImage:
      return 0.05;
    case Kind::ProgramImage:
      return 0.3;
    default:
      return 0.0;
  }
}

inline int ReplyTimeoutOf(Kind kind) {
  switch (kind) {
    case Kind::Positions:
      return ReplyTimeout::ServoPositions;
    case Kind::Pulse:
      return ReplyTimeout::ServoPulse;
    default:
      return ReplyTimeout::ReadBlock;
  }
}

inline ImageBlock BlockOf(Kind kind) {
  return kind == Kind::ReadImage || kind == Kind::ProgramImage ? WholeImage : LimitsBlock;
}

inline std::vector<Fault> FaultsFor(Kind kind) {
  if (kind == Kind::ConfigOff) {
    return {Fault::None, Fault::StrayBytes};
  }
  std::vector<Fault> faults{Fault::None, Fault::StrayBytes, Fault::NoEcho, Fault::WrongEcho,
                            Fault::LateEcho};
  if (IsRead(kind)) {
    faults.insert(faults.end(), {Fault::DroppedByte, Fault::LateByte, Fault::LineGone});
  }
  if (kind == Kind::ReadImage || kind == Kind::ProgramImage) {
    faults.push_back(Fault::StaleEcho);
  }
  if (IsProgram(kind)) {
    faults.insert(faults.end(), {Fault::LineGone, Fault::WornCell});
  }
  return faults;
}

// A timer that is slow to answer must not make any exchange wait longer than
// its own time-outs: the drain, the echo, one data byte that does not come
// (or one write that does not go out) and the pauses of a write. Doubled,
// with three seconds on top, so that only a wait past the time-outs trips
// it, even in a sanitized build sharing a busy machine.
inline milliseconds AllowedTime(Kind kind) {
  const int drain = SerialPort::DrainBoundMilliseconds + SerialPort::DrainReadTimeoutConstant +
                    SerialPort::ReadTimeoutMultiplier;
  const int oneRead = SerialPort::DefaultReadTimeoutConstant + SerialPort::ReadTimeoutMultiplier;
  const int length = BlockOf(kind).length;
  int allowed = 0;
  if (kind == Kind::ConfigOff) {
    allowed = SerialPort::WriteTimeoutConstant;
  } else if (IsRead(kind)) {
    allowed = drain + 2 * oneRead + length * 2;
  } else if (IsProgram(kind)) {
    // The timer read before the write (by default) and read back after it.
    const int read = drain + 2 * oneRead + length * 2;
    allowed = 2 * read + drain + oneRead + SerialPort::WriteTimeoutConstant +
              length * (WriteBytePauseMilliseconds + 2);
  } else {
    allowed = drain + oneRead + SerialPort::WriteTimeoutConstant;
  }
  return milliseconds(2 * allowed + 3000);
}

// A stop ends a read after the byte under way, which the tool may still be
// waiting for: one read at most, allowed for as above. A write goes on to
// the end of its block, at most the whole image.
inline milliseconds AllowedTimeAfterStop(bool inWrite) {
  const int rest = inWrite ? WholeImage.length * WriteBytePauseMilliseconds : 0;
  return milliseconds(
      2 * (SerialPort::DefaultReadTimeoutConstant + SerialPort::ReadTimeoutMultiplier + rest) +
      3000);
}

struct Step {
  Kind kind = Kind::ReadImage;
  Fault fault = Fault::None;
  int at = 0;  // the data byte or the image address the fault hits
  std::vector<std::uint8_t> strayBytes{};
  // A whole image is programmed either as the tool does by default (read
  // first, keep a backup, write what differs) or all 384 bytes at once.
  bool full = false;
  StopSignalCase stop = StopSignalCases[0];  // the signal of a stop
  bool stopsInRead = false;

  // A worn cell fails the read-back only where the byte written differs
  // from what the cell already held.
  bool mustSucceed(const TimerImage& memoryBefore, const TimerImage& written) const {
    if (fault == Fault::WornCell) {
      const auto cell = static_cast<std::size_t>(at);
      return written.byte(cell) == memoryBefore.byte(cell);
    }
    return fault == Fault::None || fault == Fault::StrayBytes;
  }
  // The one error message a failure shows.
  std::string message() const {
    if (fault == Fault::WornCell) {
      return "Verify Error";
    }
    if (kind == Kind::ProgramImage) {
      // By default the timer is read before anything is written.
      return full ? "Write Error" : "Read Error";
    }
    return IsRead(kind) ? "Read Error" : "Write Error";
  }
  std::string describe(int index) const {
    return "step " + std::to_string(index) + ": " + Name(kind) + (full ? " (full)" : "") +
           ", fault " + Name(fault) +
           (fault == Fault::StopSignal ? std::string(" ") + stop.name : "") +
           (stopsInRead && kind == Kind::ProgramImage ? " in its read" : "") + " at " +
           std::to_string(at);
  }
};

inline std::vector<Step> MakeSchedule(std::mt19937& random) {
  std::vector<Kind> kinds(AllKinds.begin(), AllKinds.end());
  std::shuffle(kinds.begin(), kinds.end(), random);
  std::discrete_distribution<int> pickKind(KindWeights.begin(), KindWeights.end());
  while (kinds.size() < StepCount) {
    kinds.push_back(AllKinds[static_cast<std::size_t>(pickKind(random))]);
  }
  std::vector<Step> schedule;
  for (const Kind kind : kinds) {
    Step step;
    step.kind = kind;
    const std::vector<Fault> faults = FaultsFor(kind);
    // A few are stopped; of the rest, about half go well.
    if (std::bernoulli_distribution(StopChance(kind))(random)) {
      step.fault = Fault::StopSignal;
      step.stop = StopSignalCases[std::uniform_int_distribution<std::size_t>(
          0, StopSignalCases.size() - 1)(random)];
    } else if (std::bernoulli_distribution(0.55)(random)) {
      step.fault = faults[std::uniform_int_distribution<std::size_t>(1, faults.size() - 1)(random)];
    }
    const ImageBlock block = BlockOf(kind);
    // A program only learns that the line went from a write after that; a
    // line that goes with the last bytes already on their way is a write
    // that went well, and the read-back is what fails. The schedule keeps to
    // the write's own failure, whose message it knows.
    int firstByteHit = 0;
    int lastByteHit =
        step.fault == Fault::LineGone && IsProgram(kind) ? block.length - 4 : block.length - 1;
    // A program is stopped once its write has begun and well before it ends.
    if (step.fault == Fault::StopSignal && IsProgram(kind)) {
      firstByteHit = 1;
      lastByteHit = block.length - BytesLeftAfterStop;
    }
    step.at = std::uniform_int_distribution<int>(firstByteHit, lastByteHit)(random);
    if (step.fault == Fault::WornCell) {
      step.at += block.start;
    }
    // A whole image programmed at once, without the read before it, cannot
    // tell a stale echo of a write from its own before the bytes are out.
    step.full = kind == Kind::ProgramImage && step.fault != Fault::StaleEcho &&
                std::bernoulli_distribution(0.5)(random);
    // A program that reads the timer first is now and then stopped before
    // it has written anything.
    step.stopsInRead =
        step.fault == Fault::StopSignal &&
        (kind == Kind::ReadImage || (!step.full && std::bernoulli_distribution(0.3)(random)));
    if (step.fault == Fault::StrayBytes) {
      step.strayBytes.resize(std::uniform_int_distribution<std::size_t>(1, 6)(random));
      for (auto& byte : step.strayBytes) {
        byte = static_cast<std::uint8_t>(random());
      }
    }
    schedule.push_back(step);
  }
  return schedule;
}

// A seed of the table's, or none: drawn afresh unless given.
inline std::uint32_t ScheduleSeed(std::optional<std::uint32_t> fixed) {
  if (fixed) {
    return *fixed;
  }
  if (const char* given = std::getenv("VANTREL_FAULT_SEED"); given && *given) {
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  }
  return std::random_device{}();
}

inline TimerImage RandomImage(std::mt19937& random) {
  TimerImage image;
  for (auto& byte : image.bytes()) {
    byte = static_cast<std::uint8_t>(random());
  }
  return image;
}

inline std::vector<std::uint8_t> BytesOf(const TimerImage& image, ImageBlock block) {
  return {image.bytes().begin() + block.start, image.bytes().begin() + block.end()};
}

// A program reads back what it wrote, so every success leaves the timer
// holding exactly what was written.
inline TimerImage MemoryAfterProgramming(const TimerImage& before, const TimerImage& written,
                                         ImageBlock block) {
  TimerImage expected = before;
  for (int address = block.start; address < block.end(); ++address) {
    const auto at = static_cast<std::size_t>(address);
    expected.setByte(at, written.byte(at));
  }
  return expected;
}

// A stopped write takes whole blocks: the timer holds the new bytes of the
// first so many blocks and its old ones everywhere else. How many, or
// nothing when the memory is anything else.
inline std::optional<std::size_t> BlocksWrittenWhole(const TimerImage& memory,
                                                     const TimerImage& before,
                                                     const TimerImage& written,
                                                     const std::vector<ImageBlock>& blocks) {
  TimerImage expected = before;
  for (std::size_t count = 0;; ++count) {
    if (BytesOf(memory, WholeImage) == BytesOf(expected, WholeImage)) {
      return count;
    }
    if (count == blocks.size()) {
      return std::nullopt;
    }
    expected = MemoryAfterProgramming(expected, written, blocks[count]);
  }
}

// What one exchange gave, as the program would pass it on.
struct Outcome {
  bool succeeded = false;
  CommandRun run;  // the command-line tool's status and words, for the image commands
};

struct SeedCase {
  const char* name;
  std::optional<std::uint32_t> seed;
};

inline void PrintTo(const SeedCase& value, std::ostream* out) {
  *out << value.name;
}

}  // namespace vantrel
