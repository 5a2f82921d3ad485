// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <string>

#include "config/image_difference.h"
#include "config/image_field.h"
#include "config/voltage_code.h"
#include "limit_window_fixture.h"
#include "popup_menu_picker.h"
#include "step_grid_driver.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/sheet/configuration_sheet.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/script_picture.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

// The program started in German: every number the window, its tooltips, the
// chart and the limit window show writes "," as the decimal mark and "." as
// the thousands separator, nowhere the other way round; what is typed reads
// as the German user means it; the files keep their own format.

using namespace vantrel;

namespace {

constexpr int StepsColumn = 4;  // the grid's delay column
constexpr int WholeColumn = 5;

// The texts a picture of the chart writes, in the order drawn.
QStringList pictureTexts(const ScriptChart& chart) {
  QString reason;
  const QString svg = QString::fromUtf8(ScriptPicture::bytes(chart, PictureFormat::Svg, reason));
  EXPECT_FALSE(svg.isEmpty()) << reason.toStdString();
  QStringList texts;
  const QRegularExpression text(">([^<>]+)</text>");
  for (auto match = text.globalMatch(svg); match.hasNext();) {
    texts << match.next().captured(1).trimmed();
  }
  return texts;
}

class GermanWindowTest : public LimitWindowTest {
 protected:
  // Data set 1: 4,031 V alarm, the stabilizer's tow delay at its 5,100 ms,
  // a first step of 0.10 s and a second of 0.50 s.
  void SetUp() override {
    LimitWindowTest::SetUp();
    TimerImage image = imageOf(*commands_);
    alarmCode_ = CodeFromMillivolts(4031);
    ASSERT_EQ(MillivoltsFromCode(alarmCode_), 4031);
    image.setWord(ImageOffset::alarmVoltage, alarmCode_);
    DataSetRecord record = image.dataSet(1);
    record.setByte(DataSetRecord::servoOffset(DataSetOffset::towDelay, Servo::Stabilizer), 255);
    record.setStepValue(1, StepColumn::Stabilizer, 100);
    record.setStepValue(1, StepColumn::Delay, 5);
    record.setStepValue(2, StepColumn::Wing, 200);
    record.setStepValue(2, StepColumn::Delay, 25);
    loadImage(*commands_, image);
  }
  StepGrid& grid() const { return *window_->page(1)->findChild<StepGrid*>(); }
  QString cellTip(int step, int column) const {
    return grid().model()->index(step - 1, column - 1).data(Qt::ToolTipRole).toString();
  }
  std::uint8_t stepByte(int step, StepColumn column) const {
    TimerImage image = imageOf(*commands_);
    return image.dataSet(1).stepValue(step, column);
  }
  std::uint8_t towDelayByte() const {
    TimerImage image = imageOf(*commands_);
    return image.dataSet(1).byte(
        DataSetRecord::servoOffset(DataSetOffset::towDelay, Servo::Stabilizer));
  }

  std::uint16_t alarmCode_ = 0;
};

}  // namespace

// The route a German session takes: the environment names the locale, Qt
// reads it as the system's and sets the C library to it.
TEST(GermanLocale, QtAndTheCLibraryTakeTheSessionsLocale) {
  EXPECT_EQ(QLocale::system().name(), "de_DE");
  EXPECT_EQ(QLocale().decimalPoint(), ",");
  EXPECT_EQ(QLocale().groupSeparator(), ".");
  char text[16];
  std::snprintf(text, sizeof(text), "%.2f", 0.5);
  EXPECT_STREQ(text, "0,50");
}

TEST_F(GermanWindowTest, EveryNumberOnScreenWritesTheGermanMarks) {
  EXPECT_EQ(spin("Alarm Voltage, mV")->text(), "4.031");
  // A tip's first line tells the range; its second what the field does.
  EXPECT_EQ(spin("Alarm Voltage, mV")->toolTip().section('\n', 0, 0),
            "Alarm voltage, mV: 3.000 to 5.000 in steps of about 5");
  SpinEdit* towDelay = findByName<SpinEdit>(window_->page(1), "Tow delay, mS, Stabilizer");
  ASSERT_NE(towDelay, nullptr);
  EXPECT_EQ(towDelay->text(), "5.100");
  EXPECT_EQ(towDelay->toolTip().section('\n', 0, 0), "Tow delay, ms: 0 to 5.100 in steps of 20");

  EXPECT_EQ(grid().itemText(1, StepsColumn), " 0,10");
  EXPECT_EQ(grid().itemText(2, StepsColumn), " 0,50");
  EXPECT_EQ(grid().itemText(2, WholeColumn), " 0,60");
  EXPECT_EQ(cellTip(1, StepsColumn).section('\n', 0, 0), "Delay, s: 0,00 to 5,10 in steps of 0,02");

  const ScriptChart& chart = *window_->page(1)->findChild<ScriptChart*>();
  EXPECT_EQ(chart.stepText(2), "Step 2, 0,10 s to 0,60 s: stabilizer 0, wing 200, rudder 0");
  const QStringList texts = pictureTexts(chart);
  const QRegularExpression decimal("^[0-9]+[.,][0-9]+$");
  QStringList scale = texts.filter(decimal);
  EXPECT_FALSE(scale.isEmpty()) << texts.join(" | ").toStdString();
  EXPECT_TRUE(scale.filter(".").isEmpty()) << scale.join(" ").toStdString();

  open();
  EXPECT_EQ(text("Stabilizer lower limit"), " 0,70");
  EXPECT_EQ(text("Stabilizer upper limit"), " 2,30");
  EXPECT_EQ(findByName<QLineEdit>(limits_.get(), "Stabilizer upper limit in ms")->text(), "2,30");
}

