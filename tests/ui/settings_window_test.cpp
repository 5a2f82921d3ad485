// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settings_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTest>

#include "main_window_fixture.h"
#include "popup_menu_picker.h"
#include "ui/widgets/look.h"

using namespace vantrel;

namespace {

struct Case {
  const char* name;
  QDialogButtonBox::StandardButton button;
  bool stores;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class SettingsWindowTest : public MainWindowFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override { Look::apply(Look::Kind::System); }

  // Picks File > Settings... and, in the window it opens, the language
  // "Deutsch" and the look "Dark", then presses `button`.
  void chooseThrough(QDialogButtonBox::StandardButton button) {
    bool pressed = false;
    EventLoopWatcher chooser([&] {
      auto* window = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
      if (window == nullptr || !window->isVisible() || pressed) {
        return false;
      }
      pressed = true;
      auto* languages = findByName<QComboBox>(window, "Language");
      auto* looks = findByName<QComboBox>(window, "Look");
      EXPECT_EQ(languages->itemText(0), "System");
      languages->setCurrentIndex(languages->findText("Deutsch"));
      looks->setCurrentIndex(looks->findText("Dark"));
      QPushButton* press = window->findChild<QDialogButtonBox*>()->button(button);
      QTimer::singleShot(0, press, [press] { QTest::mouseClick(press, Qt::LeftButton); });
      return true;
    });
    pickFromPopupMenu(window_.get(), "File", "Settings...");
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(pressed);
  }
};

}  // namespace

// OK keeps both choices, puts the look on at once and ends the main window
// for one in the new language; Cancel leaves the stored settings, the look
// and the window as they were.
TEST_P(SettingsWindowTest, OkStoresTheChoiceAndCancelDoesNot) {
  stored_.setPort("Com4");
  start();
  const QColor windowBefore = QApplication::palette().color(QPalette::Window);

  chooseThrough(GetParam().button);

  EXPECT_EQ(stored_.language(), GetParam().stores ? "de" : "System");
  EXPECT_EQ(stored_.theme(), GetParam().stores ? "Dark" : "System");
  EXPECT_EQ(stored_.port(), "Com4");
  const QColor windowAfter = QApplication::palette().color(QPalette::Window);
  EXPECT_EQ(windowAfter != windowBefore, GetParam().stores);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return window_->palette().color(QPalette::Window) == windowAfter; }));
  EXPECT_EQ(window_->isVisible(), !GetParam().stores);
  EXPECT_EQ(window_->result() == MainWindow::LanguageChosen, GetParam().stores);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsWindowTest,
                         ::testing::Values(Case{"Ok", QDialogButtonBox::Ok, true},
                                           Case{"Cancel", QDialogButtonBox::Cancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });
