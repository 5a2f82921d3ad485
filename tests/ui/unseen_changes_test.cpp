// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "config/voltage_code.h"
#include "file_commands_fixture.h"
#include "message_box_answerer.h"
#include "step_grid_driver.h"
#include "text_routes.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "window_with_timer.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// An image with values that no control of the window can show as they are.
TimerImage imageOutOfRange() {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setWord(ImageOffset::alarmVoltage, 0);
  image.setWord(ImageOffset::powerOffTimeout, 300);
  image.dataSet(2).setDethermalizeDelay(1, 5000);
  return image;
}

QString outOfRangeNotice() {
  return "Brought into range: Data Set 2: Dethermalize delay1, S 5000 \u2192 1200\n"
         "Power off timeout, S 300 \u2192 255\n"
         "Alarm Voltage, mV 0 \u2192 " +
         QLocale().toString(3000);
}

using UnseenChangesTest = FileCommandsTest;

}  // namespace

// A stick not yet mounted, or a file moved away: the window must not carry
// the file's name over defaults, or the next Save would write them over it.
TEST_F(UnseenChangesTest, ALastFileThatDoesNotOpenAtStartIsReportedAndNeverWrittenOver) {
  for (const QString& file : {path("stick/glider.vtl"), path("moved.vtl")}) {
    MessageBoxAnswerer boxes;
    start(file);
    ASSERT_EQ(boxes.seen.size(), 1u) << file.toStdString();
    EXPECT_EQ(boxes.seen[0].text, "Cannot open the file " + file);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].detail, "No such file or directory");
    EXPECT_TRUE(control<QLineEdit>("File name")->text().isEmpty());

    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const Bytes configured = pattern(TimerImage::Size);
    writeFile(file, configured);
    dialogs_.asked.clear();
    choose("Save");
    EXPECT_EQ(dialogs_.asked.size(), 1u);  // asks where, and the user cancels
    EXPECT_EQ(readFile(file), configured);
    EXPECT_EQ(boxes.seen.size(), 1u);
    window_.reset();
  }
}

TEST_F(UnseenChangesTest, ValuesBroughtIntoRangeOnOpenAreNamedInOneNoticeAndCountAsChanges) {
  start();
  writeFile(path("odd.vtl"), bytesOf(imageOutOfRange()));
  MessageBoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Cancel});
  dialogs_.answers = {path("odd.vtl")};
  choose("Open...");
  ASSERT_EQ(boxes.texts(), std::vector<QString>{outOfRangeNotice()});
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);

  // The window now holds what the file does not: leaving asks first.
  pressOk();
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen.size() == 2; }));
  EXPECT_EQ(boxes.seen[1].text, "Save Changes");
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(UnseenChangesTest, ValuesBroughtIntoRangeAtStartAreNamed) {
  writeFile(path("odd.vtl"), bytesOf(imageOutOfRange()));
  MessageBoxAnswerer boxes;
  start(path("odd.vtl"));
  EXPECT_EQ(boxes.texts(), std::vector<QString>{outOfRangeNotice()});
  EXPECT_EQ(commands_->session().fileName(), path("odd.vtl"));
}

TEST_F(UnseenChangesTest, AFirstStartWithoutAFileTellsNothing) {
  MessageBoxAnswerer boxes;
  start();
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(UnseenChangesTest, AFileOfAnotherLengthIsOpenedWithAWord) {
  start();
  for (const auto& [name, size] : {std::pair{"x.vtl", 5}, std::pair{"long.vtl", 500}}) {
    const Bytes bytes = pattern(static_cast<std::size_t>(size));
    writeFile(path(name), bytes);
    markSaved(*commands_);  // the short file leaves changes behind
    MessageBoxAnswerer boxes;
    dialogs_.answers = {path(name)};
    choose("Open...");
    ASSERT_FALSE(boxes.seen.empty()) << name;
    EXPECT_EQ(boxes.seen[0].text,
              QString("%1 holds %2 bytes; a configuration holds 384").arg(name).arg(size));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    // Opened as any other file: its bytes are in the image as loaded.
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 8); ++i) {
      EXPECT_EQ(commands_->model().heldImage().byte(i), bytes[i]) << name << " byte " << i;
    }
    EXPECT_EQ(commands_->session().fileName(), path(name));
  }
}

namespace {

void clickButton(MainWindow& window, const QString& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->accessibleName() == text) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  FAIL() << "no button " << text.toStdString();
}

class UnseenChangesWithTimer : public WindowWithTimer {
 protected:
  std::size_t positionFrames() const { return timer_.positionFrames().size(); }
};

}  // namespace

TEST_F(UnseenChangesWithTimer, ValuesBroughtIntoRangeOnReadOutAreNamed) {
  timer_.setEeprom(imageOutOfRange());
  MessageBoxAnswerer boxes;
  ASSERT_TRUE(chooseCommand(window_.get(), "Read out!"));
  EXPECT_EQ(boxes.texts(), (std::vector<QString>{"Readout compleeted", outOfRangeNotice()}));
}

