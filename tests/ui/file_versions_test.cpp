// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "config/file_history.h"
#include "file_commands_fixture.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "scoped_variable.h"
#include "tests/test_files.h"
#include "ui/commands/file_path.h"
#include "ui/dialogs/earlier_version_window.h"
#include "ui/model/configuration_model.h"
#include "widget_finder.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

constexpr const char* Timeout = "Tow error timeout, S";

std::vector<fs::path> versionsOf(const QString& file) {
  return FileHistory(FileHistory::DefaultLocation().folder).versionsOf(toFilePath(file));
}

Bytes bytesIn(const fs::path& path) {
  return ReadBytes(path);
}

using Rows = std::vector<std::vector<QString>>;

Rows rowsOf(const QTableWidget& table) {
  Rows rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    rows.emplace_back();
    for (int column = 0; column < table.columnCount(); ++column) {
      rows.back().push_back(table.item(row, column)->text());
    }
  }
  return rows;
}

// Every column as wide as its head and the text of each of its cells,
// with the margins a cell keeps, and all of them in view.
bool columnsWhole(const QTableWidget& table) {
  const QHeaderView& header = *table.horizontalHeader();
  const int margins =
      2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
  for (int column = 0; column < table.columnCount(); ++column) {
    int widest = header.sectionSizeHint(column);
    for (int row = 0; row < table.rowCount(); ++row) {
      widest = std::max(
          widest, table.fontMetrics().horizontalAdvance(table.item(row, column)->text()) + margins);
    }
    if (header.sectionSize(column) < widest) {
      return false;
    }
  }
  return table.horizontalScrollBar()->maximum() == 0;
}

struct ZoneReread {
  ZoneReread() = default;
  ZoneReread(const ZoneReread&) = delete;
  ZoneReread& operator=(const ZoneReread&) = delete;
  ~ZoneReread() { tzset(); }
};

void setSavedAt(const fs::path& version, const QDateTime& at) {
  QFile file(QString::fromStdString(version.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(at, QFileDevice::FileModificationTime));
}

// A file of the user's, opened in the window.
class FileVersionsTest : public FileCommandsTest {
 protected:
  void openA() {
    writeFile(path("a.vtl"), original_);
    start(path("a.vtl"));
  }
  Bytes withTimeout(Bytes bytes, std::uint8_t timeout) const {
    bytes[ImageOffset::towErrorTimeout] = timeout;
    return bytes;
  }
  // Two saves through the real menu, with timeouts 99 and then 77: the
  // versions they kept, newest first (the original, then 99).
  std::vector<fs::path> saveTwice() {
    MessageBoxAnswerer boxes;
    typeInto(spin(Timeout), "99");
    choose("Save");
    typeInto(spin(Timeout), "77");
    choose("Save");
    EXPECT_EQ(boxes.texts(), std::vector<QString>(2, "File Saved"));
    return versionsOf(path("a.vtl"));
  }

  const Bytes original_ = pattern(TimerImage::Size);
};

struct Replacing {
  const char* name;
  const char* replaced;  // the file the route saves over
  std::function<void(FileVersionsTest&)> save;
};

void PrintTo(const Replacing& c, std::ostream* os) {
  *os << c.name;
}

class ReplacingSaveTest : public FileVersionsTest,
                          public ::testing::WithParamInterface<Replacing> {};

const Replacing Savers[] = {
    {"Save", "a.vtl", [](FileVersionsTest& t) { t.choose("Save"); }},
    {"SaveAsOverAFile", "b.vtl",
     [](FileVersionsTest& t) {
       t.dialogs_.answers = {t.path("b.vtl")};
       t.messages_.answers = {MessageAnswer::Yes};
       t.choose("Save as...");
     }},
    {"YesAtSaveChanges", "a.vtl",
     [](FileVersionsTest& t) {
       writeFile(t.path("c.vtl"), pattern(TimerImage::Size));
       t.dialogs_.answers = {t.path("c.vtl")};
       t.messages_.answers = {MessageAnswer::Yes};
       t.choose("Open...");
     }},
};

}  // namespace

