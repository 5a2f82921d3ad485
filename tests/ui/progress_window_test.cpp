// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progress_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using vantrel::ProgressWindow;

namespace {

// Matches on the accessible name, so a control is found by what a screen reader is told. The whole
// tree below the window is searched, and the first match of the wanted type wins; null means there
// is none.
template <typename Widget>
Widget* findNamed(QWidget* window, const QString& name) {
  for (Widget* widget : window->findChildren<Widget*>()) {
    if (widget->accessibleName() == name) {
      return widget;
    }
  }
  return nullptr;
}

// Call it only while the window is open: the label found is dereferenced directly.
QString statusText(const ProgressWindow& progress) {
  return findNamed<QLabel>(progress.window(), "Status")->text();
}

// The ways a cancel reaches the window: Escape and the close box.
struct Cancel {
  const char* name;
  // Takes the QWindow, not the dialog, so the cancel arrives through the window handle. That
  // handle exists only once the dialog has been shown.
  void (*send)(QWindow* window);
};
const Cancel kCancels[] = {
    {"Escape", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
    {"close box", [](QWindow* w) { w->close(); }},
};

// Stands in for the main window, which the application runs modally.
class ProgressWindowOverMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before show(), because Qt does not apply a new modality to a window that is already
    // visible.
    mainWindow.setWindowModality(Qt::ApplicationModal);
    mainWindow.show();
    // The tests expect this dialog to be picked as the owner, so it has to be the active modal one
    // before they start. A fatal failure here skips the test body.
    ASSERT_EQ(QApplication::activeModalWidget(), &mainWindow);
  }

  // The way a transfer puts the window on the screen.
  void openAndShow(ProgressWindow& progress) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(progress.open());
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progress.window()));
  }

  // A fixture member, so it outlives the progress windows, which are locals of the test bodies.
  QDialog mainWindow;
};

}  // namespace

TEST_F(ProgressWindowOverMainWindow, OpensHiddenWithItsInitialTexts) {
  ProgressWindow progress(ProgressWindow::Reading);
  ASSERT_TRUE(progress.open());
  QDialog* window = progress.window();
  ASSERT_NE(window, nullptr);
  // open() creates the window without showing it; show() is a separate step.
  EXPECT_FALSE(progress.isShown());
  EXPECT_EQ(window->windowTitle(), "Reading the timer");
  // Equal minimum and maximum sizes mean the user cannot resize it.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(progress.percentText(), "0%");
  EXPECT_EQ(statusText(progress), "Static");

  QProgressBar* bar = findNamed<QProgressBar>(window, "Progress");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(progress.barValue(), 0);

  QPushButton* cancel = findNamed<QPushButton>(window, "Cancel");
  ASSERT_NE(cancel, nullptr);
  progress.show();
  EXPECT_TRUE(progress.isShown());
  // Checked after show(), since a child of a hidden window is never visible and the check would
  // prove nothing before. The button exists but cannot be used.
  EXPECT_FALSE(cancel->isVisible());
  EXPECT_FALSE(cancel->isEnabled());

  progress.showStatus("Read eeprom");
  EXPECT_EQ(statusText(progress), "Read eeprom");
}

TEST_F(ProgressWindowOverMainWindow, BoundsSetBeforeOpenAreTheBarsRange) {
  ProgressWindow progress(ProgressWindow::Reading);
  // There is no bar yet, so the bounds have to be kept until open() applies them.
  progress.setBounds(372, 384);
  ASSERT_TRUE(progress.open());
  QProgressBar* bar = findNamed<QProgressBar>(progress.window(), "Progress");
  EXPECT_EQ(bar->minimum(), 372);
  EXPECT_EQ(bar->maximum(), 384);
  // The bar starts at the lower bound, which counts as 0%.
  EXPECT_EQ(progress.barValue(), 372);
  EXPECT_EQ(progress.percentText(), "0%");
}

