// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "config/image_file.h"
#include "config/voltage_code.h"
#include "main_window_fixture.h"
#include "step_grid_driver.h"
#include "text_routes.h"
#include "ui/commands/file_path.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// An up-down edit of the main window or of page 1, and where a store puts
// its value, in the units the edit shows.
struct Edit {
  // The label by which spin() looks up the edit; it also opens the message of a failing case.
  const char* name;
  // Reads the value back out of an image and converts it to the edit's unit, so it can be compared
  // directly with the number on screen.
  std::function<int(TimerImage)> stored;
  // The number the edit must show after 99999 was typed. For the tow delay it is the largest byte
  // times its step, 255 * 20 = 5100.
  int maximum;
};

const Edit Edits[] = {
    {"Dethermalize delay0, S",
     [](TimerImage image) { return int{image.dataSet(1).dethermalizeDelay(0)}; }, 1200},
    {"Tow delay, mS, Stabilizer",
     [](TimerImage image) {
       // The record keeps tow delays in steps of 20 mS: the 50 that SetUp stores is 1000 on
       // screen.
       return image.dataSet(1).servoValue(DataSetOffset::towDelay, Servo::Stabilizer) * 20;
     },
     5100},
    {"Delayed position, Wing",
     [](TimerImage image) {
       return int{image.dataSet(1).servoValue(DataSetOffset::delayedPosition, Servo::Wing)};
     },
     255},
    {"Tow error timeout, S",
     [](TimerImage image) { return int{image.byte(ImageOffset::towErrorTimeout)}; }, 255},
    {"Min. fly voltage, mV",
     [](TimerImage image) { return MillivoltsFromCode(image.word(ImageOffset::minFlyVoltage)); },
     5000},
};

// What the edit must show after it is left: the text from before the keys, its maximum, or
// whatever it likes as long as the image holds the same number.
enum class Expect { Previous, Maximum, Any };

struct Keys {
  const char* name;
  std::function<void(QLineEdit*)> press;
  Expect expect;
};

// Empties the edit by key events, as a user would, instead of by setText.
void clearAll(QLineEdit* edit) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
}

const Keys KeySequences[] = {
    {"End, Backspace, Backspace",
     [](QLineEdit* edit) {
       // The click that precedes the keys may put the cursor anywhere; End makes Backspace take
       // the last digits. A 90 is then deleted entirely, while a four-digit value keeps some
       // digits, so no single outcome is expected.
       QTest::keyClick(edit, Qt::Key_End);
       QTest::keyClick(edit, Qt::Key_Backspace);
       QTest::keyClick(edit, Qt::Key_Backspace);
     },
     Expect::Any},
    {"End, Backspace",
     [](QLineEdit* edit) {
       QTest::keyClick(edit, Qt::Key_End);
       // Turns 90 into 9, a shorter number that the edit may keep.
       QTest::keyClick(edit, Qt::Key_Backspace);
     },
     Expect::Any},
    {"all deleted", clearAll, Expect::Previous},
    {"99999",
     [](QLineEdit* edit) {
       clearAll(edit);
       // Lies above the maximum of each entry in Edits, the largest being 5100, so the edit has to
       // bring it down.
       QTest::keyClicks(edit, "99999");
     },
     Expect::Maximum},
    {"pasted x7",
     [](QLineEdit* edit) {
       clearAll(edit);
       // The clipboard must be filled before Ctrl+V is sent.
       QApplication::clipboard()->setText("x7");
       QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
     },
     Expect::Previous},
    {"0",
     [](QLineEdit* edit) {
       clearAll(edit);
       // Zero suits some edits and lies below the range of others, such as the fly voltage, so
       // only agreement with the image is checked.
       QTest::keyClicks(edit, "0");
     },
     Expect::Any},
};

// The ways out of an edit. Store moves no focus: the transfer starts while the edit is still being
// typed in. leaveName() indexes its table by these values, so both must keep the same order.
enum class Leave { Tab, Click, Enter, Store };

class EditLeavingTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    start();
    loaded_ = imageOf(*commands_);
    DataSetRecord record = loaded_.dataSet(1);
    record.setDethermalizeDelay(0, 90);
    record.setServoValue(DataSetOffset::towDelay, Servo::Stabilizer, 50);
    record.setServoValue(DataSetOffset::delayedPosition, Servo::Wing, 90);
    loaded_.setByte(ImageOffset::towErrorTimeout, 90);
    loaded_.setWord(ImageOffset::minFlyVoltage, 778);
    loadImage(*commands_, loaded_);
  }

  // Shows the loaded image again.
  void reload() { loadImage(*commands_, loaded_); }

  void leave(SpinEdit* edit, Leave how) {
    switch (how) {
      case Leave::Tab:
        QTest::keyClick(edit->edit(), Qt::Key_Tab);
        break;
      case Leave::Click:
        QTest::mouseClick(control<QLineEdit>("File name"), Qt::LeftButton);
        break;
      case Leave::Enter: {
        // Enter ends the edit it is pressed in and nothing more: the window
        // stays, and nothing is asked.
        const std::size_t boxes = messages_.shown.size();
        QTest::keyClick(edit->edit(), Qt::Key_Return);
        EXPECT_TRUE(window_->isVisible());
        EXPECT_EQ(window_->result(), 0);
        EXPECT_EQ(messages_.shown.size(), boxes);
        break;
      }
      case Leave::Store:
        finishEditsAsCommandsDo();
        break;
    }
  }

  // Removes the locale's group separators, as toInt() takes none: "1,000" gives 1000. Empty or
  // unreadable text gives -1, which no value read from a byte can equal, so the comparison fails.
  static int shownNumber(const SpinEdit* edit) {
    QString text = edit->text();
    text.remove(QLocale().groupSeparator());
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
  }

  // The starting image of each case, complete once SetUp has run.
  TimerImage loaded_;
};

}  // namespace

