// SPDX-License-Identifier: GPL-3.0-or-later
// The ports the system lists, through Qt's lister, as the window offers
// them: a COM port with a timer behind it is there by its COM name.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <string>

#include "tests/ui/main_window_fixture.h"
#include "tests/ui/widget_finder.h"
#include "tests/windows/com_port_timers.h"
#include "ui/services/serial_port_list.h"

using namespace vantrel;

namespace {

// Checks that COM ports with a timer behind them appear in the system's list and in the window's
// port box. PresentNames collects the lister's names and OfferedNames the rows of the box, so that
// the two can be compared. The window test stores its port before start() and opens the popup
// before it reads the rows.
QStringList PresentNames() {
  QStringList names;
  for (const SerialPortList::Port& port : SerialPortList::present()) {
    names << port.name;
  }
  return names;
}

QStringList OfferedNames(QComboBox* list) {
  QStringList names;
  for (int row = 0; row < list->count(); ++row) {
    // Reads the edit role, so that text a row might add for display alone stays out of the
    // comparison.
    names << list->itemData(row, Qt::EditRole).toString();
  }
  return names;
}

class ComPortListTest : public MainWindowFixture {};

}  // namespace

TEST(ComPortList, TheSystemListsEachComPortWithATimerBehindIt) {
  const QStringList present = PresentNames();
  for (const char* variable :
       {"VANTREL_TIMER_PORT", "VANTREL_TIMER_PORT_ABOVE_9", "VANTREL_WINDOW_TIMER_PORT"}) {
    const QString port = QString::fromStdString(TimerPort(variable));
    // Windows ignores case in port names, so Com3 and COM3 are the same port.
    EXPECT_TRUE(present.contains(port, Qt::CaseInsensitive))
        << variable << "=" << port.toStdString() << " is not among "
        << present.join(", ").toStdString();
  }
}

TEST_F(ComPortListTest, TheWindowOffersTheListedPortsBesideCom1ToCom10) {
  stored_.setPort(TimerPort("VANTREL_WINDOW_TIMER_PORT"));
  start();
  auto* list = control<QComboBox>("Port");
  ASSERT_NE(list, nullptr);
  list->showPopup();
  EXPECT_TRUE(list->view()->isVisible());
  const QStringList offered = OfferedNames(list);
  list->hidePopup();
  for (const QString& present : PresentNames()) {
    // Case counts here, since the box should spell a present port as the lister does.
    EXPECT_TRUE(offered.contains(present)) << present.toStdString() << " is not offered";
  }
  for (int n = 1; n <= 10; ++n) {
    // Case is ignored because a port that is present may be listed as COM1 in place of Com1.
    EXPECT_TRUE(offered.contains(QString("Com%1").arg(n), Qt::CaseInsensitive)) << n;
  }
  EXPECT_EQ(list->currentText(), QString::fromStdString(TimerPort("VANTREL_WINDOW_TIMER_PORT")));
}
