#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "ui/c_vantrel_prog_dlg.h"

// The main window, up and active, with a simulated timer on its stored port
// and every message box recorded. The port is stored before the window is
// built, since the window takes the port list's text from it.
class WindowWithTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    vantrel::StoredSettings(store_).setPort(timer_.devicePath());
    window_ = std::make_unique<vantrel::CVantrelProgDlg>(store_);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  vantrel::SimulatedTimer timer_;
  vantrel::MemorySettingsStore store_;
  std::unique_ptr<vantrel::CVantrelProgDlg> window_;
  MessageRecorder messages_;
};
