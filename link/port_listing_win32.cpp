// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>

#include "link/port_listing.h"

namespace vantrel {

// The system keeps one value per COM port it has, whatever driver made it.
std::vector<PortEntry> PresentPorts() {
  // Lists the COM ports from the registry, where each value's data is a port name. That name
  // serves as both name and device, and the USB fields stay empty.
  std::vector<PortEntry> ports;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
      ERROR_SUCCESS) {
    return ports;
  }
  for (DWORD index = 0;; ++index) {
    char valueName[256];
    DWORD valueNameLength = sizeof(valueName);
    char data[256];
    // One byte is held back for the terminator added below, as registry strings may be stored
    // without one.
    DWORD dataLength = sizeof(data) - 1;
    DWORD type = 0;
    if (RegEnumValueA(key, index, valueName, &valueNameLength, nullptr, &type,
                      reinterpret_cast<BYTE*>(data), &dataLength) != ERROR_SUCCESS) {
      break;
    }
    if (type == REG_SZ) {
      data[dataLength] = '\0';
      ports.push_back({data, data, {}, {}, {}, {}, {}});
    }
  }
  RegCloseKey(key);
  std::sort(ports.begin(), ports.end(), [](const PortEntry& a, const PortEntry& b) {
    // Shorter names first puts COM9 before COM10.
    return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
  });
  return ports;
}

}  // namespace vantrel
