// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_listing.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <system_error>

#include "config/printable_text.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// The adapter's serial number in the listing of a port.
constexpr const char* SerialNumberText = VANTREL_TEXT("serial %1");
const std::string ByIdFolder = "/dev/serial/by-id/";

// The first line of a small attribute file, empty when there is none.
std::string ReadAttribute(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
    line.pop_back();
  }
  return line;
}

// Lengths count too: std::equal with both ends given refuses a mere prefix, so "ttyUSB1" does not
// match "ttyUSB10".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// ttyUSB2 before ttyUSB10: the trailing number counts as a number.
bool DeviceOrder(const PortEntry& a, const PortEntry& b) {
  const auto split = [](const std::string& name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) {
      --digits;
    }
    // "ttyUSB10" splits into "ttyUSB" and 10. A name without digits gets -1 and sorts ahead of the
    // same name with 0. Nine digits at most keep std::stol within a 32-bit long, where it would
    // otherwise throw.
    const std::string number = name.substr(digits);
    return std::make_pair(name.substr(0, digits),
                          number.empty() ? -1L : std::stol(number.substr(0, 9)));
  };
  return split(a.device) < split(b.device);
}

// A PC's first serial ports exist as devices whether or not a UART is
// there; the kernel's type for them is 0 when it found none.
bool HasHardware(const fs::path& ttyEntry) {
  std::error_code error;
  const fs::path driver = fs::read_symlink(ttyEntry / "device" / "driver", error);
  // Only ports of the serial8250 driver can be such placeholders; any other driver, or none to be
  // read, counts as hardware.
  if (error || driver.filename() != "serial8250") {
    return true;
  }
  const std::string type = ReadAttribute(ttyEntry / "type");
  return !type.empty() && type != "0";
}

// The USB device above the port's interface carries the adapter's own words.
void ReadUsbDevice(const fs::path& ttyEntry, const fs::path& sysRoot, PortEntry& entry) {
  std::error_code error;
  // The entry is a symbolic link; only its resolved path has the real parent devices to climb
  // through.
  fs::path device = fs::canonical(ttyEntry / "device", error);
  // Looks at the device itself and at most three parents, stopping early at the file system's
  // root.
  for (int level = 0; !error && level < 4 && device != device.parent_path(); ++level) {
    if (!fs::exists(device / "idVendor", error)) {
      device = device.parent_path();
      continue;
    }
    const auto [inside, end] = std::mismatch(sysRoot.begin(), sysRoot.end(), device.begin());
    // The device lies outside the tree being listed, so its USB fields stay empty.
    if (inside != sysRoot.end()) {
      return;
    }
    entry.vendorId = ReadAttribute(device / "idVendor");
    entry.productId = ReadAttribute(device / "idProduct");
    entry.product = ReadAttribute(device / "product");
    entry.manufacturer = ReadAttribute(device / "manufacturer");
    entry.serial = ReadAttribute(device / "serial");
    return;
  }
}

// Device name to its stable name; the first in name order where an adapter
// has several.
std::map<std::string, std::string> StableNames(const fs::path& root) {
  std::map<std::string, std::string> names;
  std::error_code error;
  std::vector<fs::path> links;
  for (const auto& link : fs::directory_iterator(root / "dev/serial/by-id", error)) {
    links.push_back(link.path());
  }
  // Directory order is unspecified, and emplace below keeps the first link it meets for a device;
  // sorting makes that choice the same on every run.
  std::sort(links.begin(), links.end());
  for (const fs::path& link : links) {
    const fs::path target = fs::read_symlink(link, error);
    if (!error) {
      // Links are usually relative, such as "../../ttyUSB0", so only the last part names the
      // device. The stable name leaves out `root`.
      names.emplace(target.filename().string(), ByIdFolder + link.filename().string());
    }
  }
  return names;
}

}  // namespace

std::string PortEntry::usbId() const {
  return vendorId.empty() ? std::string() : vendorId + ":" + productId;
}

// The adapter names itself: its words reach the terminal and the boxes.
MessageText PortEntry::listed() const {
  const std::string about = product.empty() ? manufacturer : product;
  MessageText text = MessageText::Verbatim(PrintableText(device));
  if (!about.empty() || !usbId().empty() || !serial.empty()) {
    text += MessageText::Verbatim(" \u2014 " + PrintableText(about));
  }
  if (usbId().empty() && serial.empty()) {
    return text;
  }
  text += MessageText::Verbatim(about.empty() ? "(" : " (");
  if (!usbId().empty()) {
    text += MessageText::Verbatim(PrintableText(usbId()) + (serial.empty() ? "" : ", "));
  }
  if (!serial.empty()) {
    text += MessageText(SerialNumberText, {PrintableText(serial)});
  }
  return text + MessageText::Verbatim(")");
}

std::string PortEntry::brief() const {
  std::vector<std::string> parts;
  if (!product.empty()) {
    parts.push_back(product.substr(0, product.find(' ')));
  }
  if (!usbId().empty()) {
    parts.push_back(usbId());
  }
  std::string text = device;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    text += (i == 0 ? " (" : ", ") + parts[i];
  }
  return PrintableText(parts.empty() ? text : text + ")");
}

std::vector<PortEntry> ListPorts(const fs::path& root) {
  std::vector<PortEntry> ports;
  const std::map<std::string, std::string> stable = StableNames(root);
  std::error_code error;
  // Resolved like the device paths, or a link within `root` would make the two differ.
  const fs::path sysRoot = fs::canonical(root / "sys", error);
  for (const auto& tty : fs::directory_iterator(root / "sys/class/tty", error)) {
    const fs::path entryPath = tty.path();
    const std::string device = entryPath.filename().string();
    std::error_code missing;
    // Ttys without a device link, such as virtual consoles, are dropped before the type is read.
    if (!fs::exists(entryPath / "device", missing) || !fs::exists(root / "dev" / device, missing) ||
        !HasHardware(entryPath)) {
      continue;
    }
    PortEntry entry;
    entry.device = device;
    const auto name = stable.find(device);
    entry.name = name != stable.end() ? name->second : device;
    ReadUsbDevice(entryPath, sysRoot, entry);
    ports.push_back(entry);
  }
  std::sort(ports.begin(), ports.end(), DeviceOrder);
  return ports;
}

const PortEntry* FindPort(const std::vector<PortEntry>& ports, const std::string& portName) {
  for (const PortEntry& entry : ports) {
    // The result points into `ports` and lasts only as long as that vector is unchanged. Case is
    // ignored for the name and device, but not for the "/dev/" path.
    if (SameIgnoringCase(entry.name, portName) || SameIgnoringCase(entry.device, portName) ||
        "/dev/" + entry.device == portName) {
      return &entry;
    }
  }
  return nullptr;
}

MessageText PortListing(const std::vector<PortEntry>& ports) {
  if (ports.empty()) {
    return MessageText(VANTREL_TEXT("No serial port is plugged in."));
  }
  MessageText text;
  for (const PortEntry& entry : ports) {
    if (!text.empty()) {
      text += MessageText::Verbatim("\n");
    }
    text += entry.listed();
  }
  return text;
}

}  // namespace vantrel
