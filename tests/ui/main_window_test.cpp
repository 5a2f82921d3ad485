// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "main_window_fixture.h"
#include "tests/test_files.h"
#include "ui/commands/range_bringing.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// Drives a shown main window through its named controls and compares what the controls show, what
// the timer image holds and what the settings store keeps. A test that needs stored settings or a
// start file prepares them first, then calls start(), which builds the window, and only then looks
// up controls. Images are read with imageOf(), and an edited one goes back in through loadImage().
// Several tests move the focus on purpose, because some values settle only when their control
// loses it.
class MainWindowTest : public MainWindowFixture {
 protected:
  QString writeFile(const std::vector<std::uint8_t>& bytes) {
    const QString path = dir_.filePath("start.vtl");
    WriteBytes(path.toStdString(), bytes);
    return path;
  }

  // Removed with its files when the test object is destroyed, and ahead of window_, since members
  // of the derived class go before those of the base.
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(MainWindowTest, StartsWithNoStoredSettings) {
  MainWindow& window = start();
  EXPECT_EQ(control<QComboBox>("Port")->currentText(), "Com1");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), "");
  for (const char* name : {"RDT", "LED", "Sound", "Power save", "Manual Config"}) {
    EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
  }
  SpinEdit* powerOff = spin("Power off timeout, S");
  EXPECT_FALSE(powerOff->isEnabled());
  EXPECT_EQ(powerOff->text(), "0");
  EXPECT_EQ(spin("Min. fly voltage, mV")->text(), "4,031");
  EXPECT_EQ(spin("Alarm Voltage, mV")->text(), "3,000");
  EXPECT_EQ(control<QComboBox>("go to:")->currentText(), "Step 1");
  EXPECT_EQ(window.findChild<QTabBar*>()->currentIndex(), 0);
  EXPECT_EQ(window.findChild<QTabBar*>()->tabText(3), "Data Set 4");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(window.page(n)->isVisible(), n == 1) << n;
    EXPECT_EQ(window.page(n)->title(), QString("Data Set %1").arg(n));
  }

  // The alarm voltage reaches the image as the code of what it shows.
  finishEditsAsCommandsDo();
  EXPECT_EQ(imageOf(*commands_).word(ImageOffset::alarmVoltage), 579);
  EXPECT_EQ(imageOf(*commands_).word(ImageOffset::minFlyVoltage), 778);
}

TEST_F(MainWindowTest, ChoosingATabShowsItsPageOnly) {
  MainWindow& window = start();
  window.findChild<QTabBar*>()->setCurrentIndex(2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(window.page(n)->isVisible(), n == 3) << n;
  }
}

TEST_F(MainWindowTest, TimeoutsAreClampedWhileTyping) {
  start();
  for (const char* name : {"Tow error timeout, S", "Accelerate error timeout, S"}) {
    SpinEdit* timeout = spin(name);
    typeInto(timeout, "300");
    // The focus is still in the edit here, so the limit acts during typing: 300 has become 255
    // without the edit being left.
    EXPECT_EQ(timeout->text(), "255") << name;
    timeout->edit()->clear();
    EXPECT_EQ(timeout->text(), "") << name;
    // An emptied edit shows no text but still has a value, the last one it held.
    EXPECT_EQ(timeout->position(), 255) << name;
  }
}

TEST_F(MainWindowTest, VoltagesSnapToTheirConverterStepOnFocusLoss) {
  start();
  SpinEdit* minFly = spin("Min. fly voltage, mV");
  struct Case {
    const char* typed;
    const char* shown;
  };
  // 4035 lies between code 778 (about 4,031) and code 779 (about 4,036) and falls to the lower
  // one, though the upper is nearer. 5200 and 2000 lie outside the range and end on its limits,
  // 5,000 and 3,000.
  for (const Case& c : {Case{"4035", "4,031"}, Case{"5200", "5,000"}, Case{"2000", "3,000"}}) {
    typeInto(minFly, c.typed);
    // typeInto() leaves the focus in the edit; handing it to another control is what makes the
    // typed voltage settle.
    control<QLineEdit>("File name")->setFocus();
    EXPECT_EQ(minFly->text(), c.shown) << c.typed;
  }
}

