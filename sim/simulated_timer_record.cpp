// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulated_timer.h"

#include <functional>
#include <type_traits>

// What the timer heard and did, for the tests that drive it: every exchange
// as it came and decoded, and the waits for what a test expects.
namespace vantrel {

std::vector<SimulatedExchange> SimulatedTimer::exchanges() const {
  std::lock_guard lock(mutex_);
  return exchanges_;
}

std::string SimulatedTimer::commands() const {
  std::string commands;
  for (const SimulatedExchange& exchange : exchanges()) {
    commands += static_cast<char>(exchange.command);
  }
  return commands;
}

namespace {

// What `decode` makes of each exchange that holds its kind of frame whole.
template <typename Decode>
auto framesOf(const std::vector<SimulatedExchange>& exchanges, Decode decode) {
  std::vector<typename std::invoke_result_t<Decode, const SimulatedExchange&>::value_type> frames;
  for (const SimulatedExchange& exchange : exchanges) {
    if (const auto frame = std::invoke(decode, exchange)) {
      frames.push_back(*frame);
    }
  }
  return frames;
}

}  // namespace

std::vector<std::array<std::uint8_t, 3>> SimulatedTimer::positionFrames() const {
  return framesOf(exchanges(), &SimulatedExchange::positions);
}

std::vector<PulseFrame> SimulatedTimer::pulseFrames() const {
  return framesOf(exchanges(), &SimulatedExchange::pulse);
}

std::vector<BlockFrame> SimulatedTimer::blockFrames() const {
  return framesOf(exchanges(), &SimulatedExchange::block);
}

std::vector<ReceivedByte> SimulatedTimer::receivedBytes() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::optional<std::array<std::uint8_t, 3>> SimulatedTimer::lastPositions() const {
  std::lock_guard lock(mutex_);
  return positions_;
}

std::optional<std::uint16_t> SimulatedTimer::lastPulse(Servo servo) const {
  std::lock_guard lock(mutex_);
  return pulses_[static_cast<std::size_t>(servo)];
}

int SimulatedTimer::manualConfigOffCount() const {
  std::lock_guard lock(mutex_);
  return manualConfigOffCount_;
}

int SimulatedTimer::tooFastBytes() const {
  std::lock_guard lock(mutex_);
  return tooFastBytes_;
}

bool SimulatedTimer::lineClosed() const {
  std::lock_guard lock(mutex_);
  return lineClosed_;
}

bool SimulatedTimer::waitFor(const std::function<bool()>& condition,
                             std::chrono::milliseconds bound) const {
  const auto deadline = Clock::now() + bound;
  std::unique_lock lock(mutex_);
  for (;;) {
    const std::uint64_t seen = changes_;
    lock.unlock();
    if (condition()) {
      return true;
    }
    lock.lock();
    if (!changed_.wait_until(lock, deadline, [&] { return changes_ != seen; })) {
      return false;
    }
  }
}

bool SimulatedTimer::waitForExchanges(std::size_t count, std::chrono::milliseconds bound) const {
  return waitFor([&] { return exchanges().size() >= count; }, bound);
}

// A byte the program sent that this thread has not taken in yet, or has
// taken and not yet recorded, is work still to do: the terminal is asked
// first, so that a byte is never seen neither there nor here.
bool SimulatedTimer::waitUntilIdle(std::chrono::milliseconds bound) const {
  return waitFor(
      [&] {
        const PseudoTerminal::Intake intake =
            terminal_ ? terminal_->intake() : PseudoTerminal::Intake{};
        std::lock_guard lock(mutex_);
        return !busy_ && !intake.waiting && (!terminal_ || intake.taken == received_.size());
      },
      bound);
}

}  // namespace vantrel
