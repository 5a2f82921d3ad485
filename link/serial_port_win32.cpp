// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <memory>
#include <string>

#include "config/windows_words.h"
#include "link/serial_port.h"

namespace vantrel {

struct SerialPort::FoundSettings {
  DCB state{};
};

namespace {

HANDLE AsHandle(void* handle) {
  return static_cast<HANDLE>(handle);
}

std::wstring Widen(const std::string& text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

bool ApplyTimeouts(HANDLE handle, int readConstant,
                   int writeConstant = SerialPort::WriteTimeoutConstant) {
  COMMTIMEOUTS timeouts{};
  if (!GetCommTimeouts(handle, &timeouts)) {
    return false;
  }
  timeouts.ReadIntervalTimeout = 0;
  timeouts.ReadTotalTimeoutMultiplier = SerialPort::ReadTimeoutMultiplier;
  timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(readConstant);
  timeouts.WriteTotalTimeoutMultiplier = 0;
  timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(writeConstant);
  return SetCommTimeouts(handle, &timeouts) != 0;
}

// Set in full, whatever the last program on the port left: with XON/XOFF
// on, image bytes 0x11 and 0x13 would vanish on the line; null stripping
// would drop the zeros; abort-on-error would fail every call after a framing
// error until cleared; hardware handshaking would wait on lines the timer
// does not drive. The parity and the modem lines the driver holds steady
// stay as they are.
bool ApplyLineSettings(HANDLE handle, DCB state) {
  state.BaudRate = SerialPort::BaudRate;
  state.ByteSize = 8;
  state.StopBits = ONESTOPBIT;
  state.fBinary = TRUE;
  state.fParity = FALSE;
  state.fOutxCtsFlow = FALSE;
  state.fOutxDsrFlow = FALSE;
  state.fDsrSensitivity = FALSE;
  state.fTXContinueOnXoff = TRUE;
  state.fOutX = FALSE;
  state.fInX = FALSE;
  state.fErrorChar = FALSE;
  state.fNull = FALSE;
  state.fAbortOnError = FALSE;
  if (state.fDtrControl == DTR_CONTROL_HANDSHAKE) {
    state.fDtrControl = DTR_CONTROL_ENABLE;
  }
  if (state.fRtsControl == RTS_CONTROL_HANDSHAKE || state.fRtsControl == RTS_CONTROL_TOGGLE) {
    state.fRtsControl = RTS_CONTROL_ENABLE;
  }
  // An error left pending under abort-on-error would still fail the first call.
  DWORD errors = 0;
  return SetCommState(handle, &state) != 0 && ClearCommError(handle, &errors, nullptr) != 0;
}

// A port another program holds answers "access denied" on Windows.
PortOpenFault FaultOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return PortOpenFault::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return PortOpenFault::Busy;
    default:
      return PortOpenFault::Other;
  }
}

}  // namespace

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
  close();
}

std::string SerialPort::DeviceName(const std::string& portName) {
  return "\\\\.\\" + portName;
}

PortOpenOutcome SerialPort::open(const std::string& portName) {
  close();
  portName_ = portName;
  // Existing devices only: "\\.\" in front of a path still names that path,
  // and a typed path must not leave a new file behind.
  HANDLE handle =
      CreateFileW(Widen(DeviceName(portName)).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                  OPEN_EXISTING, FILE_FLAG_NO_BUFFERING | FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return Failed(portName, FaultOf(error), WindowsWords(error));
  }
  auto found = std::make_unique<FoundSettings>();
  found->state.DCBlength = sizeof(found->state);
  if (!ApplyTimeouts(handle, DefaultReadTimeoutConstant) || !GetCommState(handle, &found->state) ||
      !ApplyLineSettings(handle, found->state)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return Failed(portName, FaultOf(error), WindowsWords(error));
  }
  handle_ = handle;
  foundSettings_ = std::move(found);
  endFrame();
  lastHeard_ = std::chrono::steady_clock::now();
  readTimeoutConstant_ = DefaultReadTimeoutConstant;
  failureReason_.clear();
  return {true, {}, {}};
}

void SerialPort::close() {
  if (handle_ == nullptr) {
    return;
  }
  // The next command may come from another process the moment this one
  // lets go: it must not reach the timer while it still stores our last
  // byte.
  waitForWriteHold();
  // As every serial program does: the next user of the port finds it as
  // it was before us.
  SetCommState(AsHandle(handle_), &foundSettings_->state);
  foundSettings_.reset();
  CloseHandle(AsHandle(handle_));
  handle_ = nullptr;
}

bool SerialPort::isOpen() const {
  return handle_ != nullptr;
}

void SerialPort::setReadTimeoutConstant(int milliseconds) {
  readTimeoutConstant_ = milliseconds;
  if (handle_ != nullptr) {
    ApplyTimeouts(AsHandle(handle_), milliseconds);
  }
}

std::optional<std::uint8_t> SerialPort::readByte() {
  timedOut_ = false;
  heldUp_ = false;
  if (handle_ == nullptr) {
    failureReason_ = "the port is not open";
    return std::nullopt;
  }
  std::uint8_t byte = 0;
  DWORD count = 0;
  if (!ReadFile(AsHandle(handle_), &byte, 1, &count, nullptr)) {
    failureReason_ = WindowsWords(GetLastError());
    return std::nullopt;
  }
  if (count != 1) {
    failureReason_ = "timed out";
    timedOut_ = true;
    return std::nullopt;
  }
  lastHeard_ = std::chrono::steady_clock::now();
  return byte;
}

// Inside a frame a write may wait for room on the line only as long as the
// frame can wait for its next byte.
bool SerialPort::write(std::span<const std::uint8_t> bytes) {
  timedOut_ = false;
  heldUp_ = false;
  if (handle_ == nullptr) {
    failureReason_ = "the port is not open";
    return false;
  }
  waitForWriteHold();
  const LineClock::Duration lookedAt = LineClock::now();
  const auto frameLeft = frameTimeLeft(lookedAt);
  if (frameLeft && frameLeft->count() <= 0) {
    return failHeldUp();
  }
  const bool shortened = frameLeft && frameLeft->count() < WriteTimeoutConstant;
  if (shortened) {
    ApplyTimeouts(AsHandle(handle_), readTimeoutConstant_, static_cast<int>(frameLeft->count()));
  }
  DWORD count = 0;
  const BOOL written =
      WriteFile(AsHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr);
  const DWORD error = GetLastError();
  if (shortened) {
    ApplyTimeouts(AsHandle(handle_), readTimeoutConstant_);
  }
  if (count > 0) {
    bytesHandedOver(lookedAt);
  }
  if (!written) {
    failureReason_ = WindowsWords(error);
    return false;
  }
  if (count != bytes.size()) {
    failureReason_ = "timed out";
    timedOut_ = true;
    abandonFrame();
    return false;
  }
  return true;
}

}  // namespace vantrel
