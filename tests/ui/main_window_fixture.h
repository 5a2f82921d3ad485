// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "message_recorder.h"
#include "ui/commands/command_set.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"
#include "window_image.h"

// Replaces the whole text of an up-down edit by typing, the focus in it.
inline void typeInto(vantrel::SpinEdit* spin, const QString& text) {
  ASSERT_NE(spin, nullptr);
  spin->edit()->setFocus();
  spin->edit()->selectAll();
  QTest::keyClicks(spin->edit(), text);
}

// The main window on settings of its own, with every message box recorded.
// The window reads the stored settings when it is built, so a test stores
// what it needs before start(), which starts the program afresh each time.
class MainWindowFixture : public ::testing::Test {
 public:
  vantrel::MainWindow& start() {
    window_.reset();
    commands_ = std::make_unique<vantrel::CommandSet>(store_);
    window_ = std::make_unique<vantrel::MainWindow>(*commands_);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
  }
  template <class Widget>
  Widget* control(const QString& name) {
    Widget* widget = findByName<Widget>(window_.get(), name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  vantrel::SpinEdit* spin(const QString& name) { return control<vantrel::SpinEdit>(name); }
  // What every command does before it takes the configuration: the edits
  // still being typed in become steps.
  void finishEditsAsCommandsDo() {
    commands_->run([] {});
  }
  void switchManualConfigOn() {
    QTest::mouseClick(control<QCheckBox>("Manual Config"), Qt::LeftButton);
    ASSERT_EQ(commands_->session().manualConfig(), 1);
  }

  vantrel::MemorySettingsStore store_;
  vantrel::StoredSettings stored_{store_};
  MessageRecorder messages_;
  std::unique_ptr<vantrel::CommandSet> commands_;
  std::unique_ptr<vantrel::MainWindow> window_;  // goes before the commands it shows
};
