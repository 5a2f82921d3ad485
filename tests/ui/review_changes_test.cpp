// SPDX-License-Identifier: GPL-3.0-or-later
// Do › "Review and program..." end to end: the real popup menu, the review
// with its ticks, the real message boxes and the simulated timer on a
// pseudo-terminal. The timer is read and its backup kept, the fields it
// holds otherwise are listed, and only the ticked ones are written.

#include <gtest/gtest.h>

#include "review_changes_fixture.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

TEST_F(ReviewChangesTest, ListsExactlyTheDifferingFieldsWithBothValuesAllTicked) {
  std::vector<bool> tickedAtFirst;
  reviewAndProgram([&](ReviewChangesWindow& review) {
    for (int row = 0; row < review.table()->rowCount(); ++row) {
      tickedAtFirst.push_back(ticked(review.table(), row));
    }
    EXPECT_TRUE(review.isModal());
    press(review, "Cancel");
  });
  EXPECT_EQ(menuItems_, (std::vector<QString>{"Read out!", "Program!", "Compare with timer...",
                                              "Copy data set...", "Check connection",
                                              "Review and program...", "Undo", "Redo"}));
  ASSERT_EQ(reviews_, 1);
  EXPECT_EQ(title_, "Review changes");
  EXPECT_EQ(rows_, DifferingRows);
  EXPECT_EQ(tickedAtFirst, std::vector<bool>(4, true));
  EXPECT_EQ(summary_, QString("4 fields differ, %1 are the same; 4 ticked to be programmed")
                          .arg(ImageField::All().size() - 4));
  // The comparison words the same fields alike, the timer's value first.
  EXPECT_EQ(compareWithTimer(), DifferingRows);
}

// Cancel after the read: the timer is as it was, no write was begun, the
// window keeps its values, and no box says anything was done.
// With few rows the window is wide enough for every column: nothing is cut
// and nothing scrolls sideways.
TEST_F(ReviewChangesTest, AShortReviewShowsEveryColumnWhole) {
  QString cut = "not shown";
  reviewAndProgram([&](ReviewChangesWindow& review) {
    cut = cutColumns(*review.table());
    press(review, "Cancel");
  });
  ASSERT_EQ(rows_, DifferingRows);
  EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
}

TEST_F(ReviewChangesTest, CancelWritesNothing) {
  const int steps = commands_->model().history().count();
  reviewAndProgram([](ReviewChangesWindow& review) { press(review, "Cancel"); });
  ASSERT_EQ(reviews_, 1);
  EXPECT_EQ(commands(), "r");
  EXPECT_TRUE(writtenAddresses().empty());
  EXPECT_EQ(timer_.eeprom(), held_);
  EXPECT_EQ(boxes_.texts(), std::vector<QString>{});
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_EQ(commands_->model().history().count(), steps);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// The review of glider.vtl kept the timer's image as the backup before
// glider.vtl and was cancelled; Program! of short.vtl, with the timer still
// holding that image, names its backup after short.vtl, not glider.vtl.
TEST_F(ReviewChangesTest, ProgramAfterACancelledReviewOfAnotherFileNamesItsBackupForItsFile) {
  QTemporaryDir files;
  for (const char* name : {"glider.vtl", "short.vtl"}) {
    WriteBytes(files.filePath(name).toStdString(), BytesOf(wanted_));
  }
  commands_->files().openFile(files.filePath("glider.vtl"));
  reviewAndProgram([](ReviewChangesWindow& review) { press(review, "Cancel"); });
  commands_->files().openFile(files.filePath("short.vtl"));
  pickFromPopupMenu(window_.get(), "Do", "Program!");
  ASSERT_TRUE(timer_.waitUntilIdle(2s));

  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Programming compleeted"});
  const QString detail = boxes_.seen[0].detail;
  const QString backup = detail.mid(detail.lastIndexOf(BackupNote) + QString(BackupNote).size());
  EXPECT_TRUE(QFileInfo(backup).fileName().startsWith("short_")) << detail.toStdString();
  expectBackupNamedIn(detail);
  EXPECT_EQ(timer_.eeprom(), wanted_);
}

// The tow position is unticked: the timer keeps its value byte for byte,
// the other three fields are written (the wing's upper limit is its span,
// two bytes) and read back, and the window keeps its own values, which
// Compare with timer then shows.
TEST_F(ReviewChangesTest, AnUntickedFieldKeepsTheTimersValueAndTheTickedOnesAreWritten) {
  // What the progress window said, and whether the window under it took
  // commands meanwhile.
  std::vector<QString> statuses;
  bool enabledUnderProgress = false;
  EventLoopWatcher progressWatcher(
      [&] {
        if (QDialog* progress = progressWindow()) {
          const QString status = findByName<QLabel>(progress, "Status")->text();
          if (statuses.empty() || statuses.back() != status) {
            statuses.push_back(status);
          }
          enabledUnderProgress |= window_->isEnabled();
        }
        return false;
      },
      1);
  reviewAndProgram([](ReviewChangesWindow& review) {
    spaceOnRow(review.table(), TowPositionRow);
    press(review, "Program");
  });
  EXPECT_EQ(statuses, (std::vector<QString>{"Read eeprom", "Write eeprom", "Verify eeprom"}));
  EXPECT_FALSE(enabledUnderProgress);
  TimerImage expected = held_;
  expected.setByte(ImageOffset::soundFlag, 0);
  expected.dataSet(4).setDethermalizeDelay(1, 300);
  expected.setWord(WingSpan, 6000);
  EXPECT_EQ(BytesOf(timer_.eeprom()), BytesOf(expected));
  EXPECT_EQ(commands(), "rwwwr");
  const std::set<int> written = writtenAddresses();
  EXPECT_FALSE(written.contains(static_cast<int>(TowPositionWing2)));
  for (const std::size_t address : {ImageOffset::soundFlag, DethermalizeDelay1Of4,
                                    DethermalizeDelay1Of4 + 1, WingSpan, WingSpan + 1}) {
    EXPECT_TRUE(written.contains(static_cast<int>(address))) << address;
  }

  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Programming compleeted"});
  const QString detail = boxes_.seen[0].detail;
  EXPECT_TRUE(
      detail.startsWith("1 field was left as the timer held it; Compare with timer... shows it.\n" +
                        QString(BackupNote)))
      << detail.toStdString();
  expectBackupNamedIn(detail);
  EXPECT_EQ(imageOf(*commands_), wanted_);
  EXPECT_FALSE(commands_->model().modified());
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));

  EXPECT_EQ(compareWithTimer(), (Rows{{"Data Set 2", "Tow position, Wing", "215", "40"}}));
}

