// SPDX-License-Identifier: GPL-3.0-or-later
// Every field tells what it does for the flight: its tool tip after its
// range, and What's This (Shift+F1) at the field, whether the focus is in
// an up-down edit, on a box or in a cell of the step grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

using FieldHelpTest = MainWindowFixture;

// The popup What's This shows its text in, if one is up.
QWidget* whatsThisPopup() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && QString(widget->metaObject()->className()) == "QWhatsThat") {
      return widget;
    }
  }
  return nullptr;
}

void closePopups() {
  while (QWidget* popup = whatsThisPopup()) {
    popup->close();
  }
}

}  // namespace

TEST_F(FieldHelpTest, EveryFieldsTipEndsWithWhatItDoesAndWhatsThisSaysIt) {
  start();
  QList<QWidget*> fields;
  for (SpinEdit* spin : window_->findChildren<SpinEdit*>()) {
    fields << spin;
  }
  for (QCheckBox* box : window_->findChildren<QCheckBox*>()) {
    if (box->accessibleName() != "Manual Config" && box->accessibleName() != "Power save") {
      fields << box;
    }
  }
  fields << control<QComboBox>("go to:");
  ASSERT_EQ(fields.size(), 4 * 22 + 5 + 3 + 1);  // the pages, the shared edits, flags, go to
  for (const QWidget* field : fields) {
    const std::string name = field->accessibleName().toStdString();
    const QString sentence = field->whatsThis();
    EXPECT_TRUE(sentence.endsWith('.') && sentence.count(". ") == 0) << name;
    EXPECT_TRUE(field->toolTip().endsWith(sentence)) << name;
  }
  const StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  for (int step = 1; step <= 16; ++step) {
    for (int column = 1; column <= 4; ++column) {
      const QTableWidgetItem* cell = grid->item(step - 1, column - 1);
      EXPECT_FALSE(cell->whatsThis().isEmpty()) << step << "," << column;
      EXPECT_TRUE(cell->toolTip().endsWith("\n" + cell->whatsThis())) << step << "," << column;
    }
  }
}

// Shift+F1 where the user stands: the focus in the edit of an up-down, on
// a box of the shared settings, in a cell of the step grid.
TEST_F(FieldHelpTest, ShiftF1ShowsWhatTheFieldDoesAtTheField) {
  start();
  struct Place {
    const char* name;
    std::function<QWidget*()> focus;
  };
  const Place places[] = {
      {"an up-down edit", [this] { return spin("Tow position, Wing")->edit(); }},
      {"a flag", [this] { return static_cast<QWidget*>(control<QCheckBox>("Sound")); }},
      {"a step cell",
       [this] {
         auto* grid = window_->page(1)->findChild<StepGrid*>();
         grid->setCurrentCell(2, 1);
         return static_cast<QWidget*>(grid);
       }},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    closePopups();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QWidget* focus = place.focus();
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([focus] { return focus->hasFocus(); }));
    QTest::keyClick(focus, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return whatsThisPopup() != nullptr; }));
  }
  closePopups();
}
