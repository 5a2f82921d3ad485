// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timer_transfers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/program_image.h"
#include "tests/link/recording_observer.h"
#include "tests/link/timer_link_fixture.h"
#include "tests/test_images.h"

namespace vantrel {
namespace {

// The timer holds Before(); the programmings want it with three bytes
// changed, in two blocks, and with its limits block changed.
TimerImage Before() {
  return Patterned(100);
}

TimerImage Wanted() {
  TimerImage image = Before();
  for (const std::size_t offset : {10u, 11u, 200u, 372u, 383u}) {
    image.setByte(offset, static_cast<std::uint8_t>(image.byte(offset) ^ 0x5A));
  }
  return image;
}

// A procedure as the windows and the tool start it, on an open port.
using Procedure = std::function<TransferOutcome(SerialPort&, RecordingObserver&)>;

TransferOutcome RunReadOut(SerialPort& port, RecordingObserver& observer) {
  TimerImage image = Wanted();
  return ReadOut(port, image, observer);
}

TransferOutcome RunReadLimits(SerialPort& port, RecordingObserver& observer) {
  TimerImage image = Wanted();
  return ReadLimits(port, image, observer);
}

TransferOutcome RunProgramLimits(SerialPort& port, RecordingObserver& observer) {
  TimerImage readBack;
  return ProgramLimits(port, Wanted(), readBack, observer);
}

TransferOutcome RunCompare(SerialPort& port, RecordingObserver& observer) {
  return CompareWithTimer(port, Wanted(), observer).outcome;
}

TransferOutcome RunProgram(SerialPort& port, RecordingObserver& observer) {
  return ProgramImage(port, Wanted(), {}, observer).outcome;
}

struct ProcedureCase {
  const char* name;
  Procedure run;
  // What the timer holds afterwards: Before() with the bytes of Wanted()
  // from these addresses.
  std::vector<std::size_t> written;
  std::vector<std::string> events;
  // The step a timer that does not answer is found missing in.
  TransferStep firstStep;
};

const ProcedureCase Procedures[] = {
    {"ReadOut", RunReadOut, {}, {"Read eeprom 0..384", "whole"}, TransferStep::Read},
    {"ReadLimits", RunReadLimits, {}, {"Read eeprom 372..384", "whole"}, TransferStep::Read},
    {"ProgramLimits",
     RunProgramLimits,
     {372, 383},
     {"Write eeprom 0..12", "whole", "Verify eeprom 372..384", "whole"},
     TransferStep::Write},
    {"Compare", RunCompare, {}, {"Read eeprom 0..384", "whole"}, TransferStep::Read},
    {"Program",
     RunProgram,
     {10, 11, 200, 372, 383},
     {"Read eeprom 0..384", "whole", "Write eeprom 0..5", "whole", "Verify eeprom 0..384", "whole"},
     TransferStep::Read},
};

void PrintTo(const ProcedureCase& procedure, std::ostream* out) {
  *out << procedure.name;
}

// Each phase counts from its first position to its end, one byte at a time.
std::vector<int> PositionsOf(const std::vector<TransferPhase>& phases) {
  std::vector<int> positions;
  for (const TransferPhase& phase : phases) {
    for (int position = phase.first + 1; position <= phase.end; ++position) {
      positions.push_back(position);
    }
  }
  return positions;
}

TimerImage HoldingWritten(const std::vector<std::size_t>& written) {
  TimerImage image = Before();
  for (const std::size_t offset : written) {
    image.setByte(offset, Wanted().byte(offset));
  }
  return image;
}

class TimerTransfersTest : public TimerLinkTest,
                           public ::testing::WithParamInterface<ProcedureCase> {
 protected:
  void SetUp() override {
    TimerLinkTest::SetUp();
    timer_.setEeprom(Before());
  }

  TimerImage timerHolds() {
    EXPECT_TRUE(timer_.waitUntilIdle(Bound));
    return timer_.eeprom();
  }
};

TEST_P(TimerTransfersTest, ReportsItsPhasesAndEachByteInOrder) {
  const ProcedureCase& procedure = GetParam();
  RecordingObserver observer;
  const TransferOutcome outcome =
      exchange([&](SerialPort& port) { return procedure.run(port, observer); });
  EXPECT_EQ(outcome.ending, TransferEnding::Done);
  EXPECT_EQ(observer.events, procedure.events);
  EXPECT_EQ(observer.positions, PositionsOf(observer.phases));
  EXPECT_EQ(timerHolds(), HoldingWritten(procedure.written));
}

TEST_P(TimerTransfersTest, ATimerThatDoesNotAnswerIsFoundMissingBeforeAnyPhase) {
  const ProcedureCase& procedure = GetParam();
  timer_.setFaults({.noEcho = true});
  RecordingObserver observer;
  LinkFault fault = LinkFault::None;
  const TransferOutcome outcome = exchange([&](SerialPort& port) {
    const TransferOutcome ended = procedure.run(port, observer);
    fault = port.lastFailure().fault;
    return ended;
  });
  EXPECT_EQ(outcome.ending, TransferEnding::Failed);
  EXPECT_EQ(outcome.step, procedure.firstStep);
  EXPECT_EQ(outcome.result, TransferResult::EchoFailed);
  EXPECT_EQ(fault, LinkFault::NoAnswer);
  EXPECT_EQ(observer.events, std::vector<std::string>{});
  EXPECT_EQ(timerHolds(), Before());
}

INSTANTIATE_TEST_SUITE_P(Procedures, TimerTransfersTest, ::testing::ValuesIn(Procedures),
                         [](const auto& info) { return std::string(info.param.name); });

// A stop asked for `request` once `phases` phases have begun and the last
// has moved `moved` bytes: before anything when none has begun.
struct StopCase {
  const char* name;
  Procedure run;
  std::size_t phases;
  int moved;
  StopRequest request;
  TransferStep step;
  TransferResult result;
  int bytesMoved;
  std::vector<std::size_t> written;
  // Whether the timer was left waiting for nothing, so that a command right
  // after is taken as a command.
  bool leftWaiting;
};

const StopCase Stops[] = {
    {"NothingBegunBeforeAStop",
     RunProgram,
     0,
     0,
     StopRequest::AfterBlock,
     TransferStep::Read,
     TransferResult::Done,
     0,
     {},
     false},
    {"AReadStopsAtOnce",
     RunReadOut,
     1,
     10,
     StopRequest::AtOnce,
     TransferStep::Read,
     TransferResult::DataFailed,
     10,
     {},
     false},
    {"AReadRunsToTheEndOfItsBlockAndNothingIsWritten",
     RunProgram,
     1,
     10,
     StopRequest::AfterBlock,
     TransferStep::Write,
     TransferResult::Done,
     0,
     {},
     false},
    {"AWriteStopsAfterItsBlock",
     RunProgram,
     2,
     1,
     StopRequest::AfterBlock,
     TransferStep::Write,
     TransferResult::Done,
     2,
     {10, 11},
     false},
    {"AWriteStopsAtOnceInsideItsBlock",
     RunProgramLimits,
     1,
     1,
     StopRequest::AtOnce,
     TransferStep::Write,
     TransferResult::DataFailed,
     1,
     {372},
     true},
    {"NoReadBackAfterTheWrites",
     RunProgramLimits,
     1,
     12,
     StopRequest::AfterBlock,
     TransferStep::Verify,
     TransferResult::Done,
     0,
     {372, 383},
     false},
};

void PrintTo(const StopCase& stop, std::ostream* out) {
  *out << stop.name;
}

class TransferStopTest : public TimerLinkTest, public ::testing::WithParamInterface<StopCase> {
 protected:
  void SetUp() override {
    TimerLinkTest::SetUp();
    timer_.setEeprom(Before());
  }
};

TEST_P(TransferStopTest, EndsInTheStopSayingHowFarItWent) {
  const StopCase& stop = GetParam();
  RecordingObserver observer;
  int movedInPhase = 0;
  observer.onProgress = [&](int position) {
    movedInPhase = position - observer.phases.back().first;
  };
  observer.stop = [&] {
    const bool reached = observer.phases.size() == stop.phases && movedInPhase >= stop.moved;
    return reached ? stop.request : StopRequest::None;
  };
  const TransferOutcome outcome =
      exchange([&](SerialPort& port) { return stop.run(port, observer); });
  EXPECT_EQ(outcome.ending, TransferEnding::Stopped);
  EXPECT_EQ(outcome.step, stop.step);
  EXPECT_EQ(outcome.result, stop.result);
  EXPECT_EQ(outcome.bytesMoved, stop.bytesMoved);
  EXPECT_EQ(observer.phases.size(), stop.phases);
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_EQ(timer_.eeprom(), HoldingWritten(stop.written));
  if (!stop.leftWaiting) {
    TimerImage read;
    RecordingObserver next;
    EXPECT_TRUE(exchange([&](SerialPort& port) { return ReadOut(port, read, next); }).done());
    EXPECT_EQ(read, HoldingWritten(stop.written));
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, TransferStopTest, ::testing::ValuesIn(Stops),
                         [](const auto& info) { return std::string(info.param.name); });

// What the programming is given besides the image, and what it comes to.
struct ProgramCase {
  const char* name;
  TimerImage wanted;
  bool backupKept;
  std::function<std::optional<TimerImage>(const TimerImage& held)> choose;
  SimulatedFaults faults;
  TransferEnding ending;
  std::vector<std::string> events;
  std::vector<std::size_t> written;
};

void PrintTo(const ProgramCase& program, std::ostream* out) {
  *out << program.name;
}

TimerImage WithWantedByte(TimerImage image, std::size_t offset) {
  image.setByte(offset, Wanted().byte(offset));
  return image;
}

const std::vector<std::string> ReadAlone{"Read eeprom 0..384", "whole"};

const ProgramCase Programs[] = {
    {"NothingDiffers", Before(), true, {}, {}, TransferEnding::Done, ReadAlone, {}},
    {"NoBackupNoWrite", Wanted(), false, {}, {}, TransferEnding::BackupNotKept, ReadAlone, {}},
    {"NothingChosen",
     Wanted(),
     true,
     [](const TimerImage&) { return std::nullopt; },
     {},
     TransferEnding::NothingChosen,
     ReadAlone,
     {}},
    {"OnlyWhatWasChosen",
     Wanted(),
     true,
     [](const TimerImage& held) { return WithWantedByte(held, 200); },
     {},
     TransferEnding::Done,
     {"Read eeprom 0..384", "whole", "Write eeprom 0..1", "whole", "Verify eeprom 0..384", "whole"},
     {200}},
    {"AByteTheTimerDidNotKeep",
     WithWantedByte(Before(), 200),
     true,
     {},
     {.wornAddress = 200},
     TransferEnding::ReadBackDiffers,
     {"Read eeprom 0..384", "whole", "Write eeprom 0..1", "whole", "Verify eeprom 0..384", "whole"},
     {}},
};

class ProgramImageTest : public TimerLinkTest, public ::testing::WithParamInterface<ProgramCase> {
 protected:
  void SetUp() override {
    TimerLinkTest::SetUp();
    timer_.setEeprom(Before());
  }
};

// The backup is offered the timer's image before anything is written, and
// whatever ends the programming before the writes leaves the timer as it
// was.
TEST_P(ProgramImageTest, WritesOnlyWhatTheStepsLetThrough) {
  const ProgramCase& program = GetParam();
  timer_.setFaults(program.faults);
  std::vector<TimerImage> backups;
  ProgramSteps steps;
  steps.keepBackup = [&](const TimerImage& held) {
    backups.push_back(held);
    return program.backupKept;
  };
  steps.choose = program.choose;
  RecordingObserver observer;
  const ProgramOutcome programming = exchange(
      [&](SerialPort& port) { return ProgramImage(port, program.wanted, steps, observer); });
  EXPECT_EQ(programming.outcome.ending, program.ending);
  EXPECT_EQ(observer.events, program.events);
  EXPECT_EQ(backups, std::vector<TimerImage>{Before()});
  ASSERT_TRUE(timer_.waitUntilIdle(Bound));
  EXPECT_EQ(timer_.eeprom(), HoldingWritten(program.written));
}

INSTANTIATE_TEST_SUITE_P(Steps, ProgramImageTest, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
