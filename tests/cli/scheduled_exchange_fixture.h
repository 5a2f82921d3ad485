// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <future>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "link/block_writes.h"
#include "link/changed_blocks.h"
#include "link/timer_transfers.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/fault_schedule.h"

namespace vantrel {

// The exchanges of the schedule as the windows and the tool make them,
// against a simulated timer whose line misbehaves as each step says, with
// the stop signals sent on time.
class ScheduledExchangeTest : public CliTest, public ::testing::WithParamInterface<SeedCase> {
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
        return onLink([&] { return ReadLimits(link, image_, unwatched_).done(); });
      case Kind::ProgramLimits:
        return onLink([&] {
          TimerImage readBack = written;
          return ProgramLimits(link, written, readBack, unwatched_).done();
        });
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
  // The limit window's transfers, with no window to follow them.
  TransferObserver unwatched_;
};

}  // namespace vantrel
