// SPDX-License-Identifier: GPL-3.0-or-later
// Every exchange with the timer, hundreds of times, on a line that misbehaves
// at random. The schedule comes from a seed: a few fixed ones, which play the
// same schedules on every run, and one drawn afresh, printed at the start;
// setting VANTREL_FAULT_SEED to it plays that schedule again.

#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"
#include "link/image_transfer.h"
#include "link/timer_protocol.h"
#include "tests/cli/cli_fixture.h"

namespace vantrel {
namespace {

using std::chrono::milliseconds;

constexpr int StepCount = 240;
constexpr auto SettleBound = milliseconds(5000);
// How much later than the program waits for it a late byte comes.
constexpr auto Lateness = milliseconds(300);

enum class Kind { ReadImage, ProgramImage, ReadLimits, ProgramLimits, Positions, Pulse, ConfigOff };
constexpr std::array AllKinds{Kind::ReadImage,     Kind::ProgramImage, Kind::ReadLimits,
                              Kind::ProgramLimits, Kind::Positions,    Kind::Pulse,
                              Kind::ConfigOff};
// A whole image takes four seconds to program: it comes up rarely.
constexpr std::array KindWeights{8.0, 0.6, 8.0, 8.0, 8.0, 8.0, 4.0};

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
constexpr int BytesLeftAfterStop = 100;
// A read is stopped while the timer holds one data byte back this long:
// long enough to stop it in, short enough that the read would go on.
constexpr auto HeldByteDelay = milliseconds(SerialPort::DefaultReadTimeoutConstant / 2);
// What the tool sends before the data of a block: the command and the
// frame's two words.
constexpr int CommandAndFrameBytes = 5;

struct StopSignalCase {
  int signal;
  const char* name;
  int status;  // as a shell reports a program the signal ended
};
constexpr std::array StopSignalCases{
    StopSignalCase{SIGINT, "SIGINT", 130}, StopSignalCase{SIGTERM, "SIGTERM", 143},
    StopSignalCase{SIGHUP, "SIGHUP", 129}, StopSignalCase{SIGQUIT, "SIGQUIT", 131}};

// A stop signal that came after the tool had put its own handling away
// would end the whole test program; this one notes it instead.
volatile std::sig_atomic_t UnheededSignal = 0;

extern "C" void NoteUnheededSignal(int signal) {
  UnheededSignal = signal;
}

const char* Name(Kind kind) {
  constexpr std::array names{"read image", "program image", "read limits", "program limits",
                             "positions",  "pulse",         "config off"};
  return names[static_cast<std::size_t>(kind)];
}

const char* Name(Fault fault) {
  constexpr std::array names{"none",      "stray bytes",  "no echo",    "wrong echo",
                             "late echo", "dropped byte", "late byte",  "line gone",
                             "worn cell", "stale echo",   "stop signal"};
  return names[static_cast<std::size_t>(fault)];
}

bool IsRead(Kind kind) {
  return kind == Kind::ReadImage || kind == Kind::ReadLimits;
}

bool IsProgram(Kind kind) {
  return kind == Kind::ProgramImage || kind == Kind::ProgramLimits;
}

// How often the user stops a command: a whole-image program, rare in the
// schedule and long, quite often; a read, common and quick, seldom. Only
// the command-line tool's commands take a stop signal.
double StopChance(Kind kind) {
  switch (kind) {
    case Kind::ReadImage:
      return 0.05;
    case Kind::ProgramImage:
      return 0.3;
    default:
      return 0.0;
  }
}

int ReplyTimeoutOf(Kind kind) {
  switch (kind) {
    case Kind::Positions:
      return ReplyTimeout::ServoPositions;
    case Kind::Pulse:
      return ReplyTimeout::ServoPulse;
    default:
      return ReplyTimeout::ReadBlock;
  }
}

ImageBlock BlockOf(Kind kind) {
  return kind == Kind::ReadImage || kind == Kind::ProgramImage ? WholeImage : LimitsBlock;
}

std::vector<Fault> FaultsFor(Kind kind) {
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
milliseconds AllowedTime(Kind kind) {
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
milliseconds AllowedTimeAfterStop(bool inWrite) {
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

std::vector<Step> MakeSchedule(std::mt19937& random) {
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
std::uint32_t ScheduleSeed(std::optional<std::uint32_t> fixed) {
  if (fixed) {
    return *fixed;
  }
  if (const char* given = std::getenv("VANTREL_FAULT_SEED"); given && *given) {
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  }
  return std::random_device{}();
}

TimerImage RandomImage(std::mt19937& random) {
  TimerImage image;
  for (auto& byte : image.bytes()) {
    byte = static_cast<std::uint8_t>(random());
  }
  return image;
}

std::vector<std::uint8_t> BytesOf(const TimerImage& image, ImageBlock block) {
  return {image.bytes().begin() + block.start, image.bytes().begin() + block.end()};
}

// A program reads back what it wrote, so every success leaves the timer
// holding exactly what was written.
TimerImage MemoryAfterProgramming(const TimerImage& before, const TimerImage& written,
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
std::optional<std::size_t> BlocksWrittenWhole(const TimerImage& memory, const TimerImage& before,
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

// The limits as the limit window programs them: written, then read back and
// compared.
bool ProgramAndVerify(SerialPort& port, const TimerImage& written, ImageBlock block) {
  TimerImage readBack = written;
  return WriteBlock(port, written, block) == TransferResult::Done &&
         ReadBlock(port, readBack, block) == TransferResult::Done &&
         BytesOf(readBack, block) == BytesOf(written, block);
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

void PrintTo(const SeedCase& value, std::ostream* out) {
  *out << value.name;
}

class FaultScheduleTest : public CliTest, public ::testing::WithParamInterface<SeedCase> {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    seed_ = ScheduleSeed(GetParam().seed);
    std::cout << "Fault schedule seed " << seed_ << " (VANTREL_FAULT_SEED=" << seed_
              << " plays it again)" << std::endl;
    RecordProperty("VANTREL_FAULT_SEED", std::to_string(seed_));
    random_.seed(seed_);
    timer_.setEeprom(RandomImage(random_));
    image_ = RandomImage(random_);
    readFile_ = put("read.vtl", BytesOf(RandomImage(random_), WholeImage));
    programFile_ = dir_ / "program.vtl";
    UnheededSignal = 0;
    struct sigaction noting {};
    noting.sa_handler = NoteUnheededSignal;
    sigemptyset(&noting.sa_mask);
    for (std::size_t i = 0; i < StopSignalCases.size(); ++i) {
      ::sigaction(StopSignalCases[i].signal, &noting, &previousHandlers_[i]);
    }
  }

  SimulatedTimer& timer() { return replacement_ ? *replacement_ : timer_; }

  void applyFault(const Step& step) {
    SimulatedFaults faults;
    switch (step.fault) {
      case Fault::StrayBytes:
        for (const std::uint8_t byte : step.strayBytes) {
          ASSERT_TRUE(timer().putStrayByte(byte));
        }
        break;
      case Fault::NoEcho:
        faults.noEcho = true;
        break;
      case Fault::WrongEcho:
        faults.wrongEcho = static_cast<std::uint8_t>(step.at | 0x80);
        break;
      case Fault::LateEcho:
      case Fault::StaleEcho:
        faults.echoDelay = milliseconds(ReplyTimeoutOf(step.kind)) + Lateness;
        break;
      case Fault::DroppedByte:
        faults.droppedDataByte = step.at;
        break;
      case Fault::LateByte:
        faults.lateDataByte = step.at;
        faults.lateDataByteDelay = milliseconds(SerialPort::DefaultReadTimeoutConstant) + Lateness;
        break;
      case Fault::LineGone:
        faults.closeAfterDataBytes = step.at;
        break;
      case Fault::WornCell:
        faults.wornAddress = static_cast<std::size_t>(step.at);
        break;
      case Fault::StopSignal:
        if (step.stopsInRead) {
          faults.lateDataByte = step.at;
          faults.lateDataByteDelay = HeldByteDelay;
        }
        break;
      case Fault::None:
        break;
    }
    timer().setFaults(faults);
  }

  Outcome exchange(const Step& step, const TimerImage& written) {
    const std::string port = timer().devicePath();
    SerialPort link;
    const auto openLink = [&] { return link.open(port).opened; };
    const auto onLink = [&](const auto& talk) {
      const bool succeeded = openLink() && talk();
      link.close();
      return Outcome{succeeded, {}};
    };
    switch (step.kind) {
      case Kind::ReadImage: {
        const CommandRun result = run({"read", port, readFile_.string()});
        return {result.status == CommandLineTool::Success, result};
      }
      case Kind::ProgramImage: {
        std::vector<std::string> words{"program", port, programFile_.string()};
        if (step.full) {
          words.insert(words.end(), {"--full", "--no-backup"});
        }
        const CommandRun result = run(words);
        return {result.status == CommandLineTool::Success, result};
      }
      case Kind::ReadLimits:
        return onLink([&] { return ReadBlock(link, image_, LimitsBlock) == TransferResult::Done; });
      case Kind::ProgramLimits:
        return onLink([&] { return ProgramAndVerify(link, written, LimitsBlock); });
      case Kind::Positions:
        return onLink([&] {
          return StartCommand(link, TimerCommand::ServoPositions, ReplyTimeout::ServoPositions) &&
                 WritePositionFrame(link, positions_[0], positions_[1], positions_[2]);
        });
      case Kind::Pulse:
        return onLink([&] {
          return StartCommand(link, TimerCommand::ServoPulse, ReplyTimeout::ServoPulse) &&
                 WritePulseFrame(link, PulseChannel(servo_), pulse_);
        });
      case Kind::ConfigOff:
        return onLink([&] { return SendManualConfigOff(link); });
    }
    return {};
  }

  // Runs the exchange on a thread of its own, so that one that waits past
  // its time-outs shows as such rather than as a test that never ends.
  Outcome timedExchange(const Step& step, const TimerImage& written) {
    const bool stops = step.fault == Fault::StopSignal;
    const std::size_t heardAtStop =
        stops ? timer().receivedBytes().size() + bytesHeardAtStop(step, written) : 0;
    std::promise<pthread_t> started;
    std::future<pthread_t> toolThread = started.get_future();
    auto running = std::async(std::launch::async, [&] {
      started.set_value(::pthread_self());
      return exchange(step, written);
    });
    if (stops) {
      stopMidway(step, heardAtStop, toolThread.get());
    }
    EXPECT_EQ(
        running.wait_for(stops ? AllowedTimeAfterStop(!step.stopsInRead) : AllowedTime(step.kind)),
        std::future_status::ready)
        << "the exchange waited longer than its time-outs allow";
    return running.get();
  }

  // How many bytes the timer has heard from the tool when the stop comes:
  // a read's command and frame, after which the timer holds a data byte
  // back; or so many data bytes into the write, behind the read for the
  // backup and the write's own command and frame.
  int bytesHeardAtStop(const Step& step, const TimerImage& written) {
    if (step.stopsInRead) {
      return CommandAndFrameBytes;
    }
    if (step.full) {
      return CommandAndFrameBytes + step.at;
    }
    const int data = DataBytes(ChangedBlocks(timer().eeprom(), written));
    EXPECT_GT(data, BytesLeftAfterStop) << "two random images that hardly differ";
    return 2 * CommandAndFrameBytes + std::min(step.at, data - BytesLeftAfterStop);
  }

  // The signal goes to the tool's own thread, as Ctrl-C comes to the one
  // thread of the tool run from a shell: the wait on the line it is in is
  // what the signal cuts short. That thread is not joined before the
  // exchange has been waited for, so it is there to be sent to.
  void stopMidway(const Step& step, std::size_t heardAtStop, pthread_t toolThread) {
    const bool reached = timer().waitFor(
        [&] { return timer().receivedBytes().size() >= heardAtStop; }, AllowedTime(step.kind));
    EXPECT_TRUE(reached) << "the transfer never came as far as the stop";
    if (reached) {
      EXPECT_EQ(::pthread_kill(toolThread, step.stop.signal), 0);
    }
  }

  void prepare(const Step& step, TimerImage& written) {
    if (step.kind == Kind::ProgramImage) {
      written = RandomImage(random_);
      put(programFile_.filename().string(), BytesOf(written, WholeImage));
    } else if (step.kind == Kind::ProgramLimits) {
      written = image_;
      for (int address = LimitsBlock.start; address < LimitsBlock.end(); ++address) {
        written.setByte(static_cast<std::size_t>(address), static_cast<std::uint8_t>(random_()));
      }
    } else if (step.kind == Kind::Positions) {
      for (auto& position : positions_) {
        position = static_cast<std::uint8_t>(random_());
      }
    } else if (step.kind == Kind::Pulse) {
      servo_ = static_cast<Servo>(random_() % ServoCount);
      pulse_ = static_cast<std::uint16_t>(random_());
    }
  }

  // The timer has taken in the whole exchange, whatever became of it.
  void settle(std::size_t exchangesBefore, int configOffsBefore, const Step& step) {
    if (step.kind == Kind::ConfigOff) {
      EXPECT_TRUE(timer().waitFor(
          [&] { return timer().manualConfigOffCount() == configOffsBefore + 1; }, SettleBound));
    }
    EXPECT_TRUE(timer().waitForExchanges(exchangesBefore + 1, SettleBound));
    EXPECT_TRUE(timer().waitUntilIdle(SettleBound));
  }

  void checkSuccess(const Step& step, const Outcome& outcome, const TimerImage& memoryBefore,
                    const TimerImage& imageBefore, const TimerImage& written,
                    const std::vector<std::uint8_t>& readFileBefore) {
    const TimerImage memory = timer().eeprom();
    switch (step.kind) {
      case Kind::ReadImage:
        EXPECT_EQ(contents(readFile_), BytesOf(memory, WholeImage));
        EXPECT_EQ(outcome.run.out, "Readout compleeted\n");
        checkEarlierVersion(outcome.run.err, readFileBefore);
        break;
      case Kind::ProgramImage:
      case Kind::ProgramLimits:
        EXPECT_EQ(
            BytesOf(memory, WholeImage),
            BytesOf(MemoryAfterProgramming(memoryBefore, written, BlockOf(step.kind)), WholeImage));
        break;
      case Kind::ReadLimits: {
        TimerImage expected = imageBefore;
        for (int address = LimitsBlock.start; address < LimitsBlock.end(); ++address) {
          const auto at = static_cast<std::size_t>(address);
          expected.setByte(at, memory.byte(at));
        }
        EXPECT_EQ(BytesOf(image_, WholeImage), BytesOf(expected, WholeImage));
        break;
      }
      case Kind::Positions:
        EXPECT_EQ(timer().lastPositions(), positions_);
        break;
      case Kind::Pulse:
        EXPECT_EQ(timer().lastPulse(servo_), pulse_);
        break;
      case Kind::ConfigOff:
        break;
    }
    if (step.kind == Kind::ProgramImage) {
      EXPECT_EQ(outcome.run.out, "Programming compleeted\n");
      EXPECT_EQ(outcome.run.err.find("Error"), std::string::npos) << outcome.run.err;
    }
  }

  void checkFailure(const Step& step, const Outcome& outcome) {
    if (step.kind == Kind::ReadImage || step.kind == Kind::ProgramImage) {
      // The message comes once, on a line of its own; a program may tell of
      // its backup around it.
      const std::string message = step.message();
      const std::string& err = outcome.run.err;
      const std::size_t at = err.find(message);
      EXPECT_EQ(outcome.run.status, CommandLineTool::Failure);
      ASSERT_NE(at, std::string::npos) << err;
      EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
      EXPECT_EQ(err.find("Error", at + message.size()), std::string::npos) << err;
      EXPECT_EQ(err.find("Error"), at + message.find("Error")) << err;
      EXPECT_EQ(outcome.run.out, "");
    }
  }

  // A stop ends the command with the signal's status and says what the
  // timer holds; a default program names its backup of the timer's image
  // from before the step, twice, and nothing else.
  void checkStopped(const Step& step, const Outcome& outcome, const TimerImage& memoryBefore,
                    const TimerImage& written,
                    const std::vector<std::filesystem::path>& backupsBefore) {
    EXPECT_EQ(outcome.run.status, step.stop.status);
    EXPECT_EQ(outcome.run.out, "");
    const std::string stopped = std::string("Stopped by ") + step.stop.name + ": ";
    const TimerImage memory = timer().eeprom();
    if (step.kind == Kind::ReadImage) {
      EXPECT_EQ(outcome.run.err, stopped + "the timer's image is as it was; " + readFile_.string() +
                                     " was not written\n");
      EXPECT_EQ(BytesOf(memory, WholeImage), BytesOf(memoryBefore, WholeImage));
      return;
    }
    const std::vector<std::filesystem::path> backups = BackupStore(backupFolder()).list();
    if (step.stopsInRead) {
      // Stopped before the backup was kept, and before anything was written.
      EXPECT_EQ(outcome.run.err, stopped + "the timer holds its previous image\n");
      EXPECT_EQ(BytesOf(memory, WholeImage), BytesOf(memoryBefore, WholeImage));
      EXPECT_EQ(backups, backupsBefore);
      return;
    }
    const std::vector<ImageBlock> blocks =
        step.full ? std::vector<ImageBlock>{WholeImage} : ChangedBlocks(memoryBefore, written);
    const std::optional<std::size_t> whole =
        BlocksWrittenWhole(memory, memoryBefore, written, blocks);
    ASSERT_TRUE(whole.has_value()) << "a block was left half written";
    ASSERT_GT(*whole, 0u) << "the stop came inside a block";
    const std::vector<ImageBlock> done(blocks.begin(), blocks.begin() + *whole);
    const std::string partly =
        stopped +
        (*whole == blocks.size()
             ? std::string("the timer holds the new image, not read back\n")
             : "the timer holds a partly written image (" + std::to_string(DataBytes(done)) +
                   " of " + std::to_string(DataBytes(blocks)) + " bytes written)\n");
    // The note of the stop comes when the signal meets a block under way.
    std::string err = outcome.run.err;
    if (const std::size_t note = err.find("stopping after this block…\n");
        note != std::string::npos) {
      err.erase(note, std::string("stopping after this block…\n").size());
    }
    if (step.full) {
      EXPECT_EQ(backups, backupsBefore);
      EXPECT_EQ(err, partly);
      return;
    }
    std::vector<std::filesystem::path> added;
    std::copy_if(backups.begin(), backups.end(), std::back_inserter(added), [&](const auto& path) {
      return std::find(backupsBefore.begin(), backupsBefore.end(), path) == backupsBefore.end();
    });
    // A timer that still holds what the newest backup holds gets no second
    // one: that backup is named.
    ASSERT_LE(added.size(), 1u) << outcome.run.err;
    ASSERT_FALSE(backups.empty());
    const std::filesystem::path named = backups.front();
    EXPECT_TRUE(added.empty() || named == added.front());
    EXPECT_EQ(contents(named), BytesOf(memoryBefore, WholeImage));
    const std::string alreadyKept =
        added.empty() ? " (the newest backup already held the timer's image)" : "";
    EXPECT_EQ(err, "Backup: " + named.string() + alreadyKept + "\n" + partly +
                       "The timer's previous image is in " + named.string() + "\n");
  }

  // Neither the exclusive flag nor the lock outlives the tool: another
  // program may open the line at once.
  void checkPortReleased() {
    const int probe = ::open(timer().devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(probe, 0) << std::strerror(errno);
    int exclusive = -1;
    const int asked = ::ioctl(probe, TIOCGEXCL, &exclusive);
    ::close(probe);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(exclusive, 0);
    SerialPort other;
    EXPECT_TRUE(other.open(timer().devicePath()).opened);
  }

  // Whatever became of a command, it leaves no temporary file beside the
  // files or among the backups.
  void checkNoTemporaryFiles() {
    for (const std::filesystem::path& file : filesInDir()) {
      EXPECT_TRUE(file == readFile_.filename() || file == programFile_.filename()) << file;
    }
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder(), absent)) {
      if (entry.path().filename() != BackupStore::OrderFileName &&
          entry.path().filename() != VersionStore::LockFileName) {
        EXPECT_EQ(entry.path().extension(), ".vtl") << entry.path();
      }
    }
  }

  // What the read replaced is kept, and told; a file that already held
  // the image read needs no version.
  void checkEarlierVersion(const std::string& err, const std::vector<std::uint8_t>& before) {
    if (before == contents(readFile_)) {
      EXPECT_EQ(err, "");
      return;
    }
    const std::string told = "Earlier version: ";
    ASSERT_EQ(err.rfind(told, 0), 0u) << err;
    ASSERT_EQ(err.back(), '\n');
    EXPECT_EQ(contents(err.substr(told.size(), err.size() - told.size() - 1)), before);
  }

  void play(const Step& step) {
    TimerImage written = image_;
    prepare(step, written);
    const TimerImage memoryBefore = timer().eeprom();
    const TimerImage imageBefore = image_;
    const std::vector<std::uint8_t> readFileBefore = contents(readFile_);
    const std::size_t exchangesBefore = timer().exchanges().size();
    const int configOffsBefore = timer().manualConfigOffCount();
    const std::vector<std::filesystem::path> backupsBefore = BackupStore(backupFolder()).list();
    const DescriptorTable descriptorsBefore = OpenDescriptors();
    applyFault(step);

    Outcome outcome = timedExchange(step, written);
    if (step.fault == Fault::StaleEcho) {
      timer().setFaults({});
      outcome = timedExchange(step, written);
    }
    settle(exchangesBefore, configOffsBefore, step);
    if (step.fault == Fault::StaleEcho) {
      EXPECT_EQ(BytesOf(timer().eeprom(), WholeImage), BytesOf(memoryBefore, WholeImage));
      clearStaleStream(exchangesBefore);
    }
    EXPECT_EQ(outcome.succeeded, step.mustSucceed(memoryBefore, written));
    if (outcome.succeeded) {
      checkSuccess(step, outcome, memoryBefore, imageBefore, written, readFileBefore);
    } else {
      EXPECT_EQ(BytesOf(image_, WholeImage), BytesOf(imageBefore, WholeImage));
      EXPECT_EQ(contents(readFile_), readFileBefore);
      if (step.fault == Fault::StopSignal) {
        checkStopped(step, outcome, memoryBefore, written, backupsBefore);
        checkPortReleased();
      } else {
        checkFailure(step, outcome);
      }
    }
    if (step.kind == Kind::ReadImage || step.kind == Kind::ProgramImage) {
      checkNoTemporaryFiles();
    }
    const int unheeded = UnheededSignal;
    UnheededSignal = 0;
    EXPECT_EQ(unheeded, 0) << "the signal came after the tool had put its handling away";
    EXPECT_EQ(DescriptorsOpenedSince(descriptorsBefore), std::vector<std::string>{});
    replaceTimerAfterHangUp();
  }

  // The timer streams on from the shifted address until the line is full,
  // then takes the last frame byte, 01, for a command. The next step starts
  // on a quiet line, as after the user has waited for the timer.
  void clearStaleStream(std::size_t exchangesBefore) {
    EXPECT_TRUE(timer().waitFor(
        [&] {
          const auto all = timer().exchanges();
          return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(exchangesBefore), all.end(),
                             [](const auto& seen) { return seen.command == 0x01; });
        },
        SettleBound));
    EXPECT_TRUE(timer().waitUntilIdle(SettleBound));
    const int line = ::open(timer().devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ::tcflush(line, TCIFLUSH);
    ::close(line);
  }

  // A timer whose line went away is gone; the next exchange meets a fresh
  // one with the same memory, as after plugging the cable in again.
  void replaceTimerAfterHangUp() {
    if (!timer().lineClosed()) {
      return;
    }
    const TimerImage memory = timer().eeprom();
    replacement_.reset();
    replacement_ = std::make_unique<SimulatedTimer>(
        SimulatedTimerOptions{.byteTimeout = std::chrono::milliseconds(300)});
    ASSERT_TRUE(replacement_->started()) << replacement_->failure();
    replacement_->setEeprom(memory);
    // The fresh timer's own line is no descriptor the tool left behind.
    descriptors_ = OpenDescriptors();
  }

  void TearDown() override {
    replacement_.reset();
    for (std::size_t i = 0; i < StopSignalCases.size(); ++i) {
      ::sigaction(StopSignalCases[i].signal, &previousHandlers_[i], nullptr);
    }
    CliTest::TearDown();
  }

  std::uint32_t seed_ = 0;
  std::mt19937 random_;
  std::unique_ptr<SimulatedTimer> replacement_;
  TimerImage image_;  // the window's image, for the limits block
  std::filesystem::path readFile_;
  std::filesystem::path programFile_;
  std::array<std::uint8_t, 3> positions_{};
  Servo servo_ = Servo::Stabilizer;
  std::uint16_t pulse_ = 0;
  std::array<struct sigaction, StopSignalCases.size()> previousHandlers_{};
};

TEST_P(FaultScheduleTest, EveryExchangeKeepsTheImageFilesAndLineRightWhateverTheLineDoes) {
  const std::vector<Step> schedule = MakeSchedule(random_);
  for (std::size_t index = 0; index < schedule.size(); ++index) {
    const Step& step = schedule[index];
    SCOPED_TRACE("seed " + std::to_string(seed_) + ", " + step.describe(static_cast<int>(index)));
    play(step);
    if (HasFatalFailure()) {
      return;
    }
  }
}

// The schedule meets each way a stop can find the tool at random; here each
// comes for sure, and a read after it shows that the timer answers on.
using StopSignalTest = FaultScheduleTest;

TEST_P(StopSignalTest, EveryStopEndsTheCommandAndLeavesTheTimerLineAndFilesRight) {
  const std::vector<Step> stops{
      {.kind = Kind::ReadImage, .at = 0, .stop = StopSignalCases[0], .stopsInRead = true},
      {.kind = Kind::ReadImage, .at = 383, .stop = StopSignalCases[2], .stopsInRead = true},
      {.kind = Kind::ProgramImage, .at = 200, .stop = StopSignalCases[1], .stopsInRead = true},
      {.kind = Kind::ProgramImage, .at = 1, .stop = StopSignalCases[2]},
      {.kind = Kind::ProgramImage,
       .at = WholeImage.length - BytesLeftAfterStop,
       .stop = StopSignalCases[0]},
      {.kind = Kind::ProgramImage, .at = 50, .full = true, .stop = StopSignalCases[1]},
  };
  for (std::size_t index = 0; index < stops.size(); ++index) {
    Step stop = stops[index];
    stop.fault = Fault::StopSignal;
    SCOPED_TRACE(stop.describe(static_cast<int>(index)));
    play(stop);
    play(Step{.kind = Kind::ReadImage});
    if (HasFatalFailure()) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, StopSignalTest, ::testing::Values(SeedCase{"Seed1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Seeds, FaultScheduleTest,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed20260", 20260},
                                           SeedCase{"Seed3141592653", 3141592653u},
                                           SeedCase{"FreshSeed", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