TEST_F(ProgressWindowOverMainWindow, PercentageOfThePositionBetweenTheBounds) {
  struct Case {
    int lower;
    int upper;
    int position;
    const char* text;
  };
  // The percentage is the distance from the lower bound over the span, cut down and not rounded:
  // 373 in 372..384 is 100 / 12 = 8.33, so "8%", and 383 in 0..384 is 99.7, so "99%". The upper
  // bound itself reads "100%", while twice the span reads "0%".
  const Case cases[] = {
      {0, 384, 0, "0%"},
      {0, 384, 383, "99%"},
      {0, 384, 384, "100%"},
      {372, 384, 372, "0%"},
      {372, 384, 373, "8%"},
      {372, 384, 374, "16%"},
      {372, 384, 375, "25%"},
      {372, 384, 376, "33%"},
      {372, 384, 377, "41%"},
      {372, 384, 378, "50%"},
      {372, 384, 379, "58%"},
      {372, 384, 380, "66%"},
      {372, 384, 381, "75%"},
      {372, 384, 382, "83%"},
      {372, 384, 383, "91%"},
      {372, 384, 384, "100%"},
      {0, 100, 100, "100%"},
      // Past the upper bound the percentage wraps around.
      {0, 100, 150, "50%"},
      {0, 100, 200, "0%"},
  };
  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  for (const Case& c : cases) {
    // One open window serves every case, so new bounds must also take effect after open(). They
    // are set first because the position is measured against them.
    progress.setBounds(c.lower, c.upper);
    progress.showProgress(c.position);
    EXPECT_EQ(progress.percentText(), c.text) << c.lower << ".." << c.upper << " at " << c.position;
    // QProgressBar ignores a value outside its range, so past the upper bound only the text is
    // compared.
    if (c.position <= c.upper) {
      EXPECT_EQ(progress.barValue(), c.position);
    }
  }
}