TEST_F(MainWindowTest, PowerSaveWritesTheImageAtOnce) {
  start();
  auto* powerSave = control<QCheckBox>("Power save");
  SpinEdit* powerOff = spin("Power off timeout, S");
  QTest::mouseClick(powerSave, Qt::LeftButton);
  EXPECT_EQ(imageOf(*commands_).word(ImageOffset::powerOffTimeout), 1);
  EXPECT_TRUE(powerOff->isEnabled());
  EXPECT_EQ(powerOff->text(), "1");

  QTest::mouseClick(powerSave, Qt::LeftButton);
  EXPECT_EQ(imageOf(*commands_).word(ImageOffset::powerOffTimeout), 0);
  EXPECT_FALSE(powerOff->isEnabled());
  EXPECT_EQ(powerOff->text(), "0");
}

TEST_F(MainWindowTest, StoredValuesTheWindowCannotShowAreWrittenBackAsShown) {
  start();
  TimerImage image = imageOf(*commands_);
  image.setByte(ImageOffset::goToTarget, 255);
  image.setByte(ImageOffset::soundFlag, 7);
  image.setByte(ImageOffset::ledFlag, 1);
  image.setWord(ImageOffset::powerOffTimeout, 300);
  image.setWord(ImageOffset::minFlyVoltage, 65535);
  loadImage(*commands_, image);
  EXPECT_EQ(control<QComboBox>("go to:")->currentIndex(), -1);
  EXPECT_FALSE(control<QCheckBox>("Sound")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("LED")->isChecked());
  EXPECT_EQ(spin("Power off timeout, S")->text(), "255");

  bringIntoRange(commands_->model(), window_.get());
  image = imageOf(*commands_);
  EXPECT_EQ(image.byte(ImageOffset::goToTarget), 255);
  // A flag shown unticked for a state it cannot show is brought to what the
  // box shows, and named with the rest: nothing changes unseen.
  EXPECT_EQ(image.byte(ImageOffset::soundFlag), 0);
  EXPECT_EQ(image.byte(ImageOffset::ledFlag), 1);
  EXPECT_EQ(image.word(ImageOffset::powerOffTimeout), 255);
  EXPECT_EQ(image.word(ImageOffset::minFlyVoltage), 965);
}

TEST_F(MainWindowTest, TheCloseBoxStoresNothing) {
  stored_.setFileName("kept.vtl");
  MainWindow& window = start();
  control<QLineEdit>("File name")->setText("other.vtl");
  window.close();
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(stored_.fileName(), "kept.vtl");
}

TEST_F(MainWindowTest, TheStartUpLoadReplacesOnlyTheFilesLength) {
  std::vector<std::uint8_t> bytes(100, 0x11);
  bytes[ImageOffset::goToTarget] = 16;
  stored_.setFileName(writeFile(bytes).toStdString());
  start();
  TimerImage expected = TimerImage::withLimitDefaults();
  std::copy(bytes.begin(), bytes.end(), expected.bytes().begin());
  // As loaded, before the values the window had to bring into range.
  EXPECT_EQ(commands_->model().heldImage(), expected);
  EXPECT_EQ(control<QComboBox>("go to:")->currentText(), "dethermalize");
  EXPECT_EQ(control<QLineEdit>("File name")->text(), QString::fromStdString(stored_.fileName()));
}

TEST_F(MainWindowTest, ThePortListStoresThePortWhenItLosesTheFocus) {
  stored_.setPort("com3");
  start();
  auto* ports = control<QComboBox>("Port");
#ifdef Q_OS_WIN
  EXPECT_EQ(ports->currentText(), "Com3");
#else
  // Elsewhere a ComN name is kept as stored, not offered.
  EXPECT_EQ(ports->currentText(), "com3");
#endif
  // The list needs the focus first, or moving it to the file name below would take nothing away
  // from it.
  ports->setFocus();
  ports->setEditText("Com12");
  control<QLineEdit>("File name")->setFocus();
  EXPECT_EQ(stored_.port(), "Com12");
}

TEST_F(MainWindowTest, TheStepGridShowsAtLeastEightWholeSteps) {
  MainWindow& window = start();
  auto* grid = window.page(1)->findChild<StepGrid*>();
  ASSERT_NE(grid, nullptr);
  int whole = 0;
  for (int row = 0; row < grid->rowCount(); ++row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    // Both rectangles are in viewport coordinates. A row cut off at the edge is not contained and
    // does not count as whole.
    if (grid->viewport()->rect().contains(cell)) {
      ++whole;
    }
  }
  EXPECT_GE(whole, 8);
  // Still tall enough for the cell's editor and its text.
  EXPECT_GE(grid->rowHeight(0), grid->fontMetrics().height());
}