// Retyping a step's position sends nothing while the cell holds no number:
// an empty cell is no order to drive the servo to its end stop.
TEST_F(UnseenChangesWithTimer, AStepCellWithoutANumberSendsNothing) {
  switchManualConfigOn();
  StepGridDriver driver(*window_->page(1)->findChild<StepGrid*>());
  QLineEdit* editor = driver.open("Step 1", "Wing");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_TRUE(quiet());
  EXPECT_EQ(positionFrames(), 0u);
  QTest::keyClicks(editor, "42");
  ASSERT_TRUE(QTest::qWaitFor([&] { return positionFrames() == 2; }, 2000));
  EXPECT_EQ(timer_.lastPositions(), (std::optional<std::array<std::uint8_t, 3>>{{0, 42, 0}}));
  for (const SimulatedExchange& exchange : timer_.exchanges()) {
    ASSERT_EQ(exchange.received.size(), 4u);
    EXPECT_NE(exchange.received[2], 255);
  }
}

// However the program is left, live positioning ends as unticking does.
TEST_F(UnseenChangesWithTimer, LeavingWithManualConfigTickedSendsZ) {
  const std::vector<std::pair<std::string, std::function<void(MainWindow&)>>> ways = {
      {"OK", [](MainWindow& window) { clickButton(window, "OK"); }},
      {"Cancel", [](MainWindow& window) { clickButton(window, "Cancel"); }},
      {"Escape", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
      {"close box", [](MainWindow& window) { window.close(); }},
  };
  for (const auto& [name, leave] : ways) {
    if (!window_->isVisible()) {
      start();
    }
    switchManualConfigOn();
    const int before = timer_.manualConfigOffCount();
    leave(*window_);
    EXPECT_FALSE(window_->isVisible()) << name;
    EXPECT_TRUE(timer_.waitFor([&] { return timer_.manualConfigOffCount() == before + 1; }, 2s))
        << name;
    EXPECT_FALSE(control<QCheckBox>("Manual Config")->isChecked()) << name;
  }
}

TEST_F(UnseenChangesWithTimer, LeavingWithManualConfigOffSendsNothing) {
  clickButton(*window_, "Cancel");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  EXPECT_TRUE(quiet());
  EXPECT_TRUE(timer_.exchanges().empty());
}

// Each press of an arrow shows a value the field keeps: the next multiple of
// 20 ms, the next converter code, and leaving the edit changes nothing.
TEST_F(UnseenChangesTest, ArrowsStepByWhatTheFieldCanHold) {
  start();
  struct Case {
    const char* name;
    int from;
    std::function<int(int)> step;  // the field's unit at a value: ticks or codes
  };
  const Case cases[] = {
      {"Tow delay, mS, Wing", 40, [](int ms) { return ms / 20; }},
      {"Min. fly voltage, mV", 4000, [](int mv) { return int{CodeFromMillivolts(mv)}; }},
      {"Alarm Voltage, mV", 3000, [](int mv) { return int{CodeFromMillivolts(mv)}; }},
  };
  for (const Case& c : cases) {
    SpinEdit* edit = c.name[0] == 'T' ? pageEdit(*window_, c.name) : spin(c.name);
    ASSERT_NE(edit, nullptr) << c.name;
    edit->setPosition(c.from);
    for (QToolButton* arrow : {edit->upButton(), edit->upButton(), edit->downButton()}) {
      const int before = edit->position();
      QTest::mouseClick(arrow, Qt::LeftButton);
      const QString shown = edit->text();
      const int now = edit->position();
      EXPECT_EQ(std::abs(c.step(now) - c.step(before)), 1) << c.name << " at " << before;
      edit->edit()->setFocus();
      control<QLineEdit>("File name")->setFocus();
      EXPECT_EQ(edit->text(), shown) << c.name;
      EXPECT_EQ(edit->position(), now) << c.name;
    }
  }
}

// The port the box shows is the port every exchange opens, however its text
// came: here an assistive tool, with no focus change to follow.
TEST_F(UnseenChangesWithTimer, ThePortTheBoxShowsIsThePortOpened) {
  auto* ports = control<QComboBox>("Port");
  ASSERT_NE(ports->lineEdit(), nullptr);
  // A port shown and stored, say by an earlier run; the box then gets the
  // timer's port.
  ports->setEditText("/dev/vantrel-unplugged");
  StoredSettings(store_).setPort("/dev/vantrel-unplugged");
  replaceText(ports->lineEdit(), TextRoute::Accessibility,
              QString::fromStdString(timer_.devicePath()));
  ASSERT_TRUE(chooseCommand(window_.get(), "Read out!"));
  ASSERT_FALSE(messages_.texts().empty());
  EXPECT_EQ(messages_.texts()[0], "Readout compleeted");
}
