// SPDX-License-Identifier: GPL-3.0-or-later
// A value typed into a field's control is the value every view of the
// configuration gives: the model, the tool's listing (show), the CSV
// listing and the sheet, with the same unit. One field of each kind, the
// four data sets, the shared settings and a step of the script among them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <sstream>
#include <string>

#include "cli/csv_listing.h"
#include "cli/image_listing.h"
#include "config/image_field.h"
#include "main_window_fixture.h"
#include "step_grid_driver.h"
#include "ui/sheet/configuration_sheet.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "window_image.h"

using namespace vantrel;

namespace {

struct Typed {
  const char* field;  // the listing's name
  std::function<void(MainWindow&, CommandSet&)> type;
  int stored;          // what the configuration then holds
  const char* listed;  // the value and unit as every view gives them
};

void PrintTo(const Typed& typed, std::ostream* out) {
  *out << typed.field;
}

// The keys of a flyer: into the edit, replace its text, Tab away.
std::function<void(MainWindow&, CommandSet&)> typeInto(int dataSet, const char* edit,
                                                       const char* text) {
  return [=](MainWindow& window, CommandSet& commands) {
    commands.session().showDataSet(dataSet == 0 ? 1 : dataSet);
    QWidget* within = dataSet == 0 ? static_cast<QWidget*>(&window) : window.page(dataSet);
    auto* spin = findByName<SpinEdit>(within, edit);
    ASSERT_NE(spin, nullptr) << edit;
    spin->edit()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([spin] { return spin->edit()->hasFocus(); }));
    QTest::keyClick(spin->edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin->edit(), text);
    QTest::keyClick(spin->edit(), Qt::Key_Tab);
  };
}

// The limit window up over the main window, a limit typed into the edit
// beside its trackbar, then OK.
std::function<void(MainWindow&, CommandSet&)> typeLimit(const char* edit, const char* text) {
  return [=](MainWindow& window, CommandSet& commands) {
    LimitWindow limits({commands.model(), commands.transfers(), commands.live()}, &window);
    limits.show();
    limits.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&limits));
    auto* field = findByName<QLineEdit>(&limits, edit);
    ASSERT_NE(field, nullptr) << edit;
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    findByName<QPushButton>(&limits, "OK")->click();
  };
}

const Typed Cases[] = {
    {"limits.wing.upper", typeLimit("Wing upper limit in ms", "2"), 8000, "2.00 ms"},
    {"limits.rudder.lower", typeLimit("Rudder lower limit in ms", "1"), 4000, "1.00 ms"},
    {"dataset1.tow_delay.wing", typeInto(1, "Tow delay, mS, Wing", "1234"), 61, "1220 ms"},
    {"dataset2.circle_position.rudder", typeInto(2, "Circle position, Rudder", "77"), 77, "77"},
    {"dataset3.dethermalize_delay2", typeInto(3, "Dethermalize delay2, S", "1100"), 1100, "1100 s"},
    {"dataset4.detherm_position.stabilizer", typeInto(4, "Detherm. position, Stabilizer", "200"),
     200, "200"},
    {"tow_error_timeout", typeInto(0, "Tow error timeout, S", "42"), 42, "42 s"},
    {"min_fly_voltage", typeInto(0, "Min. fly voltage, mV", "4035"), 778, "4031 mV"},
    {"dataset1.step05.delay",
     [](MainWindow& window, CommandSet&) {
       StepGridDriver(*window.page(1)->findChild<StepGrid*>()).type("Step 5", "Delay", "1.23");
     },
     61, "1.22 s"},
    {"dataset1.step02.wing",
     [](MainWindow& window, CommandSet&) {
       StepGridDriver(*window.page(1)->findChild<StepGrid*>()).type("Step 2", "Wing", "99");
     },
     99, "99"},
    {"sound",
     [](MainWindow& window, CommandSet&) {
       auto* box = findByName<QCheckBox>(&window, "Sound");
       box->setFocus(Qt::TabFocusReason);
       QTest::keyClick(box, Qt::Key_Space);
     },
     1, "on"},
    {"go_to",
     [](MainWindow& window, CommandSet&) {
       auto* list = findByName<QComboBox>(&window, "go to:");
       list->setFocus(Qt::TabFocusReason);
       QTest::keyClick(list, Qt::Key_End);
     },
     16, "dethermalize"},
};

class FieldThroughEveryViewTest : public MainWindowFixture,
                                  public ::testing::WithParamInterface<Typed> {};

std::string lineOf(const std::string& text, const std::string& start) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(start)) {
      return line;
    }
  }
  return {};
}

}  // namespace

TEST_P(FieldThroughEveryViewTest, ShowsTheTypedValueWithItsUnit) {
  start();
  const Typed& typed = GetParam();
  const ImageField* field = ImageField::Named(typed.field);
  ASSERT_NE(field, nullptr);
  typed.type(*window_, *commands_);
  const TimerImage image = imageOf(*commands_);
  EXPECT_EQ(field->value(image), typed.stored);

  std::ostringstream show;
  WriteImageListing(show, image);
  EXPECT_EQ(lineOf(show.str(), std::string(typed.field) + " "),
            std::string(typed.field) + " = " + typed.listed);

  std::ostringstream csv;
  WriteCsvListing(csv, image);
  const std::string listed = typed.listed;
  const std::size_t space = listed.find(' ');
  const std::string value = listed.substr(0, space);
  const std::string unit = space == std::string::npos ? "" : listed.substr(space + 1);
  EXPECT_EQ(lineOf(csv.str(), std::string(typed.field) + ","),
            std::string(typed.field) + "," + value + "," + unit + "\r");

  const QString sheet = ConfigurationSheet(image, "test", QDate(2027, 1, 4)).html();
  EXPECT_TRUE(sheet.contains(">" + QString::fromStdString(value) + "<") ||
              sheet.contains(">" + QString::fromStdString(listed) + "<"))
      << typed.field;
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldThroughEveryViewTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                           std::string name = info.param.field;
                           std::erase_if(name, [](char c) { return c == '.' || c == '_'; });
                           return name;
                         });