// A delay cell takes the German comma and the point alike and stores the
// 20 ms it shows; what it shows stores back the same.
TEST_F(GermanWindowTest, DelaysTypedWithCommaOrPointStoreTheirBytes) {
  StepGridDriver cells(grid());
  cells.type("Step 3", "Delay", "0,50");
  EXPECT_EQ(grid().itemText(3, StepsColumn), " 0,50");
  EXPECT_EQ(stepByte(3, StepColumn::Delay), 25);
  cells.type("Step 4", "Delay", "0.74");
  EXPECT_EQ(grid().itemText(4, StepsColumn), " 0,74");
  EXPECT_EQ(stepByte(4, StepColumn::Delay), 37);
  // Storing the shown cells, as saving does, keeps every delay.
  const TimerImage before = imageOf(*commands_);
  finishEditsAsCommandsDo();
  EXPECT_EQ(imageOf(*commands_), before);
}

// The tow delay's buddy text is read with the German thousands point, as the
// up-down reads it: a "5.100" pasted is 5100 ms.
TEST_F(GermanWindowTest, AGroupedTowDelayReadsAsItsThousands) {
  SpinEdit* towDelay = findByName<SpinEdit>(window_->page(1), "Tow delay, mS, Stabilizer");
  ASSERT_NE(towDelay, nullptr);
  typeInto(towDelay, "40");
  QTest::keyClick(towDelay->edit(), Qt::Key_Tab);
  ASSERT_EQ(towDelayByte(), 2);
  towDelay->edit()->setFocus();
  towDelay->edit()->selectAll();
  QApplication::clipboard()->setText("5.100");
  towDelay->edit()->paste();
  QTest::keyClick(towDelay->edit(), Qt::Key_Tab);
  EXPECT_EQ(towDelay->text(), "5.100");
  EXPECT_EQ(towDelayByte(), 255);
}

TEST_F(GermanWindowTest, ALimitTypedWithTheGermanCommaIsStored) {
  open();
  QLineEdit* edit = findByName<QLineEdit>(limits_.get(), "Wing lower limit in ms");
  ASSERT_NE(edit, nullptr);
  edit->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
  edit->selectAll();
  QTest::keyClicks(edit, "0,955");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(edit->text(), "0,96");
  EXPECT_EQ(text("Wing lower limit"), " 0,96");
  click("OK");
  EXPECT_EQ(lower(Servo::Wing), 3840);
}

// Files, the sheet and the command line's listing keep the point whatever
// the locale: they are read elsewhere, by people and programs alike.
TEST_F(GermanWindowTest, FilesAndListingsKeepThePoint) {
  const TimerImage image = imageOf(*commands_);
  for (const ImageField& field : ImageField::All()) {
    if (field.name() == "dataset1.step02.delay") {
      EXPECT_EQ(field.listedValue(image), "0.50 s");
      EXPECT_EQ(field.shownValue(image), "0.50");
    }
  }
  const ImageDifference difference(TimerImage(), image);
  bool limitSeen = false;
  for (const FieldDifference& field : difference.fields()) {
    if (field.name == "limits.wing.lower") {
      limitSeen = true;
      EXPECT_EQ(field.listed[1], "0.70 ms");
    }
  }
  EXPECT_TRUE(limitSeen);
  const QString sheet =
      QString::fromUtf8(ConfigurationSheet(image, "f.vtl", QDate(2024, 5, 1)).html());
  EXPECT_TRUE(sheet.contains(">0.50<")) << sheet.left(2000).toStdString();
  EXPECT_FALSE(sheet.contains(">0,50<"));
  EXPECT_TRUE(sheet.contains(">0.70<"));
  EXPECT_FALSE(sheet.contains(">0,70<"));
  QStringList labels;
  const QRegularExpression text(">([0-9]+[.,][0-9]+)</text>");
  for (auto match = text.globalMatch(sheet); match.hasNext();) {
    labels << match.next().captured(1);
  }
  EXPECT_FALSE(labels.isEmpty());
  EXPECT_TRUE(labels.filter(",").isEmpty()) << labels.join(" ").toStdString();
}

// The comparison with the timer is the screen's: its decimals are German.
TEST_F(GermanWindowTest, CompareWritesTheGermanComma) {
  finishEditsAsCommandsDo();
  TimerImage eeprom = imageOf(*commands_);
  eeprom.dataSet(1).setStepValue(2, StepColumn::Delay, 30);
  timer_.setEeprom(eeprom);
  QStringList row;
  EventLoopWatcher reader([&] {
    auto* comparison = qobject_cast<ImageComparisonWindow*>(QApplication::activeModalWidget());
    if (comparison == nullptr) {
      return false;
    }
    QTableWidget* table = comparison->table();
    for (int column = 0; column < table->columnCount() && table->rowCount() > 0; ++column) {
      row << table->item(0, column)->text();
    }
    QTest::keyClick(comparison, Qt::Key_Escape);
    return true;
  });
  pickFromPopupMenu(window_.get(), "Do", "Compare with timer...");
  EXPECT_EQ(row, (QStringList{"Data Set 1", "Step 2, Delay", "0,60 s", "0,50 s"}));
}
