// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_timer.h"

#include <algorithm>
#include <utility>

#include "link/timer_protocol.h"

namespace vantrel {

namespace {

// Ten bits a byte at 9600 baud.
constexpr auto ByteTimeOnLine = std::chrono::microseconds(1042);
// How long one look at the line for a frame or data byte waits.
constexpr auto LookSlice = std::chrono::milliseconds(1);
// What an address past the EEPROM reads as: erased memory.
constexpr std::uint8_t ErasedByte = 0xFF;

}  // namespace

// line_ refers to the object terminal_ owns, so terminal_ has to be constructed first. The thread
// starts last, when the memory already holds its defaults. If the terminal could not be opened
// there is no thread, and failure() holds the reason.
SimulatedTimer::SimulatedTimer(SimulatedTimerOptions options)
    : options_(options), terminal_(std::make_unique<PseudoTerminal>()), line_(*terminal_) {
  eeprom_.applyLimitDefaults();
  if (terminal_->isOpen()) {
    thread_ = std::thread([this] { serve(); });
  }
}

// Works on a line the caller owns, which must outlive this object. terminal_ stays null and no
// thread starts, so failure() and devicePath() give empty strings and waitUntilIdle() goes by
// busy_ alone.
SimulatedTimer::SimulatedTimer(TimerLine& line, SimulatedTimerOptions options)
    : options_(options), line_(line) {
  eeprom_.applyLimitDefaults();
}

SimulatedTimer::~SimulatedTimer() {
  // The interrupt has to come before the join: serve() waits for a command without a deadline and
  // would otherwise never return.
  if (terminal_) {
    terminal_->interrupt();
  }
  if (thread_.joinable()) {
    thread_.join();
  }
}

const std::string& SimulatedTimer::failure() const {
  static const std::string none;
  return terminal_ ? terminal_->failure() : none;
}

const std::string& SimulatedTimer::devicePath() const {
  static const std::string none;
  return terminal_ ? terminal_->slavePath() : none;
}

// An exchange copies the faults before it answers, so a change made later than that applies from
// the next command on.
void SimulatedTimer::setFaults(const SimulatedFaults& faults) {
  change([&] { faults_ = faults; });
}

// Goes straight to the line, past send(), so the byte is neither paced nor listed in an exchange's
// sent bytes.
bool SimulatedTimer::putStrayByte(std::uint8_t byte) {
  return line_.writeByte(byte);
}

// record() copies the listener before calling it, so the old one may still be running when this
// returns.
void SimulatedTimer::setExchangeListener(std::function<void(const SimulatedExchange&)> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

TimerImage SimulatedTimer::eeprom() const {
  std::lock_guard lock(mutex_);
  return eeprom_;
}

void SimulatedTimer::setEeprom(const TimerImage& image) {
  change([&] { eeprom_ = image; });
}

// State that a waitFor condition depends on should be changed through here, or the waiter sleeps
// on. The callable runs with mutex_ held, so it must not call the locking getters. Waiters are
// notified after the unlock and can take the mutex straight away.
template <typename Change>
void SimulatedTimer::change(Change&& apply) {
  {
    std::lock_guard lock(mutex_);
    apply();
    ++changes_;
  }
  changed_.notify_all();
}

SimulatedFaults SimulatedTimer::faults() const {
  std::lock_guard lock(mutex_);
  return faults_;
}

void SimulatedTimer::serve() {
  while (!lineClosed()) {
    // Between exchanges the timer waits without limit; no byte means that the line ended or
    // interrupt() was called, and the thread finishes.
    const auto command = line_.readByte(std::nullopt);
    if (!command) {
      return;
    }
    const auto now = Clock::now();
    // Measures the pause between the last byte of a completed write block and this command. The
    // stored time lies before that byte was sent, so the real gap is shorter still and none is
    // wrongly counted as too fast.
    const bool tooFast = lastStoredAfter_ && now - *lastStoredAfter_ < TooFast;
    // Only the first command after a write block is measured.
    lastStoredAfter_.reset();
    SimulatedExchange exchange;
    exchange.command = *command;
    exchange.received.push_back(*command);
    // Recording the byte and setting busy_ in one change leaves no moment at which waitUntilIdle()
    // could see the byte accounted for and the timer idle.
    change([&] {
      received_.push_back({*command, now});
      tooFastBytes_ += tooFast ? 1 : 0;
      busy_ = true;
    });
    handle(exchange);
    record(exchange);
  }
}

void SimulatedTimer::handle(SimulatedExchange& exchange) {
  switch (exchange.command) {
    // Returns before the echo, since this command gets no answer; the faults do not touch it
    // either.
    case TimerCommand::ManualConfigOff:
      change([&] { ++manualConfigOffCount_; });
      exchange.outcome = "done";
      return;
    case TimerCommand::ReadBlock:
    case TimerCommand::WriteBlock:
    case TimerCommand::ServoPositions:
    case TimerCommand::ServoPulse:
      break;
    default:
      exchange.outcome = "unknown command";
      return;
  }
  // One copy serves the whole exchange, so faults changed from another thread cannot mix halfway
  // through a block.
  const SimulatedFaults current = faults();
  // Taken before the echo goes out, so it is never later than the moment the program could begin
  // its frame. storeWriteBlock measures its data bytes from here.
  const auto answered = Clock::now();
  if (!answer(exchange, current)) {
    return;
  }
  switch (exchange.command) {
    case TimerCommand::ReadBlock:
      serveReadBlock(exchange, current);
      break;
    case TimerCommand::WriteBlock:
      storeWriteBlock(exchange, current, answered);
      break;
    case TimerCommand::ServoPositions:
      takePositions(exchange);
      break;
    default:
      takePulse(exchange);
      break;
  }
}

// The echo, or the fault that stands in for it. True when the exchange goes on.
bool SimulatedTimer::answer(SimulatedExchange& exchange, const SimulatedFaults& faults) {
  if (faults.noEcho) {
    exchange.outcome = "no echo";
    return false;
  }
  if (!line_.pause(faults.echoDelay)) {
    exchange.outcome = "stopped";
    return false;
  }
  if (faults.wrongEcho) {
    send(exchange, *faults.wrongEcho);
    exchange.outcome = "wrong echo";
    return false;
  }
  // Held before the echo goes, so that no byte of the frame can slip out
  // ahead of the stall.
  const bool hold = faults.outputHeldAfterBytes == 1 && line_.holdProgramOutput(true);
  const bool sent = send(exchange, exchange.command);
  if (hold) {
    line_.pause(faults.outputHeldFor);
    line_.holdProgramOutput(false);
    outputWasHeld_ = true;
  }
  return sent;
}

void SimulatedTimer::serveReadBlock(SimulatedExchange& exchange, const SimulatedFaults& faults) {
  const auto start = receiveWord(exchange);
  // The length is awaited only when the start arrived. If either is missing, receive() has already
  // set the outcome.
  const auto length = start ? receiveWord(exchange) : std::nullopt;
  if (!length) {
    return;
  }
  // The block is sent from one copy, so a setEeprom() in the meantime cannot give the program half
  // old and half new contents.
  const TimerImage image = eeprom();
  for (int k = 0; k < *length; ++k) {
    // Tested before byte k is sent, so 0 sends no data at all. A limit equal to the block length
    // never applies: with 16 of 16 bytes the loop ends first and the outcome is "done".
    if (faults.stopAfterDataBytes && k == *faults.stopAfterDataBytes) {
      exchange.outcome = "stopped sending";
      return;
    }
    if (faults.closeAfterDataBytes && k == *faults.closeAfterDataBytes) {
      closeLine(exchange);
      return;
    }
    // The byte is left out but its address is still used up: the program gets one byte too few,
    // the later ones move forward by one place, and the outcome is still "done".
    if (k == faults.droppedDataByte) {
      continue;
    }
    if (k == faults.lateDataByte && !line_.pause(faults.lateDataByteDelay)) {
      exchange.outcome = "stopped";
      return;
    }
    const std::size_t address = *start + static_cast<std::size_t>(k);
    // With 384 bytes of memory, a block of 8 from address 380 sends four stored bytes and then
    // four of ErasedByte.
    if (!send(exchange, address < TimerImage::Size ? image.byte(address) : ErasedByte)) {
      return;
    }
  }
  exchange.outcome = "done";
}

void SimulatedTimer::storeWriteBlock(SimulatedExchange& exchange, const SimulatedFaults& faults,
                                     Clock::time_point answered) {
  const auto start = receiveWord(exchange);
  const auto length = start ? receiveWord(exchange) : std::nullopt;
  if (!length) {
    return;
  }
  for (int k = 0; k < *length; ++k) {
    if (faults.closeAfterDataBytes && k == *faults.closeAfterDataBytes) {
      closeLine(exchange);
      return;
    }
    // receive() overwrites lineEmptyAt_ for the byte it awaits, so the value belonging to the
    // previous byte is saved first.
    const auto lineEmptyBeforeLast = lineEmptyAt_;
    const auto byte = receive(exchange);
    if (!byte) {
      return;
    }
    const auto now = Clock::now();
    // Byte k should come no sooner than k times TooFast after the echo. The second test catches a
    // short gap in a block that is slow overall: the line was empty before the previous byte was
    // sent, so the true gap is even smaller than the one measured.
    const bool tooFast = now - answered < k * TooFast ||
                         (lineEmptyBeforeLast && now - *lineEmptyBeforeLast < TooFast);
    const std::size_t address = *start + static_cast<std::size_t>(k);
    // Each byte is stored as it arrives, so a block that breaks off leaves its first part in
    // memory. Bytes for the worn cell or past the end are received and dropped, yet the exchange
    // ends as "done"; the program can find out only by reading back.
    change([&] {
      tooFastBytes_ += tooFast ? 1 : 0;
      if (address < TimerImage::Size && address != faults.wornAddress) {
        eeprom_.setByte(address, *byte);
      }
    });
  }
  // Kept for serve(), which checks how soon the next command follows. It is empty when the last
  // byte was already waiting, and then no check is made.
  lastStoredAfter_ = lineEmptyAt_;
  exchange.outcome = "done";
}

void SimulatedTimer::takePositions(SimulatedExchange& exchange) {
  std::array<std::uint8_t, 3> positions{};
  for (auto& position : positions) {
    const auto byte = receive(exchange);
    if (!byte) {
      return;
    }
    position = *byte;
  }
  // Published together only when all three have arrived; a frame cut short leaves the previous
  // positions as they were.
  change([&] { positions_ = positions; });
  exchange.outcome = "done";
}

void SimulatedTimer::takePulse(SimulatedExchange& exchange) {
  const auto channel = receive(exchange);
  // The pulse is read before the channel is judged, so an unknown channel still uses up its whole
  // frame and the pulse bytes are not taken for commands.
  const auto pulse = channel ? receiveWord(exchange) : std::nullopt;
  if (!pulse) {
    return;
  }
  // The channel is a digit character: '2' is 0x32, less 0x30 gives index 2. A byte below '0' comes
  // out negative and is refused by the check that follows.
  const int servo = *channel - '0';
  if (servo < 0 || servo >= ServoCount) {
    exchange.outcome = "unknown channel";
    return;
  }
  change([&] { pulses_[static_cast<std::size_t>(servo)] = *pulse; });
  exchange.outcome = "done";
}

// A byte of the frame or data; a missing one ends the exchange.
std::optional<std::uint8_t> SimulatedTimer::receive(SimulatedExchange& exchange) {
  // A byte that came only once the wait was over is too late, however soon
  // this thread looks after the stall.
  const auto deadline = lastByteAt_ + options_.byteTimeout;
  const bool late = std::exchange(outputWasHeld_, false) && Clock::now() >= deadline;
  const auto byte = late ? std::nullopt : awaitByte(deadline);
  if (!byte) {
    exchange.outcome = line_.interrupted() ? "stopped" : "incomplete";
    return std::nullopt;
  }
  lastByteAt_ = Clock::now();
  exchange.received.push_back(*byte);
  change([&] { received_.push_back({*byte, lastByteAt_}); });
  outputWasHeld_ = holdOutputOnCount(exchange, faults());
  return byte;
}

bool SimulatedTimer::holdOutputOnCount(const SimulatedExchange& exchange,
                                       const SimulatedFaults& faults) {
  if (faults.outputHeldAfterBytes != static_cast<int>(exchange.received.size()) ||
      !line_.holdProgramOutput(true)) {
    return false;
  }
  line_.pause(faults.outputHeldFor);
  line_.holdProgramOutput(false);
  return true;
}

// Looks at the line in short slices: the last slice that found it empty
// began before the byte was sent, however late this thread takes it in.
std::optional<std::uint8_t> SimulatedTimer::awaitByte(Clock::time_point deadline) {
  // Stays empty when the first look already finds a byte: it may have been waiting for any length
  // of time, so nothing can be said about when it was sent.
  lineEmptyAt_.reset();
  for (;;) {
    const auto looked = Clock::now();
    const auto sliceEnd = std::min(looked + LookSlice, deadline);
    if (const auto byte = line_.readByte(sliceEnd)) {
      return byte;
    }
    // Back before its time: the line ended or the wait was interrupted.
    if (sliceEnd == deadline || Clock::now() < sliceEnd) {
      return std::nullopt;
    }
    lineEmptyAt_ = looked;
  }
}

std::optional<std::uint16_t> SimulatedTimer::receiveWord(SimulatedExchange& exchange) {
  const auto low = receive(exchange);
  const auto high = low ? receive(exchange) : std::nullopt;
  if (!high) {
    return std::nullopt;
  }
  // Low byte first, matching WriteWord: 0x80 and then 0x01 make 0x0180, which is 384.
  return static_cast<std::uint16_t>(*low | (*high << 8));
}

// Paced, bytes sent one after the other follow back to back, as from a
// UART, however long this thread took to hand each over: only a line that
// has been idle for a byte time starts afresh.
bool SimulatedTimer::send(SimulatedExchange& exchange, std::uint8_t byte) {
  if (options_.paceAtLineRate) {
    const auto now = Clock::now();
    const auto arrives = (now - lineFreeAt_ < ByteTimeOnLine ? lineFreeAt_ : now) + ByteTimeOnLine;
    if (!line_.pause(arrives - Clock::now())) {
      exchange.outcome = "stopped";
      return false;
    }
    lineFreeAt_ = arrives;
  }
  if (!line_.writeByte(byte)) {
    exchange.outcome = "line failed";
    return false;
  }
  lastByteAt_ = Clock::now();
  exchange.sent.push_back(byte);
  return true;
}

// Runs on the serving thread, as hangUp() requires. The exchange is still recorded; lineClosed_
// then ends the loop in serve().
void SimulatedTimer::closeLine(SimulatedExchange& exchange) {
  line_.hangUp();
  change([&] { lineClosed_ = true; });
  exchange.outcome = "line closed";
}

// The finished exchange appears in the same change that clears busy_, so a waiter that finds the
// timer idle also finds the exchange in the list.
void SimulatedTimer::record(const SimulatedExchange& exchange) {
  std::function<void(const SimulatedExchange&)> listener;
  change([&] {
    exchanges_.push_back(exchange);
    busy_ = false;
    listener = listener_;
  });
  // Called on a copy and with the mutex free, so the listener may use getters such as eeprom().
  // busy_ is already false by then, so waitUntilIdle() can return while the listener is still at
  // work.
  if (listener) {
    listener(exchange);
  }
}

}  // namespace vantrel
