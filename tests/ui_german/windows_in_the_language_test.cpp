// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <memory>
#include <string>

#include "config/memory_settings_store.h"
#include "ui/commands/command_set.h"
#include "ui/services/translations.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/about_box.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"

// The main window, its menus, its data set pages and shared settings, the
// limit window and the About box built with a translation installed: each
// text a user reads there differs from the one an English start shows, but
// for names and units, which every language writes alike; and the letters
// Alt takes to a window's controls, or within one menu, never clash.

using namespace vantrel;

namespace {

// The windows as a start builds them, on settings of their own: each builds
// its texts once, with the translation installed at that moment.
struct Windows {
  MemorySettingsStore store;
  CommandSet commands{store};
  MainWindow main{commands};
  LimitWindow limits{{commands.model(), commands.transfers(), commands.live()}, &main};
  AboutBox about{&main};
};

// What a text says once its letter marks, names, units and numbers are left
// out: empty where nothing is left that a translation would change.
QString words(const QString& text) {
  static const QRegularExpression letterInBrackets(R"(\(&.\))");
  static const QRegularExpression names(R"(\b(VantrelProg|OK|RDT|LED|ms|mS|mV|S)\b)");
  static const QRegularExpression nonLetters(R"([^\p{L}]+)");
  return QString(text).remove(letterInBrackets).remove('&').remove(names).remove(nonLetters);
}

// Every text the window shows, in the order its controls were made, so that
// the texts of two starts pair up.
QStringList shownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      texts << button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
      texts << group->title();
    } else if (const auto* label = qobject_cast<const QLabel*>(control);
               label && !label->isHidden()) {
      texts << label->text();
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
      for (int tab = 0; tab < tabs->count(); ++tab) {
        texts << tabs->tabText(tab);
      }
    } else if (const auto* menu = qobject_cast<const QMenu*>(control)) {
      for (const QAction* action : menu->actions()) {
        texts << action->text();
      }
    } else if (const auto* grid = qobject_cast<const StepGrid*>(control)) {
      for (int step = 1; step < grid->gridRowCount(); ++step) {
        texts << grid->itemText(step, 0);
      }
      for (int column = 0; column < grid->columnCount() + 1; ++column) {
        texts << grid->itemText(0, column);
      }
    }
  }
  texts.removeAll(QString());
  return texts;
}

void expectEveryTextTranslated(const QWidget& english, const QWidget& translated) {
  const QStringList from = shownTexts(english);
  const QStringList to = shownTexts(translated);
  ASSERT_EQ(from.size(), to.size()) << english.windowTitle().toStdString();
  for (qsizetype at = 0; at < from.size(); ++at) {
    if (!words(from.at(at)).isEmpty()) {
      EXPECT_NE(to.at(at).toStdString(), from.at(at).toStdString())
          << "in " << english.windowTitle().toStdString();
    }
  }
}

// The letters Alt takes to the texts, each text with its letter; a letter
// two texts share is named with both.
void expectDistinctLetters(const QStringList& texts, const std::string& where) {
  QMap<QKeySequence, QString> taken;
  for (const QString& text : texts) {
    const QKeySequence letter = QKeySequence::mnemonic(text);
    if (letter.isEmpty()) {
      continue;
    }
    EXPECT_FALSE(taken.contains(letter))
        << where << ": " << text.toStdString() << " and " << taken.value(letter).toStdString();
    taken.insert(letter, text);
  }
}

// A window's letters: its buttons and boxes and the labels that lead to a
// control; a menu's are its own.
void expectDistinctLettersIn(const QWidget& window) {
  QStringList texts;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window) {
      continue;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      texts << button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) {
      texts << label->text();
    }
  }
  expectDistinctLetters(texts, window.windowTitle().toStdString());
  for (const QMenu* menu : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
      items << action->text();
    }
    expectDistinctLetters(items, "a menu of " + window.windowTitle().toStdString());
  }
}

class WindowsInTheLanguageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Windows> english_ = std::make_unique<Windows>();
};

TEST_F(WindowsInTheLanguageTest, GermanTranslatesEveryText) {
  const Translations german("de", {});
  const Windows translated;
  expectEveryTextTranslated(english_->main, translated.main);
  expectEveryTextTranslated(english_->limits, translated.limits);
  expectEveryTextTranslated(english_->about, translated.about);
}

TEST_F(WindowsInTheLanguageTest, LettersStayDistinctInEveryLanguageTried) {
  for (const char* language : {"en", "de", "ru"}) {
    SCOPED_TRACE(language);
    const Translations translations(language, {});
    const Windows windows;
    expectDistinctLettersIn(windows.main);
    expectDistinctLettersIn(windows.limits);
  }
}

}  // namespace
