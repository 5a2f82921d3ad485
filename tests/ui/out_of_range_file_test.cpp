// SPDX-License-Identifier: GPL-3.0-or-later
// A file may hold bytes no control can show as they are: a flag byte above
// 2 (a 2 shows half ticked), a go-to target past the list, limits past the trackbars or off
// their grid, a power-off timeout, voltages and long delays past their
// edits. Each is named by the one notice that comes with the file, and
// what Save and Program! then write is what the window shows, even after
// the bringing was undone.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "config/image_field.h"
#include "config/timer_image.h"
#include "tests/test_images.h"
#include "ui/dialogs/range_notice.h"
#include "widget_finder.h"
#include "window_image.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

// One field held out of range, by its listing name: what it holds, how the
// notice names it, and what the window shows and writes in its place.
struct OutOfRange {
  const char* field;
  int stored;
  QString named;
  int shown;
};

QString grouped(int value) {
  return QLocale().toString(value);
}

std::vector<OutOfRange> outOfRange() {
  return {
      {"dataset1.dethermalize_delay0", 1201, "Data Set 1: Dethermalize delay0, S 1201 \u2192 1200",
       1200},
      {"dataset4.dethermalize_delay3", 65535,
       "Data Set 4: Dethermalize delay3, S 65535 \u2192 1200", 1200},
      // A box shows a 2 half ticked and keeps it: the notice leaves it out.
      {"sound", 2, "", 2},
      {"led", 3, "LED byte 3 \u2192 off", 0},
      {"rdt", 255, "RDT byte 255 \u2192 off", 0},
      {"go_to", 200, "go to byte 200 \u2192 none", 255},
      {"power_off_timeout", 300, "Power off timeout, S 300 \u2192 255", 255},
      {"min_fly_voltage", 65535,
       "Min. fly voltage, mV " + grouped(339527) + " \u2192 " + grouped(5000), 965},
      {"alarm_voltage", 0, "Alarm Voltage, mV 0 \u2192 " + grouped(3000), 579},
      {"limits.stabilizer.lower", 2000, "Limit Setup: Stabilizer lower limit, ms 0.50 \u2192 0.70",
       2800},
      {"limits.wing.upper", 9600, "Limit Setup: Wing upper limit, ms 2.40 \u2192 2.30", 9200},
      {"limits.rudder.lower", 2839, "Limit Setup: Rudder lower limit, ms 0.70975 \u2192 0.70",
       2800},
  };
}

// Every other field as ShowableImage() holds it: an upper limit is stored
// as its span above the lower one, so every field is set, in the table's
// order.
TimerImage heldAs(bool shown) {
  const TimerImage base = ShowableImage();
  TimerImage image = base;
  for (const ImageField& field : ImageField::All()) {
    int value = field.value(base);
    for (const OutOfRange& each : outOfRange()) {
      if (field.name() == each.field) {
        value = shown ? each.shown : each.stored;
      }
    }
    EXPECT_TRUE(field.setValue(image, value)) << field.name();
  }
  return image;
}

class OutOfRangeFileTest : public WindowWithTimer {
 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    ASSERT_TRUE(dir_.isValid());
    QFile out(file_);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const TimerImage held = heldAs(false);
    out.write(reinterpret_cast<const char*>(held.bytes().data()), TimerImage::Size);
  }
  void open() {
    messages_.shown.clear();
    commands_->files().openFile(file_);
  }
  QString notice() const {
    QStringList lines;
    for (const OutOfRange& each : outOfRange()) {
      if (!each.named.isEmpty()) {
        lines << each.named;
      }
    }
    return "Brought into range: " + lines.join('\n');
  }
  QByteArray fileBytes() const {
    QFile in(file_);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
  }

  QTemporaryDir dir_;
  QString file_ = dir_.filePath("odd.vtl");
};

QByteArray bytesOf(const TimerImage& image) {
  return {reinterpret_cast<const char*>(image.bytes().data()),
          static_cast<qsizetype>(TimerImage::Size)};
}

}  // namespace

TEST_F(OutOfRangeFileTest, EveryValueTheWindowCannotShowIsNamedAndBroughtAsShown) {
  open();
  ASSERT_EQ(messages_.texts().size(), 1u);
  EXPECT_EQ(messages_.texts()[0].toStdString(), notice().toStdString());
  EXPECT_EQ(imageOf(*commands_), heldAs(true));
  EXPECT_EQ(control<QCheckBox>("Sound")->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(control<QCheckBox>("LED")->checkState(), Qt::Unchecked);
  EXPECT_EQ(control<QComboBox>("go to:")->currentIndex(), -1);
}

// Undone, the bringing leaves the file's bytes in the configuration while
// the window still shows them brought: Save and Program! name them again
// and write what is shown.
TEST_F(OutOfRangeFileTest, SaveWritesWhatTheWindowShows) {
  open();
  commands_->model().history().undo();
  ASSERT_EQ(imageOf(*commands_), heldAs(false));
  messages_.shown.clear();
  commands_->files().save();
  EXPECT_EQ(fileBytes(), bytesOf(heldAs(true)));
  EXPECT_EQ(messages_.texts(), (std::vector<QString>{notice(), "File Saved"}));
}

// The timer differs from what is shown in one byte, so that only a few are
// written, unless the others are written as the file holds them.
TEST_F(OutOfRangeFileTest, ProgramWritesWhatTheWindowShows) {
  TimerImage timer = heldAs(true);
  timer.setByte(ImageOffset::towErrorTimeout, 99);
  timer_.setEeprom(timer);
  open();
  commands_->model().history().undo();
  ASSERT_EQ(imageOf(*commands_), heldAs(false));
  messages_.shown.clear();
  commands_->run([this] { commands_->transfers().program(); });
  EXPECT_EQ(bytesOf(timer_.eeprom()), bytesOf(heldAs(true)));
  EXPECT_EQ(messages_.texts(), (std::vector<QString>{notice(), "Programming compleeted"}));
}
