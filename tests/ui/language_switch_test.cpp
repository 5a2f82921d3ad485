// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "message_recorder.h"
#include "popup_menu_picker.h"
#include "sim/simulated_timer.h"
#include "tests/test_files.h"
#include "ui/commands/command_set.h"
#include "ui/dialogs/settings_window.h"
#include "ui/services/translations.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/main_window_run.h"
#include "widget_finder.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

using Step = std::function<void(MainWindow&)>;

QString mainWindowText(const char* source) {
  return QCoreApplication::translate("vantrel::MainWindow", source);
}

// What the window reads as, but for Undo and Redo, whose names carry the
// step they take back: every label, caption, frame, tab and menu item.
QStringList shownTexts(const MainWindow& window) {
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    texts << label->text();
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    texts << button->text();
  }
  for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
    texts << group->title();
  }
  const QTabBar* tabs = window.findChild<QTabBar*>();
  for (int i = 0; i < tabs->count(); ++i) {
    texts << tabs->tabText(i);
  }
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (!action->shortcuts().contains(QKeySequence("Ctrl+Z")) &&
          !action->shortcuts().contains(QKeySequence("Ctrl+Y"))) {
        texts << action->text();
      }
    }
  }
  return texts;
}

QStringList fileMenuItems(const MainWindow& window) {
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (action->shortcut() == QKeySequence("Ctrl+O")) {
        QStringList items;
        for (const QAction* item : menu->actions()) {
          items << item->text();
        }
        return items;
      }
    }
  }
  return {};
}

QStringList shownValues(const MainWindow& window) {
  QStringList values;
  for (const SpinEdit* spin : window.findChildren<SpinEdit*>()) {
    values << spin->text();
  }
  return values;
}

// Everything the session holds that a new language must leave as it was.
struct Held {
  std::vector<std::uint8_t> bytes;
  int steps = 0;
  int undoneTo = 0;
  bool modified = false;
  QString fileName;
  QString port;
  int shownDataSet = 0;
  int manualConfig = 0;
  QStringList values;

  bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out) {
  *out << held.steps << " steps, undone to " << held.undoneTo << (held.modified ? ", modified" : "")
       << ", file " << held.fileName.toStdString() << ", port " << held.port.toStdString()
       << ", data set " << held.shownDataSet << ", Manual Config " << held.manualConfig;
}

// The program's main window run as the program runs it, on an English
// session with a file open and a simulated timer on its port.
class LanguageSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    TimerImage image = TimerImage::withLimitDefaults();
    WriteBytes(file_.toStdString(), {image.bytes().begin(), image.bytes().end()});
    stored_.setPort(timer_.devicePath());
    stored_.setFileName(file_.toStdString());
    stored_.setLanguage("en");
    commands_.emplace(store_);
  }

  Held held(const MainWindow& window) {
    ConfigurationModel& model = commands_->model();
    const auto& bytes = model.image().bytes();
    return {
        {bytes.begin(), bytes.end()},
        model.history().count(),
        model.history().index(),
        window.isWindowModified(),
        findByName<QLineEdit>(&window, mainWindowText("File name"))->text(),
        window.findChild<PortList*>()->currentText(),
        window.findChild<QTabBar*>()->currentIndex() + 1,
        findByName<QCheckBox>(&window, mainWindowText("&Manual Config").remove('&'))->isChecked(),
        shownValues(window)};
  }

  // Picks File > Settings... and in the window it opens the language named
  // `language`, then presses `button`; returns once the window has closed.
  void chooseLanguage(MainWindow& window, const char* language,
                      QDialogButtonBox::StandardButton button) {
    bool pressed = false;
    EventLoopWatcher chooser([&] {
      auto* settings = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
      if (settings == nullptr || !settings->isVisible() || pressed) {
        return false;
      }
      pressed = true;
      auto* languages = findByName<QComboBox>(
          settings, QCoreApplication::translate("vantrel::SettingsWindow", "Language"));
      languages->setCurrentIndex(languages->findText(QString::fromUtf8(language)));
      QPushButton* press = settings->findChild<QDialogButtonBox*>()->button(button);
      QTimer::singleShot(0, press, [press] { QTest::mouseClick(press, Qt::LeftButton); });
      return true;
    });
    pickFromPopupMenu(&window, mainWindowText("&File").remove('&'), mainWindowText("Settings..."));
    EXPECT_TRUE(pressed);
  }

  // Runs the main window; each step on the next window that comes up, the
  // first on the first. A run that does not get through its steps is ended
  // when the bound runs out, its windows closed without OK.
  void run(const std::vector<Step>& steps) {
    std::size_t taken = 0;
    bool busy = false;
    QElapsedTimer waited;
    waited.start();
    EventLoopWatcher driver([&] {
      if (busy) {
        return false;
      }
      auto* window = qobject_cast<MainWindow*>(QApplication::activeModalWidget());
      if (window != nullptr && window->isActiveWindow() && !window->property("seen").toBool() &&
          taken < steps.size()) {
        window->setProperty("seen", true);
        busy = true;
        steps[taken++](*window);
        busy = false;
      } else if (waited.hasExpired(30'000)) {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          dialog->done(QDialog::Rejected);
        }
      }
      return false;
    });
    MainWindowRun windows(*commands_, translations_);
    windows.exec();
    EXPECT_EQ(taken, steps.size()) << "the windows never got that far";
  }

  SimulatedTimer timer_;
  QTemporaryDir folder_;
  QString file_ = folder_.filePath("thermal day.vtl");
  MemorySettingsStore store_;
  StoredSettings stored_{store_};
  MessageRecorder messages_;
  Translations translations_{"en"};
  std::optional<CommandSet> commands_;  // on the settings SetUp stores
};

