// SPDX-License-Identifier: GPL-3.0-or-later
// A control's accessible name must say what the user sees beside it: the
// label of the row it sits in and the label of the column above it, or the
// frame around it. Both come from where the controls stand on the screen,
// not from the table they were built from, so a control placed beside the
// wrong label is caught.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <memory>
#include <vector>

#include "config/memory_settings_store.h"
#include "ui/commands/command_set.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

QRect placeIn(const QWidget* widget, const QWidget* window) {
  return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The nearest label left of the control whose middle is within its height.
QString rowLabel(const QWidget* control, const QWidget* window) {
  const QRect at = placeIn(control, window);
  const QLabel* best = nullptr;
  int bestRight = 0;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const QRect place = placeIn(label, window);
    if (label->isVisible() && place.right() < at.left() && place.center().y() >= at.top() &&
        place.center().y() <= at.bottom() && (best == nullptr || place.right() > bestRight)) {
      best = label;
      bestRight = place.right();
    }
  }
  return best ? best->text() : QString();
}

// The nearest label above the control whose middle is within its width.
QString columnLabel(const QWidget* control, const QWidget* window) {
  const QRect at = placeIn(control, window);
  const QLabel* best = nullptr;
  int bestBottom = 0;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const QRect place = placeIn(label, window);
    if (label->isVisible() && place.bottom() < at.top() && place.center().x() >= at.left() &&
        place.center().x() <= at.right() && (best == nullptr || place.bottom() > bestBottom)) {
      best = label;
      bestBottom = place.bottom();
    }
  }
  return best ? best->text() : QString();
}

// The frame the control's middle lies in.
QString frameTitle(const QWidget* control, const QWidget* window) {
  const QPoint middle = placeIn(control, window).center();
  for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    if (placeIn(frame, window).contains(middle)) {
      return frame->title();
    }
  }
  return {};
}

// "Row, Column" for a control under a column label, else its row label.
QString nameFromLabels(const QWidget* control, const QWidget* window) {
  const QString column = columnLabel(control, window);
  const QString row = rowLabel(control, window);
  return column.isEmpty() ? row : row + ", " + column;
}

}  // namespace

TEST(ControlLabels, EachDataSetEditIsNamedByItsRowAndColumn) {
  ConfigurationModel model;
  DataSetPage page(model, 1, nullptr);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const QList<SpinEdit*> edits = page.findChildren<SpinEdit*>();
  ASSERT_EQ(edits.size(), 6 * ServoCount + DataSetRecord::DethermalizeDelayCount);
  for (const SpinEdit* edit : edits) {
    EXPECT_EQ(edit->accessibleName(), nameFromLabels(edit, &page));
  }
}

TEST(ControlLabels, EachSharedSettingIsNamedByItsLabel) {
  MemorySettingsStore store;
  CommandSet commands(store);
  MainWindow window(commands);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::size_t checked = 0;
  for (const SpinEdit* edit : window.findChildren<SpinEdit*>()) {
    if (qobject_cast<const DataSetPage*>(edit->parentWidget()) == nullptr) {
      EXPECT_EQ(edit->accessibleName(), rowLabel(edit, &window));
      ++checked;
    }
  }
  EXPECT_EQ(checked, 5u);
}

// Each servo's frame holds its lower limit on the left and its upper one on
// the right, each with the text of its value below it.
TEST(ControlLabels, EachLimitControlIsNamedByItsFrameAndSide) {
  MemorySettingsStore store;
  CommandSet commands(store);
  LimitWindow limits({commands.model(), commands.transfers(), commands.live()}, nullptr);
  limits.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&limits));
  const QList<QSlider*> sliders = limits.findChildren<QSlider*>();
  ASSERT_EQ(sliders.size(), 2 * ServoCount);
  for (const QSlider* slider : sliders) {
    const QString frame = frameTitle(slider, &limits);
    const QRect place = placeIn(slider, &limits);
    bool leftOfItsPair = true;
    for (const QSlider* other : sliders) {
      if (other != slider && frameTitle(other, &limits) == frame &&
          placeIn(other, &limits).left() < place.left()) {
        leftOfItsPair = false;
      }
    }
    EXPECT_EQ(slider->accessibleName(), frame + (leftOfItsPair ? " lower limit" : " upper limit"));
    std::size_t textsBelow = 0;
    for (const QLineEdit* text : limits.findChildren<QLineEdit*>()) {
      const QRect textPlace = placeIn(text, &limits);
      if (textPlace.top() > place.bottom() && textPlace.center().x() >= place.left() &&
          textPlace.center().x() <= place.right() && frameTitle(text, &limits) == frame) {
        EXPECT_EQ(text->accessibleName(), slider->accessibleName() + ", ms");
        ++textsBelow;
      }
    }
    EXPECT_EQ(textsBelow, 1u) << slider->accessibleName().toStdString();
  }
}
