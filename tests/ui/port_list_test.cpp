// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/port_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "link/serial_port.h"
#include "ui/services/serial_port_list.h"

using vantrel::PortList;
using vantrel::SerialPortList;

namespace {

const QString StableName = "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0";
const QString Cp2102 = "ttyUSB0 \u2014 CP2102 USB to UART Bridge (10c4:ea60, serial 0001)";

class PortListTest : public ::testing::Test {
 protected:
  // What the drop-down shows, entry by entry.
  QStringList shown() const {
    QStringList texts;
    for (int index = 0; index < list.count(); ++index) {
      texts << list.model()->data(list.model()->index(index, 0), Qt::DisplayRole).toString();
    }
    return texts;
  }
  static QStringList fixedPorts() {
    QStringList names;
#ifdef Q_OS_WIN
    for (int n = 1; n <= 10; ++n) {
      names << QString("Com%1").arg(n);
    }
#endif
    return names;
  }
  void dropDownAndUp() {
    list.showPopup();
    list.hidePopup();
  }
  void showActive() {
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  }

  QList<SerialPortList::Port> present;
  PortList list{nullptr, [this] { return present; }};
};

}  // namespace

TEST_F(PortListTest, LooksForDevicesAgainEachTimeItDropsDown) {
  EXPECT_EQ(shown(), fixedPorts());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  const QString longName = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  present = {{"ttyUSB1", "ttyUSB1 \u2014 FT232R USB UART (0403:6001)"}, {longName, longName}};
  list.setEditText("/dev/null");
  dropDownAndUp();
  // The ports present come first; the port in use, a device that is
  // there, after them.
  EXPECT_EQ(shown(), (QStringList{"ttyUSB1 \u2014 FT232R USB UART (0403:6001)", longName} +
                      fixedPorts() + QStringList{"/dev/null"}));
  EXPECT_EQ(list.itemData(0, Qt::ToolTipRole).toString(),
            "ttyUSB1 \u2014 FT232R USB UART (0403:6001)");
  EXPECT_EQ(list.currentText(), "/dev/null");  // what the user typed stays

  // The drop-down is wide enough for the longest entry, however narrow the list.
  EXPECT_GE(list.view()->width(), QFontMetrics(list.view()->font()).horizontalAdvance(longName));

  // An adapter pulled out is gone at the next drop-down.
  present = {};
  dropDownAndUp();
  EXPECT_EQ(shown(), fixedPorts() + QStringList{"/dev/null"});
}

// Whichever way the box gets an entry, it holds the port's name, which is
// what is stored and opened, never what the list says of the port.
TEST_F(PortListTest, PickingAnEntryPutsThePortsNameInTheBox) {
  present = {{StableName, Cp2102}, {"ttyACM0", "ttyACM0 \u2014 Timer (2341:0043)"}};
  showActive();
  list.setEditText("ttyACM0");
  list.refresh();
  ASSERT_EQ(shown().mid(0, 2), (QStringList{Cp2102, "ttyACM0 \u2014 Timer (2341:0043)"}));

  // Picked in the drop-down with the keys, as a user does.
  list.showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.view()->isVisible(); }));
  list.view()->setCurrentIndex(list.model()->index(0, 0));
  QTest::keyClick(list.view(), Qt::Key_Return);
  EXPECT_EQ(list.currentText(), StableName);
  // With the arrow keys in the closed box.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentText(), "ttyACM0");
  // By the program.
  list.setCurrentIndex(0);
  EXPECT_EQ(list.currentText(), StableName);
  EXPECT_EQ(list.lineEdit()->text(), StableName);
  EXPECT_EQ(list.findPort("ttyacm0"), 1);
}

TEST_F(PortListTest, APortInUseThatIsNotThereShowsAsNotPluggedIn) {
  list.setEditText("ttyVantrelGone7");
  dropDownAndUp();
  EXPECT_EQ(shown(), fixedPorts() + QStringList{"ttyVantrelGone7 \u2014 not plugged in"});
  EXPECT_EQ(list.currentText(), "ttyVantrelGone7");
  // The port a stored or typed name stands for, by its device, is no second entry.
  present = {{StableName, Cp2102}};
  list.setEditText("ttyUSB0");
  dropDownAndUp();
  EXPECT_EQ(shown(), QStringList{Cp2102} + fixedPorts());
  EXPECT_EQ(list.currentText(), "ttyUSB0");
#ifndef Q_OS_WIN
  // A ComN name is kept, not offered.
  list.setEditText("Com3");
  dropDownAndUp();
  EXPECT_EQ(list.currentText(), "Com3");
  EXPECT_EQ(list.findPort("Com1"), -1);
#endif
}

// While the window is open and active, the list follows the adapters
// plugged in and pulled out without being dropped down, and what is being
// typed stays as it is, cursor and all.
TEST_F(PortListTest, FollowsPlugAndUnplugWhileItsWindowIsActive) {
  showActive();
  list.setFocus();
  list.lineEdit()->setText("/dev/pts/0");
  list.lineEdit()->setCursorPosition(5);
  present = {{StableName, Cp2102}};
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains(Cp2102); }, 5000));
  EXPECT_EQ(list.currentText(), "/dev/pts/0");
  EXPECT_EQ(list.lineEdit()->cursorPosition(), 5);
  present = {};
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown().contains(Cp2102); }, 5000));
  EXPECT_EQ(list.currentText(), "/dev/pts/0");
  EXPECT_EQ(list.lineEdit()->cursorPosition(), 5);
}

TEST_F(PortListTest, ItsToolTipIsTheWholeName) {
  list.setEditText(StableName);
  EXPECT_EQ(list.toolTip(), StableName);
  present = {{"ttyUSB3", "ttyUSB3 \u2014 USB Serial (1a86:7523)"}};
  dropDownAndUp();
  list.setCurrentIndex(0);
  EXPECT_EQ(list.toolTip(), "ttyUSB3");
}

// The system's own list, as the drop-down gets it: each entry is a name the
// program can open, naming a device that is there, and shows that device
// first.
TEST(SerialPortListTest, ListsDevicesThatTheProgramCanName) {
  const QList<SerialPortList::Port> ports = SerialPortList::present();
  for (const SerialPortList::Port& port : ports) {
    SCOPED_TRACE(port.name.toStdString());
    EXPECT_FALSE(port.name.isEmpty());
    EXPECT_FALSE(port.listed.isEmpty());
#ifdef __linux__
    const std::string device = vantrel::SerialPort::DeviceName(port.name.toStdString());
    EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
    EXPECT_TRUE(port.listed.startsWith(
        QString::fromStdString(std::filesystem::canonical(device).filename().string())));
#endif
  }
}
