// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "limit_window_fixture.h"
#include "ui/widgets/script_chart.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// The desktop turning dark while the windows are open.
class ThemeChangeTest : public LimitWindowTest {
 protected:
  void TearDown() override {
    QApplication::setPalette(before_);
    QTest::qWait(0);
    LimitWindowTest::TearDown();
  }

  void turnDark() {
    dark_.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark_.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark_.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark_.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    QApplication::setPalette(dark_);
  }

  QPalette before_ = QApplication::palette();
  QPalette dark_;
};

}  // namespace

// The read-only fields of the limit window stay on the window's colour, and
// the chart on the new background, so that their text stays readable.
TEST_F(ThemeChangeTest, ReadOnlyFieldsAndTheChartFollowTheNewPalette) {
  open();
  std::vector<QLineEdit*> fields;
  for (QLineEdit* field : limits_->findChildren<QLineEdit*>()) {
    if (field->isReadOnly()) {
      fields.push_back(field);
    }
  }
  ASSERT_FALSE(fields.empty());
  turnDark();
  ScriptChart& chart = *window_->page(1)->findChild<ScriptChart*>();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return chart.palette().color(QPalette::Base) == dark_.color(QPalette::Base); }));
  for (QLineEdit* field : fields) {
    SCOPED_TRACE(field->accessibleName().toStdString());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return field->palette().color(QPalette::Base) == dark_.color(QPalette::Window); }));
    EXPECT_EQ(field->palette().color(QPalette::Text), dark_.color(QPalette::Text));
  }
}