// Whatever route replaces a file, what it held is its newest version, byte
// for byte, before the new content is there.
TEST_P(ReplacingSaveTest, KeepsWhatTheFileHeldAsItsNewestVersion) {
  writeFile(path("b.vtl"), pattern(500));
  openA();
  typeInto(spin(Timeout), "99");
  const QString replaced = path(GetParam().replaced);
  const Bytes before = readFile(replaced);
  const std::size_t versionsBefore = versionsOf(replaced).size();

  GetParam().save(*this);

  const std::vector<fs::path> versions = versionsOf(replaced);
  ASSERT_EQ(versions.size(), versionsBefore + 1);
  EXPECT_EQ(bytesIn(versions.front()), before);
  EXPECT_EQ(readFile(replaced)[ImageOffset::towErrorTimeout], 99);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(versions.front().string()))
                  .fileName()
                  .startsWith(QFileInfo(replaced).completeBaseName() + "_"));
}

INSTANTIATE_TEST_SUITE_P(FileVersions, ReplacingSaveTest, ::testing::ValuesIn(Savers),
                         [](const ::testing::TestParamInfo<Replacing>& info) {
                           return info.param.name;
                         });

// A save that leaves the file as it was replaces nothing: no version.
TEST_F(FileVersionsTest, ASaveThatChangesNothingKeepsNoVersion) {
  openA();
  choose("Save");
  choose("Save");
  EXPECT_TRUE(versionsOf(path("a.vtl")).empty());
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

// The store out of reach: the user decides, and No writes nothing and keeps
// the window's change.
TEST_F(FileVersionsTest, AVersionThatCannotBeKeptIsAskedAbout) {
  QTemporaryDir home;
  writeFile(home.filePath("in-the-way"), {1});
  const ScopedVariable dataHome("XDG_DATA_HOME", home.filePath("in-the-way").toLocal8Bit());
  openA();
  typeInto(spin(Timeout), "99");
  messages_.answers = {MessageAnswer::No};
  EXPECT_FALSE(commands_->run([this] { return commands_->files().save(); }));

  ASSERT_EQ(messages_.texts(),
            std::vector<QString>{"What a.vtl holds now cannot be kept as an earlier version."});
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(messages_.shown[0].detail.contains("in-the-way"))
      << messages_.shown[0].detail.toStdString();
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  EXPECT_TRUE(commands_->model().modified());

  messages_.shown.clear();
  messages_.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(commands_->run([this] { return commands_->files().save(); }));
  EXPECT_EQ(readFile(path("a.vtl")), withTimeout(original_, 99));
  EXPECT_FALSE(commands_->model().modified());
}

// Without a file there are no versions to look in; the user is told why.
TEST_F(FileVersionsTest, WithoutAFileTheWindowSaysWhy) {
  start();
  pickFromPopupMenu(window_.get(), "File", "Open earlier version...");
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"The window holds no file"});
  EXPECT_TRUE(dialogs_.asked.empty());
}

// The real menu and boxes: two saves keep two versions; the oldest comes
// back as a change to a.vtl, one step of the history, and Save puts it back
// byte for byte, keeping what it replaces in turn.
TEST_F(FileVersionsTest, AnEarlierVersionComesBackAsAChangeThatSaveWrites) {
  openA();
  const std::vector<fs::path> kept = saveTwice();
  ASSERT_EQ(kept.size(), 2u);
  ASSERT_EQ(bytesIn(kept.back()), original_);
  MessageBoxAnswerer boxes;
  dialogs_.answers = {QString::fromStdString(kept.back().string())};

  const std::vector<QString> items =
      pickFromPopupMenu(window_.get(), "File", "Open earlier version...");

  // The settings close the menu; the earlier versions come just before.
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2], "Open earlier version...");
  EXPECT_EQ(items.back(), "Settings...");
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::OpenVersion});
  EXPECT_EQ(toFilePath(dialogs_.folders.at(0)),
            FileHistory(FileHistory::DefaultLocation().folder).folderOf(toFilePath(path("a.vtl"))));
  EXPECT_EQ(commands_->model().heldFile(), path("a.vtl"));
  EXPECT_TRUE(window_->windowTitle().startsWith("a.vtl"));
  EXPECT_TRUE(window_->isWindowModified());
  EXPECT_EQ(commands_->model().history().undoText(), "Open earlier version");
  EXPECT_EQ(commands_->model().image().byte(ImageOffset::towErrorTimeout),
            original_[ImageOffset::towErrorTimeout]);

  choose("Save");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  EXPECT_FALSE(window_->isWindowModified());
  const std::vector<fs::path> after = versionsOf(path("a.vtl"));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(bytesIn(after.front()), withTimeout(original_, 77));
  EXPECT_EQ(boxes.texts(), std::vector<QString>{"File Saved"});
}

