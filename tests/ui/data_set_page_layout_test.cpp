// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <array>
#include <cstdint>

#include "config/memory_settings_store.h"
#include "ui/commands/command_set.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/script_chart.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

// Saves a picture of a page filled from a sample record beside the test
// program, so that the form can be looked at after a layout change.
TEST(DataSetPagePicture, SavesAFilledPageAndKeepsEveryLabelReadable) {
  TimerImage image;
  DataSetRecord record = image.dataSet(1);
  for (std::size_t field = 0; field <= DataSetOffset::dethermPosition; field += ServoCount) {
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      record.setServoValue(
          field, servo, static_cast<std::uint8_t>(30 + 8 * field + 20 * static_cast<int>(servo)));
    }
  }
  const std::uint8_t delays[] = {50, 25, 100, 0, 211, 75};
  for (int step = 1; step <= 6; ++step) {
    record.setStepValue(step, StepColumn::Stabilizer, static_cast<std::uint8_t>(20 * step));
    record.setStepValue(step, StepColumn::Wing, static_cast<std::uint8_t>(128 + step));
    record.setStepValue(step, StepColumn::Rudder, static_cast<std::uint8_t>(255 - 30 * step));
    record.setStepValue(step, StepColumn::Delay, delays[step - 1]);
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    record.setDethermalizeDelay(index, static_cast<std::uint16_t>(90 + 300 * index));
  }

  ConfigurationModel model;
  model.load(image, {});
  DataSetPage page(model, 1, nullptr);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

  for (const QLabel* label : page.findChildren<QLabel*>()) {
    if (label->isVisible()) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    }
  }
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("data_set_page.png");
  ASSERT_TRUE(page.grab().save(path)) << path.toStdString();
}

// The chart stands beside the form: inside its page, clear of every other
// control of the page, and every control of the window inside the window.
TEST(DataSetPageLayout, TheChartStandsBesideTheFormInsideTheWindow) {
  MemorySettingsStore settings;
  CommandSet commands(settings);
  MainWindow window(commands);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  DataSetPage* page = window.page(1);
  const auto* chart = page->findChild<ScriptChart*>();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(page->rect().contains(chart->geometry()));
  for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != chart && control->isVisible()) {
      EXPECT_FALSE(control->geometry().intersects(chart->geometry()))
          << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
  }
  // The window's controls stand on one surface, which scrolls where the
  // screen is smaller than the window.
  const QWidget* surface = page->parentWidget()->parentWidget();
  ASSERT_TRUE(window.isAncestorOf(surface));
  EXPECT_TRUE(surface->rect().contains(page->parentWidget()->geometry()));
  for (const QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisible()) {
      EXPECT_TRUE(surface->rect().contains(control->geometry()))
          << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
  }
}
