// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/port_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QTest>
#include <filesystem>
#include <string>

#include "link/serial_port.h"
#include "ui/services/serial_port_list.h"

using vantrel::PortList;
using vantrel::SerialPortList;

namespace {

class PortListTest : public ::testing::Test {
 protected:
  QStringList entries() const {
    QStringList names;
    for (int index = 0; index < list.count(); ++index) {
      names << list.itemText(index);
    }
    return names;
  }
  static QStringList fixedPorts() {
    QStringList names;
    for (int n = 1; n <= 10; ++n) {
      names << QString("Com%1").arg(n);
    }
    return names;
  }
  void dropDownAndUp() {
    list.showPopup();
    list.hidePopup();
  }

  QList<SerialPortList::Port> present;
  PortList list{nullptr, [this] { return present; }};
};

}  // namespace

TEST_F(PortListTest, LooksForDevicesAgainEachTimeItDropsDown) {
  EXPECT_EQ(entries(), fixedPorts());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  const QString longName = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  present = {{"ttyUSB0", "FT232R USB UART, FTDI"}, {longName, ""}};
  list.setEditText("my-timer");
  dropDownAndUp();
  EXPECT_EQ(entries(), (fixedPorts() + QStringList{"ttyUSB0", longName}));
  EXPECT_EQ(list.itemData(10, Qt::ToolTipRole).toString(), "FT232R USB UART, FTDI");
  EXPECT_EQ(list.currentText(), "my-timer");  // what the user typed stays

  // The drop-down is wide enough for the longest entry, however narrow the list.
  EXPECT_GE(list.view()->width(), QFontMetrics(list.view()->font()).horizontalAdvance(longName));

  // An adapter pulled out is gone at the next drop-down; a system's own COM
  // names are not offered twice.
  present = {{"COM3", "USB Serial Port, FTDI"}};
  dropDownAndUp();
  EXPECT_EQ(entries(), fixedPorts());
  EXPECT_EQ(list.itemData(2, Qt::ToolTipRole).toString(), "USB Serial Port, FTDI");
}

TEST_F(PortListTest, ItsToolTipIsTheWholeName) {
  const QString longName = "/dev/serial/by-id/usb-Vantrel_simulated-timer";
  list.setEditText(longName);
  EXPECT_EQ(list.toolTip(), longName);
  list.setCurrentIndex(2);
  EXPECT_EQ(list.toolTip(), "Com3");
}

// The system's own list, as the drop-down gets it: each entry is a name the
// program can open, naming a device that is there.
TEST(SerialPortListTest, ListsDevicesThatTheProgramCanName) {
  const QList<SerialPortList::Port> ports = SerialPortList::present();
  if (ports.isEmpty()) {
    GTEST_SKIP() << "this machine has no serial device to list";
  }
  for (const SerialPortList::Port& port : ports) {
    SCOPED_TRACE(port.name.toStdString());
    EXPECT_FALSE(port.name.isEmpty());
#ifdef __linux__
    const std::string device = vantrel::SerialPort::DeviceName(port.name.toStdString());
    EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
#endif
  }
}

// What a device says of itself becomes its tool tip, whatever part of it
// is missing; its name is offered as the system gives it.
TEST(SerialPortListTest, DescribesEachDeviceByWhatItSays) {
  const QList<SerialPortList::Port> ports = SerialPortList::describe({
      {"ttyUSB0", "FT232R USB UART", "FTDI"},
      {"ttyACM0", "", "Arduino (www.arduino.cc)"},
      {"ttyUSB1", "CP2102 USB to UART Bridge Controller", ""},
      {"ttyS0", "", ""},
  });
  ASSERT_EQ(ports.size(), 4);
  const QStringList names{ports[0].name, ports[1].name, ports[2].name, ports[3].name};
  EXPECT_EQ(names, (QStringList{"ttyUSB0", "ttyACM0", "ttyUSB1", "ttyS0"}));
  const QStringList tips{ports[0].toolTip, ports[1].toolTip, ports[2].toolTip, ports[3].toolTip};
  EXPECT_EQ(tips, (QStringList{"FT232R USB UART, FTDI", "Arduino (www.arduino.cc)",
                               "CP2102 USB to UART Bridge Controller", ""}));
}
