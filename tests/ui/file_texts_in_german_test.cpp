// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands in German: their boxes say what they say in German, and
// the windows they open leave no label, button, title or head in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "config/memory_settings_store.h"
#include "file_dialog_recorder.h"
#include "message_recorder.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/commands/command_set.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/dialogs/earlier_version_window.h"
#include "ui/services/message_box_service.h"
#include "ui/services/translations.h"

using namespace vantrel;

namespace {

// The commands as the program wires them, their boxes and choosers going to
// the test's seams, and a folder for files.
class FileTextsInGerman : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString path(const QString& name) const { return dir_.filePath(name); }
  void write(const QString& name, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(path(name).toStdString(), bytes);
  }
  void open() {
    commands_.run([this] { commands_.files().open(); });
  }

  QTemporaryDir dir_;
  MemorySettingsStore store_;
  CommandSet commands_{store_};
  MessageRecorder messages_;
  FileDialogRecorder dialogs_;
};

}  // namespace

// A file of another length opens, with a word in German; the numbers stand
// where the German text puts them.
TEST_F(FileTextsInGerman, AFileOfAnotherLengthIsToldOfInGerman) {
  std::vector<std::uint8_t> bytes = BytesOf(ShowableImage());
  bytes.resize(500, 0);
  write("long.vtl", bytes);
  const Translations german("de", {});
  dialogs_.answers = {path("long.vtl")};

  open();

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text.toStdString(),
            "long.vtl enthält 500 Byte; eine Konfiguration enthält 384 Byte");
  EXPECT_EQ(commands_.model().heldFile(), QDir::toNativeSeparators(path("long.vtl")));
}

// The question before unsaved changes go: its question and the line under
// it, for changes in no file and for changes to a file.
TEST_F(FileTextsInGerman, TheQuestionBeforeChangesAreDroppedIsGerman) {
  const Translations german("de", {});
  TimerImage changed = commands_.model().image();
  changed.setByte(ImageOffset::towErrorTimeout, changed.byte(ImageOffset::towErrorTimeout) + 1);
  commands_.model().edit("Tow error timeout, S", changed);
  messages_.answers = {MessageAnswer::Cancel};

  open();

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text.toStdString(), "Änderungen speichern?");
  EXPECT_EQ(messages_.shown[0].detail.toStdString(), "Die Änderungen sind noch in keiner Datei.");

  write("a.vtl", BytesOf(ShowableImage()));
  dialogs_.answers = {path("a.vtl")};
  messages_.answers = {MessageAnswer::No};
  open();
  commands_.model().edit("Tow error timeout, S", changed);
  messages_.shown.clear();
  messages_.answers = {MessageAnswer::Cancel};

  open();

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text.toStdString(), "Änderungen speichern?");
  EXPECT_EQ(messages_.shown[0].detail.toStdString(),
            "Die Änderungen an a.vtl sind nicht gespeichert.");
}

namespace {

// Every text a window shows or gives a screen reader, in the order of its
// widgets: its title, accessible names, labels, buttons, list entries and
// column heads. The cells of its tables are values, not words; a table's
// corner button has no text at all.
QStringList windowTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->accessibleName().isEmpty()) {
      texts << widget->accessibleName();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      texts << button->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
      }
    } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
      for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->horizontalHeaderItem(column)->text();
      }
    }
  }
  texts.removeAll(QString());
  return texts;
}

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(const QString& folder)> make;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
  *out << c.name;
}

// One earlier version in the folder, differing from the window in one
// field, so that the window shows its table of differences too.
std::unique_ptr<QWidget> earlierVersionWindow(const QString& folder) {
  WriteBytes(QDir(folder).filePath("a_2026-12-14_08-13-27.vtl").toStdString(),
             BytesOf(ShowableImage()));
  TimerImage shown = ShowableImage();
  shown.setByte(ImageOffset::towErrorTimeout, shown.byte(ImageOffset::towErrorTimeout) + 1);
  return std::make_unique<EarlierVersionWindow>(folder, shown, nullptr);
}

const WindowCase Windows[] = {
    {"CopyDataSetWindow",
     [](const QString&) { return std::make_unique<CopyDataSetWindow>(2, nullptr); }},
    {"EarlierVersionWindow", earlierVersionWindow},
};

class WindowInGerman : public ::testing::TestWithParam<WindowCase> {};

}  // namespace

// Built once in English and once in German, every text differs from its
// English one; "OK" is German too.
TEST_P(WindowInGerman, LeavesNoTextInEnglish) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList english = windowTexts(*GetParam().make(folder.path()));
  const Translations german("de", {});
  const QStringList shown = windowTexts(*GetParam().make(folder.path()));

  ASSERT_EQ(shown.size(), english.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (english[i] != "OK") {
      EXPECT_NE(shown[i].toStdString(), english[i].toStdString());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FileTexts, WindowInGerman, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return info.param.name;
                         });

namespace {

// The buttons of the real box that asks before a file another program
// changed is saved over, the box closed unanswered once they are seen.
QStringList overwriteButtons() {
  QStringList texts;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
      watch.stop();
      for (const QAbstractButton* button : box->buttons()) {
        texts << button->text();
      }
      box->reject();
    }
  });
  watch.start(10);
  MessageBoxService::show(nullptr, {"a.vtl was changed by another program since it was opened.",
                                    MessageIcon::Warning, MessageButtons::OverwriteSaveAsCancel});
  return texts;
}

// The letter after a button's "&", lower case; none for a button without.
QChar accelerator(const QString& text) {
  const qsizetype at = text.indexOf('&');
  return at < 0 || at + 1 >= text.size() ? QChar() : text[at + 1].toLower();
}

}  // namespace

// The box's own buttons beside Qt's Cancel: none left in English, and no
// two of them on one key.
TEST(FileBoxInGerman, OffersOverwriteAndSaveAsInGerman) {
  const QStringList english = overwriteButtons();
  const Translations german("de", {});
  const QStringList shown = overwriteButtons();

  ASSERT_EQ(shown.size(), 3);
  ASSERT_EQ(shown.size(), english.size());
  QList<QChar> keys;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    EXPECT_NE(shown[i].toStdString(), english[i].toStdString());
    const QChar key = accelerator(shown[i]);
    EXPECT_TRUE(key.isNull() || !keys.contains(key)) << shown[i].toStdString();
    keys << key;
  }
}
