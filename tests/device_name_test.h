// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "link/serial_port.h"

// How a port name the user picks becomes the device the port opens. Each
// system's test file instantiates this with its own table of names.
namespace vantrel {

struct NamingCase {
  const char* portName;
  const char* device;
};

inline void PrintTo(const NamingCase& value, std::ostream* out) {
  *out << value.portName;
}

class DeviceNameTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(DeviceNameTest, MapsThePortNameToADevice) {
  EXPECT_EQ(SerialPort::DeviceName(GetParam().portName), GetParam().device);
}

}  // namespace vantrel