// Space on any cell of a row, or a click on its box, turns its tick, and a
// screen reader hears the tick as a check box of the field; Program is
// greyed while nothing is ticked, and the summary counts the ticks.
TEST_F(ReviewChangesTest, SpaceAndAClickTurnATickAndScreenReadersHearIt) {
  std::vector<TickForScreenReader> heard;
  std::vector<bool> seen;
  std::vector<bool> programEnabled;
  std::vector<QString> summaries;
  reviewAndProgram([&](ReviewChangesWindow& review) {
    QTableWidget* table = review.table();
    QPushButton* program = findByName<QPushButton>(&review, "Program");
    const auto note = [&] {
      heard.push_back(tickForScreenReader(table, TowPositionRow));
      seen.push_back(ticked(table, TowPositionRow));
      programEnabled.push_back(program->isEnabled());
      summaries.push_back(findByName<QLabel>(&review, "Summary")->text().section("; ", 1));
    };
    note();
    spaceOnRow(table, TowPositionRow);
    note();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    note();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, tickBox(table, TowPositionRow));
    note();
    press(review, "Tick none");
    note();
    press(review, "Tick all");
    note();
    press(review, "Cancel");
  });
  ASSERT_EQ(reviews_, 1);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, false, true}));
  EXPECT_EQ(programEnabled, (std::vector<bool>{true, true, true, true, false, true}));
  const QString four = "4 ticked to be programmed";
  const QString three = "3 ticked to be programmed";
  EXPECT_EQ(summaries,
            (std::vector<QString>{four, three, four, three, "none ticked to be programmed", four}));
  ASSERT_EQ(heard.size(), seen.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_TRUE(heard[i].checkable) << i;
    EXPECT_EQ(heard[i].checked, seen[i]) << i;
    EXPECT_EQ(heard[i].name, "Data Set 2, Tow position, Wing") << i;
  }
  EXPECT_EQ(commands(), "r");
}