TEST_F(EditLeavingTest, AnEditLeftKeepsExactlyWhatItShows) {
  for (const Edit& each : Edits) {
    for (const Keys& keys : KeySequences) {
      for (const Leave how : {Leave::Tab, Leave::Click, Leave::Enter, Leave::Store}) {
        reload();
        SpinEdit* edit = spin(each.name);
        const QString before = edit->text();
        QTest::mouseClick(edit->edit(), Qt::LeftButton);
        keys.press(edit->edit());
        leave(edit, how);
        finishEditsAsCommandsDo();
        const std::string what = std::string(each.name) + " / " + keys.name + " / leave " +
                                 std::to_string(static_cast<int>(how)) + " / shows \"" +
                                 edit->text().toStdString() + "\" (was " + before.toStdString() +
                                 ")";
        EXPECT_EQ(shownNumber(edit), each.stored(imageOf(*commands_))) << what;
        if (keys.expect == Expect::Previous) {
          EXPECT_EQ(edit->text(), before) << what;
        } else if (keys.expect == Expect::Maximum) {
          EXPECT_EQ(shownNumber(edit), each.maximum) << what;
        }
      }
    }
  }
}

namespace {

// One kind of up-down edit, and what a saved file holds for it, in the units
// the edit shows.
struct Kind {
  // The label for spin(), as in Edit.
  const char* name;
  std::function<int(TimerImage)> saved;
};

// Three of these edits are not set by SetUp; they start from what the window's own image holds,
// which is enough because shown, kept and saved are only compared with each other.
const Kind Kinds[] = {
    {"Delayed position, Wing",
     [](TimerImage image) {
       return int{image.dataSet(1).servoValue(DataSetOffset::delayedPosition, Servo::Wing)};
     }},
    {"Tow delay, mS, Rudder",
     [](TimerImage image) {
       return image.dataSet(1).servoValue(DataSetOffset::towDelay, Servo::Rudder) * 20;
     }},
    {"Dethermalize delay2, S",
     [](TimerImage image) { return int{image.dataSet(1).dethermalizeDelay(2)}; }},
    {"Tow error timeout, S",
     [](TimerImage image) { return int{image.byte(ImageOffset::towErrorTimeout)}; }},
    {"Alarm Voltage, mV",
     [](TimerImage image) { return MillivoltsFromCode(image.word(ImageOffset::alarmVoltage)); }},
};

// In range, past every range, off the tow delays' and the voltages' steps,
// and no number at all.
const char* const Texts[] = {"123", "777", "99999", "39", "4001", "x7", ""};

// The program's own set is a route of its own, beside those of the user.
enum class Route { Keys, Paste, Drop, Accessibility, Program };
// The first four are cast to TextRoute by number, so they must stay in its order; Program has no
// counterpart there and must be sorted out before a cast.
constexpr Route Routes[] = {Route::Keys, Route::Paste, Route::Drop, Route::Accessibility,
                            Route::Program};

const char* routeName(Route route) {
  return route == Route::Program ? "program" : ::routeName(static_cast<TextRoute>(route));
}

class ShownKeptSavedTest : public EditLeavingTest {
 protected:
  // The base SetUp has to run first, since it starts the window. Without a valid folder the test
  // stops here.
  void SetUp() override {
    EditLeavingTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    file_ = folder_.filePath("kept.vtl");
  }

  // True once the editor left is closed.
  bool leaveCell(QLineEdit* editor, Leave how) {
    const QPointer<QLineEdit> open(editor);
    switch (how) {
      case Leave::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
      case Leave::Click:
        QTest::mouseClick(control<QLineEdit>("File name"), Qt::LeftButton);
        break;
      case Leave::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
      case Leave::Store:
        finishEditsAsCommandsDo();
        break;
    }
    return QTest::qWaitFor([&] { return open.isNull() || !open->isVisible(); });
  }

  // File › Save into a real file, and the image that file then holds.
  TimerImage saveAndReadBack() {
    control<QLineEdit>("File name")->setText(file_);
    EXPECT_TRUE(commands_->run([this] { return commands_->files().save(); }));
    TimerImage saved;
    EXPECT_TRUE(ReadImageFile(saved, toFilePath(file_)).done());
    return saved;
  }

