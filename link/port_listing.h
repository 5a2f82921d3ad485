// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/message_text.h"

namespace vantrel {

// A serial port the system has, with what the system knows of the adapter
// behind it. Every field but `name` and `device` may be empty.
struct PortEntry {
  // What is offered and stored: the adapter's stable name under
  // /dev/serial/by-id where there is one, else the device's own name.
  std::string name;
  std::string device;  // "ttyUSB0"
  std::string product;
  std::string manufacturer;
  std::string vendorId;   // "10c4"
  std::string productId;  // "ea60"
  std::string serial;

  // "ttyUSB0 — CP2102 USB to UART Bridge (10c4:ea60, serial 0001)"
  MessageText listed() const;
  // "ttyUSB0 (CP2102, 10c4:ea60)": the port named in a sentence.
  std::string brief() const;
  // "10c4:ea60", or empty when the adapter did not say.
  std::string usbId() const;
};

// The serial ports whose devices are there, from what the kernel tells under
// `root` (/sys/class/tty, /dev and /dev/serial/by-id), in the order of their
// device names. Pseudo-terminals and the serial ports a PC names whether or
// not a UART answers behind them are left out.
std::vector<PortEntry> ListPorts(const std::filesystem::path& root);

// The ports of this machine: the kernel's list on POSIX systems, the
// system's list of COM ports on Windows.
std::vector<PortEntry> PresentPorts();

// The entry of `portName` among `ports`, by the name stored, its device's
// name or a path to the device; nullptr when it is not there.
const PortEntry* FindPort(const std::vector<PortEntry>& ports, const std::string& portName);

// Ports as the tool and the boxes list them: "ttyUSB0 — CP2102 ...", one a
// line, or a sentence that says there is none.
MessageText PortListing(const std::vector<PortEntry>& ports);

}  // namespace vantrel
