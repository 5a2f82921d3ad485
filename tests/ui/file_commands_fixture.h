// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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

inline Bytes pattern(std::size_t size) {
  return vantrel::SteppedBytes(size, 3, 7);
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
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      if (QString(button->text()).remove(QChar('&')) == "OK") {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    FAIL() << "no OK button";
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
