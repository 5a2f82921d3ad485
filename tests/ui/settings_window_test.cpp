// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settings_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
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
  // "Deutsch" and the look "Dark", then presses `button`. Gives whether the
  // window said the language comes at the next start.
  bool chooseThrough(QDialogButtonBox::StandardButton button) {
    bool noted = false;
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
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        noted = noted || (label->isVisible() && label->text().contains("next start"));
      }
      QPushButton* press = window->findChild<QDialogButtonBox*>()->button(button);
      QTimer::singleShot(0, press, [press] { QTest::mouseClick(press, Qt::LeftButton); });
      return true;
    });
    pickFromPopupMenu(window_.get(), "File", "Settings...");
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    return noted;
  }
};

}  // namespace

// OK keeps both choices and puts the look on at once; Cancel leaves the
// stored settings and the look as they were.
TEST_P(SettingsWindowTest, OkStoresTheChoiceAndCancelDoesNot) {
  stored_.setPort("Com4");
  start();
  const QColor windowBefore = QApplication::palette().color(QPalette::Window);

  EXPECT_TRUE(chooseThrough(GetParam().button));

  EXPECT_EQ(stored_.language(), GetParam().stores ? "de" : "System");
  EXPECT_EQ(stored_.theme(), GetParam().stores ? "Dark" : "System");
  EXPECT_EQ(stored_.port(), "Com4");
  const QColor windowAfter = QApplication::palette().color(QPalette::Window);
  EXPECT_EQ(windowAfter != windowBefore, GetParam().stores);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return window_->palette().color(QPalette::Window) == windowAfter; }));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsWindowTest,
                         ::testing::Values(Case{"Ok", QDialogButtonBox::Ok, true},
                                           Case{"Cancel", QDialogButtonBox::Cancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });
