// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <functional>
#include <vector>

#include "config/voltage_code.h"
#include "main_window_fixture.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/transfer_direction.h"

using namespace vantrel;

namespace {

// An up-down edit of the main window or of page 1, and where a store puts
// its value, in the units the edit shows.
struct Edit {
  const char* name;
  std::function<int(TimerImage&)> stored;
  int maximum;
};

const Edit Edits[] = {
    {"Dethermalize delay0, S",
     [](TimerImage& image) { return int{image.dataSet(1).dethermalizeDelay(0)}; }, 1200},
    {"Tow delay, mS, Stabilizer",
     [](TimerImage& image) {
       return image.dataSet(1).servoValue(DataSetOffset::towDelay, Servo::Stabilizer) * 20;
     },
     5100},
    {"Delayed position, Wing",
     [](TimerImage& image) {
       return int{image.dataSet(1).servoValue(DataSetOffset::delayedPosition, Servo::Wing)};
     },
     255},
    {"Tow error timeout, S",
     [](TimerImage& image) { return int{image.byte(ImageOffset::towErrorTimeout)}; }, 255},
    {"Min. fly voltage, mV",
     [](TimerImage& image) { return MillivoltsFromCode(image.word(ImageOffset::minFlyVoltage)); },
     5000},
};

enum class Expect { Previous, Maximum, Any };

struct Keys {
  const char* name;
  std::function<void(QLineEdit*)> press;
  Expect expect;
};

void clearAll(QLineEdit* edit) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
}

const Keys KeySequences[] = {
    {"End, Backspace, Backspace",
     [](QLineEdit* edit) {
       QTest::keyClick(edit, Qt::Key_End);
       QTest::keyClick(edit, Qt::Key_Backspace);
       QTest::keyClick(edit, Qt::Key_Backspace);
     },
     Expect::Any},
    {"End, Backspace",
     [](QLineEdit* edit) {
       QTest::keyClick(edit, Qt::Key_End);
       QTest::keyClick(edit, Qt::Key_Backspace);
     },
     Expect::Any},
    {"all deleted", clearAll, Expect::Previous},
    {"99999",
     [](QLineEdit* edit) {
       clearAll(edit);
       QTest::keyClicks(edit, "99999");
     },
     Expect::Maximum},
    {"pasted x7",
     [](QLineEdit* edit) {
       clearAll(edit);
       QApplication::clipboard()->setText("x7");
       QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
     },
     Expect::Previous},
    {"0",
     [](QLineEdit* edit) {
       clearAll(edit);
       QTest::keyClicks(edit, "0");
     },
     Expect::Any},
};

enum class Leave { Tab, Click, Enter, Store };

class EditLeavingTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    start();
    DataSetRecord record = window_->image().dataSet(1);
    record.setDethermalizeDelay(0, 90);
    record.setServoValue(DataSetOffset::towDelay, Servo::Stabilizer, 50);
    record.setServoValue(DataSetOffset::delayedPosition, Servo::Wing, 90);
    window_->image().setByte(ImageOffset::towErrorTimeout, 90);
    window_->image().setWord(ImageOffset::minFlyVoltage, 778);
    loaded_ = window_->image();
  }

  // Shows the loaded image again, in a window on show and active.
  void reload() {
    window_->image() = loaded_;
    window_->transferImage(TransferDirection::ToControls);
    if (!window_->isVisible()) {
      window_->show();
      window_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
  }

  void leave(SpinEdit* edit, Leave how) {
    switch (how) {
      case Leave::Tab:
        QTest::keyClick(edit->edit(), Qt::Key_Tab);
        break;
      case Leave::Click:
        QTest::mouseClick(control<QLineEdit>("File name"), Qt::LeftButton);
        break;
      case Leave::Enter:
        // Return is the window's OK: an edit that changed the image is not
        // saved, and the window closes.
        messages_.answers = {MessageAnswer::No};
        QTest::keyClick(edit->edit(), Qt::Key_Return);
        messages_.answers.clear();
        break;
      case Leave::Store:
        window_->transferImage(TransferDirection::ToRecord);
        break;
    }
  }

  static int shownNumber(const SpinEdit* edit) {
    QString text = edit->text();
    text.remove(QLocale().groupSeparator());
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
  }

  TimerImage loaded_;
};

}  // namespace

TEST_F(EditLeavingTest, AnEditLeftKeepsExactlyWhatItShows) {
  for (const Edit& each : Edits) {
    for (const Keys& keys : KeySequences) {
      for (const Leave how : {Leave::Tab, Leave::Click, Leave::Enter, Leave::Store}) {
        reload();
        SpinEdit* edit = spin(each.name);
        const QString before = edit->text();
        QTest::mouseClick(edit->edit(), Qt::LeftButton);
        keys.press(edit->edit());
        leave(edit, how);
        window_->transferImage(TransferDirection::ToRecord);
        const std::string what = std::string(each.name) + " / " + keys.name + " / leave " +
                                 std::to_string(static_cast<int>(how)) + " / shows \"" +
                                 edit->text().toStdString() + "\" (was " + before.toStdString() +
                                 ")";
        EXPECT_EQ(shownNumber(edit), each.stored(window_->image())) << what;
        if (keys.expect == Expect::Previous) {
          EXPECT_EQ(edit->text(), before) << what;
        } else if (keys.expect == Expect::Maximum) {
          EXPECT_EQ(shownNumber(edit), each.maximum) << what;
        }
      }
    }
  }
}
