// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/data_set_record.h"
#include "config/timer_image.h"
#include "sim/pseudo_terminal.h"
#include "sim/simulated_exchange.h"
#include "sim/timer_line.h"

namespace vantrel {

// Misbehaviour on request. Each holds for every exchange from the moment it
// is set until it is set otherwise.
struct SimulatedFaults {
  // The command goes unheard.
  bool noEcho = false;
  // The command is answered with this byte instead of its echo.
  std::optional<std::uint8_t> wrongEcho = std::nullopt;
  // The echo comes this late.
  std::chrono::milliseconds echoDelay{0};
  // A read block sends only this many data bytes and then falls silent.
  std::optional<int> stopAfterDataBytes = std::nullopt;
  // The line goes away after this many data bytes of a read or write block.
  std::optional<int> closeAfterDataBytes = std::nullopt;
  // A worn memory cell: a byte written to this address is not kept, the
  // cell goes on holding what it held before.
  std::optional<std::size_t> wornAddress = std::nullopt;
  // A read block leaves out its data byte with this index (from 0) and
  // sends the rest.
  std::optional<int> droppedDataByte = std::nullopt;
  // A read block holds its data byte with this index back for
  // lateDataByteDelay before sending it and the rest.
  std::optional<int> lateDataByte = std::nullopt;
  std::chrono::milliseconds lateDataByteDelay{0};
  // Once this many bytes of an exchange have come (the command first, and
  // then from its echo on), the line takes nothing from the program for
  // outputHeldFor, as an adapter that stalls would: the program's writes
  // wait meanwhile. The timer's wait for the next byte runs on all the while.
  std::optional<int> outputHeldAfterBytes = std::nullopt;
  std::chrono::milliseconds outputHeldFor{0};
};

struct SimulatedTimerOptions {
  bool paceAtLineRate = false;  // about 1 ms per byte sent, as at 9600 baud
  // How long the timer waits for each byte of a frame or a write block
  // before it gives the exchange up.
  std::chrono::milliseconds byteTimeout{1500};
};

struct ReceivedByte {
  std::uint8_t value = 0;
  std::chrono::steady_clock::time_point at;
};

// A timer on a fresh pseudo-terminal, answering on a thread of its own.
// Open devicePath() as the serial port. Every accessor may be called from
// any thread; waitFor() lets a test wait for what it expects, with a bound.
class SimulatedTimer {
 public:
  // The timer needs a pause after each write-block byte to store it. Data
  // byte k (from 0) counts as too fast when it comes less than k x TooFast
  // after the echo, or less than TooFast after the timer last found the line
  // empty before the byte ahead of it (a frame byte for k = 0); so does the
  // next command byte when it comes that soon after the block's last byte.
  // The program pauses after every byte, so with its pauses none of this
  // happens, however late this thread takes the bytes in: a stall only
  // makes them look later.
  static constexpr auto TooFast = std::chrono::milliseconds(5);

  explicit SimulatedTimer(SimulatedTimerOptions options = {});
  // The timer on a line of the caller's, without a device or a thread of its
  // own: serveLine() answers what comes on it until it ends.
  SimulatedTimer(TimerLine& line, SimulatedTimerOptions options);
  SimulatedTimer(const SimulatedTimer&) = delete;
  SimulatedTimer& operator=(const SimulatedTimer&) = delete;
  ~SimulatedTimer();

  bool started() const { return thread_.joinable(); }
  const std::string& failure() const;
  const std::string& devicePath() const;
  void serveLine() { serve(); }

  void setFaults(const SimulatedFaults& faults);
  // Puts a byte on the line now; it waits there for the next reader.
  bool putStrayByte(std::uint8_t byte);
  // Called on the timer's thread after each exchange.
  void setExchangeListener(std::function<void(const SimulatedExchange&)> listener);

  TimerImage eeprom() const;
  void setEeprom(const TimerImage& image);
  std::vector<SimulatedExchange> exchanges() const;
  // The command byte of every exchange, in order.
  std::string commands() const;
  // Every whole frame of its kind, in order.
  std::vector<std::array<std::uint8_t, 3>> positionFrames() const;
  std::vector<PulseFrame> pulseFrames() const;
  std::vector<BlockFrame> blockFrames() const;
  std::vector<ReceivedByte> receivedBytes() const;
  std::optional<std::array<std::uint8_t, 3>> lastPositions() const;
  std::optional<std::uint16_t> lastPulse(Servo servo) const;
  int manualConfigOffCount() const;
  int tooFastBytes() const;
  bool lineClosed() const;

  // True as soon as the condition holds, false when the bound passed first.
  // The condition may use the accessors above.
  bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound) const;
  bool waitForExchanges(std::size_t count, std::chrono::milliseconds bound) const;
  // True once no exchange is under way and no byte the program sent waits
  // on the line: everything written before the call has been taken in and
  // recorded, even when the program's last write returned before this
  // thread read the byte.
  bool waitUntilIdle(std::chrono::milliseconds bound) const;

 private:
  using Clock = std::chrono::steady_clock;

  void serve();
  void handle(SimulatedExchange& exchange);
  bool answer(SimulatedExchange& exchange, const SimulatedFaults& faults);
  void serveReadBlock(SimulatedExchange& exchange, const SimulatedFaults& faults);
  void storeWriteBlock(SimulatedExchange& exchange, const SimulatedFaults& faults,
                       std::chrono::steady_clock::time_point answered);
  void takePositions(SimulatedExchange& exchange);
  void takePulse(SimulatedExchange& exchange);
  std::optional<std::uint8_t> receive(SimulatedExchange& exchange);
  // True when the line was held: the timer's wait may then be over already.
  bool holdOutputOnCount(const SimulatedExchange& exchange, const SimulatedFaults& faults);
  std::optional<std::uint8_t> awaitByte(Clock::time_point deadline);
  std::optional<std::uint16_t> receiveWord(SimulatedExchange& exchange);
  bool send(SimulatedExchange& exchange, std::uint8_t byte);
  void closeLine(SimulatedExchange& exchange);
  void record(const SimulatedExchange& exchange);
  SimulatedFaults faults() const;
  template <typename Change>
  void change(Change&& apply);

  SimulatedTimerOptions options_;
  std::unique_ptr<PseudoTerminal> terminal_;
  TimerLine& line_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::uint64_t changes_ = 0;
  SimulatedFaults faults_;
  TimerImage eeprom_;
  std::vector<SimulatedExchange> exchanges_;
  std::vector<ReceivedByte> received_;
  std::optional<std::array<std::uint8_t, 3>> positions_;
  std::array<std::optional<std::uint16_t>, ServoCount> pulses_{};
  int manualConfigOffCount_ = 0;
  int tooFastBytes_ = 0;
  bool lineClosed_ = false;
  bool busy_ = false;
  // When the last look before the latest frame or data byte found the line
  // empty; none when that byte was already waiting. Only the timer's thread
  // uses it.
  std::optional<Clock::time_point> lineEmptyAt_;
  // The same for the last byte of the last write block, until the next
  // command comes.
  std::optional<Clock::time_point> lastStoredAfter_;
  // When the last byte sent has arrived at the program, for pacing.
  Clock::time_point lineFreeAt_;
  // When the timer began to wait for the next byte of the exchange: the
  // last byte either way. Only the timer's thread uses it.
  Clock::time_point lastByteAt_;
  bool outputWasHeld_ = false;
  std::function<void(const SimulatedExchange&)> listener_;
  std::thread thread_;
};

}  // namespace vantrel