// Deutsch chosen over an English window: the window turns German with
// nothing of the session lost, an edit still being typed in included, and
// with Manual Config still on, the timer never told to leave it. English
// again turns it back; Cancel changes nothing.
TEST_F(LanguageSwitch, TheWindowSpeaksTheNewLanguageAtOnceWithNothingLost) {
  QStringList english;
  QStringList englishFileMenu;
  Held before;
  QPoint place;
  QSize size;
  run({
      [&](MainWindow& window) {
        auto* first = findByName<SpinEdit>(window.page(1), "Dethermalize delay1, S");
        first->edit()->setFocus();
        first->edit()->selectAll();
        QTest::keyClicks(first->edit(), "37");
        QTest::keyClick(first->edit(), Qt::Key_Tab);
        window.findChild<QTabBar*>()->setCurrentIndex(2);
        QTest::mouseClick(findByName<QCheckBox>(&window, "Manual Config"), Qt::LeftButton);
        english = shownTexts(window);
        englishFileMenu = fileMenuItems(window);
        const int steps = commands_->model().history().count();
        auto* open = findByName<SpinEdit>(window.page(3), "Dethermalize delay1, S");
        open->edit()->setFocus();
        open->edit()->selectAll();
        QTest::keyClicks(open->edit(), "41");
        // Moved from where it opened, centred.
        window.move(window.pos() + QPoint(30, 20));
        place = window.pos();
        size = window.size();

        chooseLanguage(window, "Deutsch", QDialogButtonBox::Ok);

        before = held(window);
        EXPECT_EQ(before.steps, steps + 1) << "the typing still open is a step";
        EXPECT_EQ(before.manualConfig, 1);
        EXPECT_EQ(before.shownDataSet, 3);
        EXPECT_TRUE(before.modified);
        EXPECT_EQ(before.fileName, file_);
      },
      [&](MainWindow& window) {
        const QStringList items = fileMenuItems(window);
        ASSERT_EQ(items.size(), englishFileMenu.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
          EXPECT_NE(items[i], englishFileMenu[i]) << items[i].toStdString();
        }
        EXPECT_TRUE(items.contains("Einstellungen...")) << items.join(", ").toStdString();
        EXPECT_EQ(window.findChild<QTabBar*>()->tabText(0), "Datensatz 1");
        EXPECT_NE(findByName<QCheckBox>(&window, "Manuelle Einstellung"), nullptr);
        EXPECT_EQ(held(window), before);
        EXPECT_TRUE(window.page(3)->isVisible());
        EXPECT_EQ(window.pos(), place);
        // German labels run longer: the label columns widen the window.
        EXPECT_GE(window.width(), size.width());
        EXPECT_EQ(window.height(), size.height());
        EXPECT_EQ(stored_.language(), "de");
        ASSERT_TRUE(timer_.waitUntilIdle(5s));
        EXPECT_EQ(timer_.manualConfigOffCount(), 0);
        // The boxes of the commands open over the window on show.
        messages_.shown.clear();
        pickFromPopupMenu(&window, mainWindowText("&Do").remove('&'),
                          mainWindowText("Check connection"));
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].parent, &window);

        chooseLanguage(window, "English", QDialogButtonBox::Ok);
      },
      [&](MainWindow& window) {
        EXPECT_EQ(shownTexts(window), english);
        EXPECT_EQ(held(window), before);
        EXPECT_EQ(stored_.language(), "en");

        chooseLanguage(window, "Deutsch", QDialogButtonBox::Cancel);

        EXPECT_TRUE(window.isVisible());
        EXPECT_NE(window.result(), MainWindow::LanguageChosen);
        EXPECT_EQ(shownTexts(window), english);
        EXPECT_EQ(held(window), before);
        EXPECT_EQ(stored_.language(), "en");
        ASSERT_TRUE(timer_.waitUntilIdle(5s));
        EXPECT_EQ(timer_.manualConfigOffCount(), 0);
        window.done(QDialog::Rejected);
      },
  });
}

}  // namespace