TEST_F(ProgressWindowOverMainWindow, HoldsTheOwnerDisabledAndEnablesItBeforeTheWindowGoes) {
  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  EXPECT_EQ(progress.owner(), &mainWindow);
  EXPECT_FALSE(mainWindow.isEnabled());
  // The transfer's window itself still takes keys.
  EXPECT_TRUE(progress.window()->isEnabled());

  bool ownerEnabledWhenWindowWent = false;
  // destroyed is emitted while the window is being torn down, so the lambda records the owner's
  // state at that very moment. Checking after close() alone would not show which came first.
  QObject::connect(progress.window(), &QObject::destroyed,
                   [&] { ownerEnabledWhenWindowWent = mainWindow.isEnabled(); });
  progress.close();
  EXPECT_EQ(progress.window(), nullptr);
  EXPECT_TRUE(ownerEnabledWhenWindowWent);
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ProgressWindowOverMainWindow, AnOwnerThatWasAlreadyDisabledStaysDisabled) {
  // Disabled before open(), so close() has to restore the state it found instead of simply
  // enabling the owner.
  mainWindow.setEnabled(false);
  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  EXPECT_EQ(progress.owner(), &mainWindow);
  progress.close();
  EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(ProgressWindowOverMainWindow, TheModalWindowOnTopIsTheOwner) {
  QDialog limitSetup(&mainWindow);
  limitSetup.setWindowModality(Qt::ApplicationModal);
  // Shown last, this dialog becomes the active modal widget in place of the main window.
  limitSetup.show();

  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  EXPECT_EQ(progress.owner(), &limitSetup);
  EXPECT_FALSE(limitSetup.isEnabled());
  progress.close();
  EXPECT_TRUE(limitSetup.isEnabled());
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ProgressWindowOverMainWindow, DestructionClosesAnOpenWindow) {
  // QPointer turns null when its object is deleted, so it can be tested after the scope ends.
  QPointer<QDialog> window;
  {
    ProgressWindow progress(ProgressWindow::Reading);
    openAndShow(progress);
    window = progress.window();
  }
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ProgressWindowOverMainWindow, EnterDoesNothing) {
  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  // Return is the main key and Enter the one on the keypad; a QDialog treats both as a press of
  // its default button.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(progress.window()->windowHandle(), key);
    EXPECT_TRUE(progress.isShown()) << key;
  }
  EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(ProgressWindowOverMainWindow, CancelOnlyHidesTheWindowAndTheTransferGoesOn) {
  for (const Cancel& cancel : kCancels) {
    // finished is emitted when a dialog is done, so a count of zero shows that the cancel did not
    // reach the main window.
    QSignalSpy mainWindowFinished(&mainWindow, &QDialog::finished);
    ProgressWindow progress(ProgressWindow::Reading);
    openAndShow(progress);
    progress.setBounds(0, 384);
    progress.showProgress(10);

    cancel.send(progress.window()->windowHandle());
    EXPECT_FALSE(progress.isShown()) << cancel.name;
    // Hidden is not closed: the window must still exist for the later updates.
    ASSERT_NE(progress.window(), nullptr) << cancel.name;

    // Progress after a cancel still updates the text and the bar but must not bring the window
    // back. The owner stays disabled until close().
    progress.showProgress(383);
    EXPECT_EQ(progress.percentText(), "99%") << cancel.name;
    EXPECT_EQ(progress.barValue(), 383) << cancel.name;
    EXPECT_FALSE(progress.isShown()) << cancel.name;
    EXPECT_FALSE(mainWindow.isEnabled()) << cancel.name;

    progress.close();
    EXPECT_TRUE(mainWindow.isEnabled()) << cancel.name;
    EXPECT_TRUE(mainWindow.isVisible()) << cancel.name;
    EXPECT_EQ(mainWindowFinished.count(), 0) << cancel.name;
  }
}

TEST_F(ProgressWindowOverMainWindow, ShowProgressRunsThePendingEvents) {
  ProgressWindow progress(ProgressWindow::Reading);
  openAndShow(progress);
  bool timerFired = false;
  bool queuedCallRan = false;
  // Neither the timer nor the queued call can run until events are processed, and here only
  // showProgress() does that.
  QTimer::singleShot(0, [&] { timerFired = true; });
  QMetaObject::invokeMethod(
      qApp, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
  progress.showProgress(1);
  EXPECT_TRUE(timerFired);
  EXPECT_TRUE(queuedCallRan);
}

TEST(ProgressWindow, WithoutAnyWindowItOpensWithoutAnOwner) {
  // The owner is looked for among the modal and the active windows, so both must be absent.
  ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  ProgressWindow progress(ProgressWindow::Reading);
  ASSERT_TRUE(progress.open());
  EXPECT_EQ(progress.owner(), nullptr);
  EXPECT_TRUE(progress.window()->isWindow());
  progress.close();
  EXPECT_EQ(progress.window(), nullptr);
}

TEST(ProgressWindow, TheActiveWindowIsTheOwnerWhenNoneIsModal) {
  QWidget window;
  window.show();
  window.activateWindow();
  // Activation may arrive later than the request, and the owner must be active before open().
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  ProgressWindow progress(ProgressWindow::Reading);
  ASSERT_TRUE(progress.open());
  EXPECT_EQ(progress.owner(), &window);
  EXPECT_FALSE(window.isEnabled());
  progress.close();
  EXPECT_TRUE(window.isEnabled());
}

// Alone on the screen, the window must still not take the application with
// it when the user cancels it; that only shows while the application runs.
TEST(ProgressWindow, CancellingAnOwnerlessWindowEndsNothing) {
  QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
  ProgressWindow progress(ProgressWindow::Reading);
  ASSERT_TRUE(progress.open());
  ASSERT_EQ(progress.owner(), nullptr);
  // Runs once exec() has started, so the cancels happen inside a running event loop.
  QTimer::singleShot(0, [&] {
    for (const Cancel& cancel : kCancels) {
      // The previous cancel hid the window, so each pass shows it again.
      progress.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(progress.window())) << cancel.name;
      cancel.send(progress.window()->windowHandle());
      EXPECT_FALSE(progress.isShown()) << cancel.name;
    }
    // Ends exec(), which would otherwise not return.
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_EQ(lastWindowClosed.count(), 0);
  EXPECT_NE(progress.window(), nullptr);
}

// A transfer goes on even if it has no window to show.
TEST(ProgressWindow, WithoutItsWindowItStillRunsThePendingEvents) {
  // open() is never called, so each call below has to cope without a window.
  ProgressWindow progress(ProgressWindow::Reading);
  progress.showStatus("Write eeprom");
  progress.setBounds(0, 384);
  bool queuedCallRan = false;
  QMetaObject::invokeMethod(
      qApp, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
  progress.showProgress(5);
  EXPECT_TRUE(queuedCallRan);
  // Without a window the text is empty and the bar value is -1, which no position within the
  // bounds can be mistaken for.
  EXPECT_EQ(progress.percentText(), "");
  EXPECT_EQ(progress.barValue(), -1);
  progress.close();
}
