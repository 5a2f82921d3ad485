// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <set>

#include "main_window_fixture.h"
#include "ui/widgets/colour_contrast.h"
#include "ui/widgets/look.h"
#include "ui/widgets/script_chart.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

struct Case {
  const char* name;
  Look::Kind look;
  double least;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class LookContrastTest : public MainWindowFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override { Look::apply(Look::Kind::System); }
};

// Whatever shows a text to read: labels, fields, lists, buttons and boxes.
bool showsText(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget);
}

std::string nameOf(const QWidget* widget) {
  const QString name = widget->accessibleName();
  return (QString(widget->metaObject()->className()) + " \"" +
          (name.isEmpty() ? widget->objectName() : name) + "\"")
      .toStdString();
}

}  // namespace

// Every text of the main window, greyed ones included, against what it
// stands on, as the widget's own palette draws it.
TEST_P(LookContrastTest, EveryTextStandsOutFromItsBackground) {
  Look::apply(GetParam().look);
  start();
  int seen = 0;
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (!showsText(widget) || !widget->isVisibleTo(window_.get())) {
      continue;
    }
    ++seen;
    const QPalette& palette = widget->palette();
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const double ratio = contrastRatio(palette.color(group, widget->foregroundRole()),
                                       palette.color(group, widget->backgroundRole()));
    EXPECT_GE(ratio, GetParam().least) << nameOf(widget);
  }
  EXPECT_GT(seen, 50);
}

// The chart's three lines keep the texts' contrast in the sun, and each has
// a width of its own.
TEST_P(LookContrastTest, TheChartLinesStandOutAndApart) {
  Look::apply(GetParam().look);
  start();
  const ScriptChart& chart = *window_->page(1)->findChild<ScriptChart*>();
  const QColor background = chart.palette().color(QPalette::Base);
  std::set<int> widths;
  for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    const double least = GetParam().look == Look::Kind::HighContrast ? 7.0 : 3.0;
    EXPECT_GE(contrastRatio(chart.servoColor(servo), background), least);
    widths.insert(ScriptChart::lineWidth(servo));
  }
  EXPECT_EQ(widths.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Looks, LookContrastTest,
                         ::testing::Values(Case{"Light", Look::Kind::Light, 4.5},
                                           Case{"Dark", Look::Kind::Dark, 4.5},
                                           Case{"HighContrast", Look::Kind::HighContrast, 7.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Back to the desktop's own colours and style after one of ours.
TEST(LookReturn, SystemBringsBackTheDesktopsColoursAndStyle) {
  const QPalette desktop = QApplication::palette();
  const QString style = QApplication::style()->name();
  Look::apply(Look::Kind::HighContrast);
  ASSERT_NE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
  Look::apply(Look::Kind::System);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText, QPalette::Mid}) {
      EXPECT_EQ(QApplication::palette().color(group, role).name(),
                desktop.color(group, role).name())
          << group << " " << role;
    }
  }
  EXPECT_EQ(QApplication::style()->name(), style);
}

// In the sun a field is found by its black frame, and the one with the
// focus by a thicker frame in another colour.
class HighContrastTest : public MainWindowFixture {
 protected:
  void TearDown() override { Look::apply(Look::Kind::System); }
};

TEST_F(HighContrastTest, FramesFieldsAndMarksTheFocus) {
  Look::apply(Look::Kind::HighContrast);
  start();
  QLineEdit* focused = spin("Delayed position, Stabilizer")->edit();
  QLineEdit* other = spin("Delayed position, Wing")->edit();
  focused->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }));
  const QImage focusedImage = focused->grab().toImage();
  const QImage otherImage = other->grab().toImage();
  const int middle = otherImage.height() / 2;
  for (const int x : {0, 1}) {
    EXPECT_EQ(QColor(otherImage.pixel(x, middle)), QColor(Qt::black)) << x;
    const QColor mark(focusedImage.pixel(x + 1, middle));
    EXPECT_NE(mark, QColor(Qt::black)) << x;
    EXPECT_GE(contrastRatio(mark, Qt::white), 7.0) << x;
  }
}