  QTemporaryDir folder_;
  QString file_;
};

std::string leaveName(Leave how) {
  constexpr const char* Names[] = {"Tab", "click", "Enter", "store"};
  return Names[static_cast<int>(how)];
}

}  // namespace

// Runs 5 kinds by 5 routes by 7 texts by 4 ways of leaving, 700 cases, and compares three values
// in each: the number shown, the edit's position and the number in the file.
TEST_F(ShownKeptSavedTest, AnUpDownEditShowsKeepsAndSavesTheSameValueOnEveryRoute) {
  for (const Kind& kind : Kinds) {
    for (const Route route : Routes) {
      for (const char* text : Texts) {
        for (const Leave how : {Leave::Tab, Leave::Click, Leave::Enter, Leave::Store}) {
          reload();
          SpinEdit* edit = spin(kind.name);
          const QString before = edit->text();
          QTest::mouseClick(edit->edit(), Qt::LeftButton);
          if (route == Route::Program) {
            edit->setText(text);
          } else {
            replaceText(edit->edit(), static_cast<TextRoute>(route), text);
          }
          leave(edit, how);
          // Read before saving, so that a change made by the save itself would show up as a
          // difference.
          const int kept = edit->position();
          TimerImage saved = saveAndReadBack();
          const std::string what = std::string(kind.name) + " / " + routeName(route) + " \"" +
                                   text + "\" / leave " + leaveName(how) + " / shows \"" +
                                   edit->text().toStdString() + "\" (was " + before.toStdString() +
                                   ")";
          EXPECT_EQ(shownNumber(edit), kept) << what;
          EXPECT_EQ(kind.saved(saved), kept) << what;
          if (!scanInt(edit->text())) {
            ADD_FAILURE() << what;
          }
        }
      }
    }
  }
}

namespace {

struct Cell {
  const char* column;
  std::function<int(TimerImage)> saved;
  // What is entered into the cell: values in range, out of range, in other notations, and no
  // number at all.
  std::vector<const char*> texts;
};

// The step's position cell and its delay cell; the delays in seconds are
// compared as the byte, the text the page writes for a byte being known.
const Cell Cells[] = {
    {"Wing",
     [](TimerImage image) { return int{image.dataSet(1).stepValue(2, StepColumn::Wing)}; },
     {"77", "300", "x7", "", "007"}},
    {"Delay",
     [](TimerImage image) { return int{image.dataSet(1).stepValue(2, StepColumn::Delay)}; },
     {"4.22", "0,5", "9", "0.039", "inf", "1e400", "-1", "x", ""}},
};

// A byte for the program to write, drawn from the case's text.
int cellByteFor(const char* text) {
  // The remainder keeps the value within a byte, 0 to 255. Which byte it is does not matter, as
  // the test compares only what is shown with what is saved.
  return static_cast<int>(qHash(QString(text)) % 256);
}

// A delay byte counts fiftieths of a second and is written five characters wide: 211 / 50.0 gives
// " 4.22" with a leading space. Other columns show the plain number.
QString cellTextOf(const char* column, int byte) {
  return QString(column) == "Delay" ? QString::asprintf("%5.2f", byte / 50.0)
                                    : QString::number(byte);
}

}  // namespace

TEST_F(ShownKeptSavedTest, AStepCellShowsKeepsAndSavesTheSameValueOnEveryRoute) {
  StepGrid* grid = window_->page(1)->findChild<StepGrid*>();
  ASSERT_NE(grid, nullptr);
  StepGridDriver driver(*grid);
  for (const Cell& cell : Cells) {
    for (const Route route : Routes) {
      for (const char* text : cell.texts) {
        for (const Leave how : {Leave::Tab, Leave::Click, Leave::Enter, Leave::Store}) {
          reload();
          const int column = QString(cell.column) == "Delay" ? 4 : 2;
          const QString before = grid->itemText(2, column);
          if (route == Route::Program) {
            // The page's own writes into its cells are those of a transfer.
            TimerImage image = loaded_;
            image.dataSet(1).setStepValue(2, column == 4 ? StepColumn::Delay : StepColumn::Wing,
                                          static_cast<std::uint8_t>(cellByteFor(text)));
            loadImage(*commands_, image);
            finishEditsAsCommandsDo();
          } else {
            QLineEdit* editor = driver.open("Step 2", cell.column);
            ASSERT_NE(editor, nullptr);
            replaceText(editor, static_cast<TextRoute>(route), text);
            EXPECT_TRUE(leaveCell(editor, how)) << cell.column << " / " << routeName(route) << " \""
                                                << text << "\" / leave " << leaveName(how);
          }
          TimerImage saved = saveAndReadBack();
          const QString shown = grid->itemText(2, column);
          const std::string what = std::string(cell.column) + " / " + routeName(route) + " \"" +
                                   text + "\" / leave " + leaveName(how) + " / shows \"" +
                                   shown.toStdString() + "\" (was " + before.toStdString() + ")";
          EXPECT_EQ(shown, cellTextOf(cell.column, cell.saved(saved))) << what;
          EXPECT_EQ(cell.saved(saved), cell.saved(imageOf(*commands_))) << what;
        }
      }
    }
  }
}