// The timer holds the wing's limits at 2.00 and 2.80 ms, the window at 0.70
// and 1.80: the window's upper limit beside the timer's lower one would lie
// below it, and the review says so rather than program a span that wraps.
TEST_F(ReviewChangesTest, LimitsThatCannotBeHeldTogetherWaitForBothTicks) {
  const std::size_t wingLower = TimerImage::lowerPulseLimitOffset(Servo::Wing);
  held_.setWord(wingLower, 8000);
  held_.setWord(WingSpan, 3200);
  timer_.setEeprom(held_);
  wanted_.setWord(wingLower, 2800);
  wanted_.setWord(WingSpan, 4400);
  loadImage(*commands_, wanted_);
  std::vector<bool> programEnabled;
  std::vector<QString> notes;
  reviewAndProgram([&](ReviewChangesWindow& review) {
    QTableWidget* table = review.table();
    QPushButton* program = findByName<QPushButton>(&review, "Program");
    QLabel* note = findByName<QLabel>(&review, "Cannot be programmed");
    const auto seen = [&] {
      programEnabled.push_back(program->isEnabled());
      notes.push_back(note->isVisible() ? note->text() : QString());
    };
    seen();
    spaceOnRow(table, 3);
    seen();
    spaceOnRow(table, 4);
    seen();
    spaceOnRow(table, 4);
    seen();
    spaceOnRow(table, 3);
    seen();
    press(review, "Cancel");
  });
  ASSERT_EQ(rows_.size(), 5u);
  EXPECT_EQ(rows_[3], (std::vector<QString>{"Limits", "Wing lower limit", "2.00 ms", "0.70 ms"}));
  EXPECT_EQ(rows_[4], (std::vector<QString>{"Limits", "Wing upper limit", "2.80 ms", "1.80 ms"}));
  const QString cannot =
      "Limits, Wing upper limit would lie below the lower limit: tick both limits of the servo, or "
      "neither.";
  EXPECT_EQ(programEnabled, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(notes, (std::vector<QString>{"", cannot, "", cannot, ""}));
  EXPECT_EQ(commands(), "r");
}

// A timer that holds the window's values already: no review, the box says
// so and where the backup is, and nothing is written.
TEST_F(ReviewChangesTest, NothingDifferingShowsNoReviewButTheBox) {
  timer_.setEeprom(wanted_);
  held_ = wanted_;
  reviewAndProgram([](ReviewChangesWindow& review) { press(review, "Cancel"); });
  EXPECT_EQ(reviews_, 0);
  ASSERT_EQ(boxes_.texts(), std::vector<QString>{"Programming compleeted"});
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(boxes_.seen[0].detail.startsWith(
      "The timer already held these values: nothing was written.\n" + QString(BackupNote)))
      << boxes_.seen[0].detail.toStdString();
  expectBackupNamedIn(boxes_.seen[0].detail);
  EXPECT_EQ(commands(), "r");
  EXPECT_EQ(timer_.eeprom(), wanted_);
  EXPECT_TRUE(PortIsFree(timer_.devicePath()));
}

// A data home whose name holds a newline and an escape: both completion
// boxes name the backup with them written out, as every message names a
// file, and the backup named is there.
TEST_F(ReviewChangesTest, TheCompletionBoxesNameTheBackupWithControlCharactersWrittenOut) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QByteArray oddHome = (scratch.path() + "/home\nwith\x1b").toLocal8Bit();
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", oddHome);
  const std::filesystem::path folder = BackupStore::DefaultLocation().folder;
  reviewAndProgram([](ReviewChangesWindow& review) { press(review, "Program"); });
  const std::filesystem::path afterReview = BackupStore(folder).list().front();
  pickFromPopupMenu(window_.get(), "Do", "Program!");
  const std::filesystem::path afterProgram = BackupStore(folder).list().front();
  qputenv("XDG_DATA_HOME", dataHome);

  EXPECT_NE(folder.string().find("home\nwith\x1b"), std::string::npos);
  ASSERT_EQ(boxes_.texts(),
            (std::vector<QString>{"Programming compleeted", "Programming compleeted"}));
  const auto named = [](const std::filesystem::path& backup) {
    return (BackupNote + QString::fromStdString(PrintablePath(backup))).toStdString();
  };
  EXPECT_EQ(boxes_.seen[0].detail.toStdString(), named(afterReview));
  EXPECT_EQ(boxes_.seen[1].detail.toStdString(),
            "The timer already held these values: nothing was written.\n" + named(afterProgram));
  EXPECT_NE(named(afterReview).find("/home\\nwith\\x1b/"), std::string::npos);
  EXPECT_EQ(ReadBytes(afterReview), BytesOf(held_));
  EXPECT_EQ(ReadBytes(afterProgram), BytesOf(wanted_));
}

// Every field differs: the review fits a 1366 x 768 screen at 150 % (911 x
// 512 points, a task bar's room left) and its table scrolls.
TEST_F(ReviewChangesTest, ALongReviewFitsASmallScreenAndScrolls) {
  TimerImage other = wanted_;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    other.setByte(i, static_cast<std::uint8_t>(wanted_.byte(i) ^ 0x01));
  }
  timer_.setEeprom(other);
  QSize smallest;
  QRect frame;
  QRect room;
  bool scrolls = false;
  reviewAndProgram([&](ReviewChangesWindow& review) {
    smallest = review.minimumSizeHint();
    frame = review.frameGeometry();
    room = review.screen()->availableGeometry();
    scrolls = review.table()->verticalScrollBar()->isVisible();
    press(review, "Cancel");
  });
  ASSERT_EQ(reviews_, 1);
  EXPECT_GT(rows_.size(), 100u);
  EXPECT_LE(smallest.width(), 911);
  EXPECT_LE(smallest.height(), 470);
  EXPECT_TRUE(room.contains(frame)) << frame.width() << 'x' << frame.height();
  EXPECT_LE(frame.width(), 911);
  EXPECT_LE(frame.height(), 470);
  EXPECT_TRUE(scrolls);
  EXPECT_EQ(commands(), "r");
}

}  // namespace
