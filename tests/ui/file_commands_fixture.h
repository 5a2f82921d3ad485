// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"

using Bytes = std::vector<std::uint8_t>;

// Stepped bytes; where they reach them, the fields that the window's controls
// keep in narrower ranges hold values those controls show as they are, so
// that no notice of values brought into range comes between.
inline Bytes pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  const std::size_t inImage = std::min(size, vantrel::TimerImage::Size);
  vantrel::TimerImage image;
  std::copy_n(bytes.begin(), inImage, image.bytes().begin());
  image.setWord(vantrel::ImageOffset::alarmVoltage, 772);
  image.setWord(vantrel::ImageOffset::minFlyVoltage, 778);
  image.setWord(vantrel::ImageOffset::powerOffTimeout, 30);
  for (const std::size_t flag : {vantrel::ImageOffset::soundFlag, vantrel::ImageOffset::ledFlag,
                                 vantrel::ImageOffset::rdtFlag}) {
    image.setByte(flag, static_cast<std::uint8_t>(flag % 2));
  }
  image.setByte(vantrel::ImageOffset::goToTarget, 9);
  for (const vantrel::Servo servo :
       {vantrel::Servo::Stabilizer, vantrel::Servo::Wing, vantrel::Servo::Rudder}) {
    image.setWord(vantrel::TimerImage::lowerPulseLimitOffset(servo), 3000);
    image.setWord(vantrel::TimerImage::pulseSpanOffset(servo), 5000);
  }
  for (int n = 1; n <= vantrel::TimerImage::DataSetCount; ++n) {
    for (int delay = 0; delay < vantrel::DataSetRecord::DethermalizeDelayCount; ++delay) {
      image.dataSet(n).setDethermalizeDelay(delay, static_cast<std::uint16_t>(100 * n + delay));
    }
  }
  std::copy_n(image.bytes().begin(), inImage, bytes.begin());
  return bytes;
}

inline void writeFile(const QString& path, const Bytes& bytes) {
  vantrel::WriteBytes(path.toStdString(), bytes);
}

inline Bytes readFile(const QString& path) {
  return vantrel::ReadBytes(path.toStdString());
}

inline Bytes bytesOf(const vantrel::TimerImage& image) {
  return vantrel::BytesOf(image);
}

inline vantrel::SpinEdit* pageEdit(vantrel::MainWindow& window, const QString& name) {
  return findByName<vantrel::SpinEdit>(window.page(1), name);
}

// A main window on its own settings, answering its message boxes and file
// choosers, with a folder of its own for files.
class FileCommandsTest : public MainWindowFixture {
 public:
  vantrel::MainWindow& start(const QString& fileName = {}) {
    if (!fileName.isEmpty()) {
      stored_.setFileName(fileName.toStdString());
    }
    return MainWindowFixture::start();
  }
  void choose(const QString& command) {
    ASSERT_TRUE(chooseCommand(window_.get(), command)) << command.toStdString();
  }
  void pressOk() {
    QPushButton* ok = findButton(window_.get(), "OK");
    ASSERT_NE(ok, nullptr) << "no OK button";
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  // The one box shown is the question whether to save the changes.
  bool askedToSave() const {
    if (messages_.texts() != std::vector<QString>{"Save Changes"}) {
      return false;
    }
    EXPECT_EQ(messages_.shown[0].icon, vantrel::MessageIcon::Question);
    EXPECT_EQ(messages_.shown[0].buttons, vantrel::MessageButtons::YesNoCancel);
    return true;
  }
  // OK with the question whether to save planned an answer, and nothing shown
  // before it.
  void pressOkAnswering(vantrel::MessageAnswer answer) {
    messages_.shown.clear();
    messages_.answers = {answer};
    pressOk();
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }

  QTemporaryDir dir_;
  FileDialogRecorder dialogs_;
};

// What a save without a file name asks: one file chooser, to save.
inline const std::vector<vantrel::FileDialogKind> AskedToSave{vantrel::FileDialogKind::Save};