// The real menu and window: the versions newest first, each saved at its
// time on the clock here, two hours east of UTC; the columns whole; and
// for each version, as the arrow key reaches it, the fields in which it
// differs from the window. Enter opens the one chosen.
TEST_F(FileVersionsTest, TheVersionChooserShowsLocalTimesAndWhatEachWouldChange) {
  // Made first, gone last: the zone is read again once TZ is restored.
  const ZoneReread reread;
  const ScopedVariable zone("TZ", "VTL-2");
  tzset();
  openA();
  const std::vector<fs::path> kept = saveTwice();
  ASSERT_EQ(kept.size(), 2u);
  setSavedAt(kept[0], QDateTime(QDate(2027, 1, 4), QTime(15, 50, 25), Qt::UTC));
  setSavedAt(kept[1], QDateTime(QDate(2027, 1, 3), QTime(9, 5, 0), Qt::UTC));
  FileDialogService::setHandler({});

  QString title;
  Rows versions;
  std::vector<Rows> differences;
  std::vector<QString> summaries;
  bool whole = false;
  EventLoopWatcher chooser([&] {
    auto* window = qobject_cast<EarlierVersionWindow*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible()) {
      return false;
    }
    title = window->windowTitle();
    versions = rowsOf(*window->versions());
    const auto note = [&] {
      differences.push_back(rowsOf(*window->differences()));
      summaries.push_back(findByName<QLabel>(window, "Difference from the window")->text());
      whole = columnsWhole(*window->versions()) && columnsWhole(*window->differences());
    };
    note();
    // To the list itself: the desktop may still be making the window
    // active when it shows.
    QTest::keyClick(window->versions(), Qt::Key_Down);
    note();
    QTest::keyClick(window->versions(), Qt::Key_Return);
    return true;
  });
  pickFromPopupMenu(window_.get(), "File", "Open earlier version...");

  EXPECT_EQ(title, "Open earlier version");
  EXPECT_EQ(versions,
            (Rows{{"2027-01-04 17:50:25", "384 bytes"}, {"2027-01-03 11:05:00", "384 bytes"}}));
  EXPECT_TRUE(whole);
  const QString original = QString("%1 s").arg(original_[ImageOffset::towErrorTimeout]);
  EXPECT_EQ(differences, (std::vector<Rows>{{{"Shared", "Tow error timeout", "99 s", "77 s"}},
                                            {{"Shared", "Tow error timeout", original, "77 s"}}}));
  EXPECT_EQ(summaries, std::vector<QString>(2, "1 field differs from the window:"));
  EXPECT_EQ(commands_->model().image().byte(ImageOffset::towErrorTimeout),
            original_[ImageOffset::towErrorTimeout]);
  EXPECT_EQ(commands_->model().history().undoText(), "Open earlier version");
}

// A version kept before the window's ranges narrowed, or changed by hand,
// may hold what no control can show: it comes in brought into range, with
// the value named, as a file does.
TEST_F(FileVersionsTest, AnEarlierVersionOutOfRangeIsBroughtIntoRangeNamed) {
  openA();
  Bytes version = original_;
  version[ImageOffset::alarmVoltage] = version[ImageOffset::alarmVoltage + 1] = 0;
  VersionStore::Kept kept;
  ASSERT_TRUE(FileHistory(FileHistory::DefaultLocation().folder)
                  .keep(toFilePath(path("a.vtl")), version, std::chrono::system_clock::now(), kept)
                  .done());
  messages_.shown.clear();
  dialogs_.answers = {QString::fromStdString(kept.path.string())};

  choose("Open earlier version...");

  EXPECT_EQ(messages_.texts(),
            std::vector<QString>{"Brought into range: Alarm Voltage, mV 0 \u2192 " +
                                 QLocale().toString(3000)});
  EXPECT_NE(commands_->model().image().word(ImageOffset::alarmVoltage), 0);
  EXPECT_EQ(commands_->model().history().undoText(), "Bring into range");
}
