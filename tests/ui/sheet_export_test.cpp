// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "popup_menu_picker.h"
#include "sheet_reader.h"
#include "tests/test_files.h"
#include "ui/services/file_dialog_service.h"

using namespace vantrel;
using namespace sheet_reader;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SheetExportTest : public MainWindowFixture {
 protected:
  // A file whose values every control shows as they are.
  QString glider() {
    TimerImage image;
    image.applyLimitDefaults();
    image.setByte(ImageOffset::towErrorTimeout, 12);
    image.setWord(ImageOffset::alarmVoltage, 772);
    image.setWord(ImageOffset::minFlyVoltage, 778);
    const QString file = dir_.filePath("glider.vtl");
    WriteBytes(file.toStdString(), {image.bytes().begin(), image.bytes().end()});
    return file;
  }

  static QString Fingerprint(const TimerImage& image) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.bytes().data()), TimerImage::Size);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
  }

  QTemporaryDir dir_;
  FileDialogRecorder dialogs_;
};

// Through the real popup menu: the sheet holds the edit the window shows
// and no file holds yet, says so on every page, and the window keeps the
// edit unsaved. Once saved, the sheet names the file as it is.
TEST_F(SheetExportTest, ExportSheetWritesWhatTheWindowShowsUnsavedEditsIncluded) {
  MainWindow& window = start();
  commands_->files().openFile(glider());
  typeInto(spin("Tow error timeout, S"), "37");
  const QString sheet = dir_.filePath("glider sheet.pdf");
  dialogs_.answers = {sheet};

  const std::vector<QString> items = pickFromPopupMenu(&window, "File", "Export sheet...");

  EXPECT_EQ(items,
            (std::vector<QString>{"Open...", "Save", "Save as...", "Open backup...", "Print...",
                                  "Export sheet...", "Open earlier version...", "Settings..."}));
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::SaveSheet});
  EXPECT_TRUE(messages_.shown.empty());
  const QString text = PdfText(sheet);
  const QString unsaved = "glider.vtl, with changes not saved";
  EXPECT_TRUE(text.startsWith(unsaved + "\n")) << text.left(60).toStdString();
  EXPECT_TRUE(HasRow(text, "Tow error timeout 37 s"));
  EXPECT_FALSE(HasRow(text, "Tow error timeout 12 s"));
  TimerImage shown = imageOf(*commands_);
  shown.setByte(ImageOffset::towErrorTimeout, 37);
  EXPECT_TRUE(text.contains("Fingerprint " + Fingerprint(shown)));
  const int pages = PdfPages(sheet);
  ASSERT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_TRUE(PdfText(sheet, page)
                    .contains(QString("%1 \u00b7 page %2 of %3").arg(unsaved).arg(page).arg(pages)))
        << page;
  }
  EXPECT_TRUE(window.isWindowModified());
  EXPECT_EQ(imageOf(*commands_).byte(ImageOffset::towErrorTimeout), 37);

  ASSERT_TRUE(commands_->run([this] { return commands_->files().save(); }));
  dialogs_.answers = {sheet};
  messages_.answers = {MessageAnswer::Yes};
  pickFromPopupMenu(&window, "File", "Export sheet...");
  const QString saved = PdfText(sheet);
  EXPECT_TRUE(saved.startsWith("glider.vtl\n")) << saved.left(60).toStdString();
  EXPECT_TRUE(saved.contains("Fingerprint " + Fingerprint(shown)));
}

// An HTML page by its name; a name of neither kind is refused with a box
// that says why, and nothing is written.
TEST_F(SheetExportTest, SuffixChoosesTheKindAndAnOtherNameIsRefused) {
  MainWindow& window = start();
  commands_->files().openFile(glider());
  const QString html = dir_.filePath("glider.html");
  const QString text = dir_.filePath("glider.txt");
  dialogs_.answers = {html, text};
  pickFromPopupMenu(&window, "File", "Export sheet...");
  pickFromPopupMenu(&window, "File", "Export sheet...");

  EXPECT_TRUE(HtmlText(QString::fromUtf8(ReadAll(html))).contains("Tow error timeout 12 s"));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Cannot save the sheet " + text);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_TRUE(messages_.shown[0].detail.contains(".pdf or .html"));
  EXPECT_FALSE(QFile::exists(text));
}

// A file of that name stays unless the user says Yes.
TEST_F(SheetExportTest, ReplacingAFileIsAskedFirst) {
  start();
  commands_->files().openFile(glider());
  const QString sheet = dir_.filePath("old.html");
  WriteBytes(sheet.toStdString(), {'o', 'l', 'd'});
  dialogs_.answers = {sheet, sheet};
  messages_.answers = {MessageAnswer::No, MessageAnswer::Yes};
  commands_->run([this] { return commands_->sheets().exportSheet(); });
  EXPECT_EQ(ReadAll(sheet), "old");
  commands_->run([this] { return commands_->sheets().exportSheet(); });
  EXPECT_TRUE(ReadAll(sheet).startsWith("<!DOCTYPE html>"));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "old.html already exists.\nDo you want to replace it?");
}

// After "Read out!" the sheet says so, not the file the window held before.
TEST_F(SheetExportTest, ImageReadFromTheTimerIsNamedSo) {
  start();
  commands_->files().openFile(glider());
  commands_->model().takeFromTimer(imageOf(*commands_),
                                   QDateTime(QDate(2026, 12, 14), QTime(8, 13)));
  const QString sheet = dir_.filePath("read.pdf");
  dialogs_.answers = {sheet};
  commands_->run([this] { return commands_->sheets().exportSheet(); });
  EXPECT_TRUE(PdfText(sheet).startsWith("read from the timer, 2026-12-14 08:13\n"));
  commands_->model().noteSaved(dir_.filePath("saved.vtl"));
  dialogs_.answers = {sheet};
  messages_.answers = {MessageAnswer::Yes};
  commands_->run([this] { return commands_->sheets().exportSheet(); });
  EXPECT_TRUE(PdfText(sheet).startsWith("saved.vtl\n"));
}

// Print... opens Qt's preview of the sheet, from which the print dialog is
// one button away; closing it prints nothing.
TEST_F(SheetExportTest, PrintShowsThePreview) {
  MainWindow& window = start();
  commands_->files().openFile(glider());
  QString title;
  int pages = 0;
  EventLoopWatcher closer([&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) {
      return false;
    }
    title = preview->windowTitle();
    if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
      pages = widget->pageCount();
    }
    preview->reject();
    return true;
  });
  pickFromPopupMenu(&window, "File", "Print...");
  EXPECT_EQ(title, "Print");
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 3);
  EXPECT_TRUE(messages_.shown.empty());
}

}  // namespace
