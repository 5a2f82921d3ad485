// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in every language the program ships, on a 1366 x 768 screen:
// each text a user reads is in that language (but what is rightly the same
// as in English), shows whole in its control, the window whole on the
// screen; what has an Alt letter in English has one in the language, and no
// two items of a menu nor two controls of a window answer to the same one.
// A failure names the window, the control and its text: what is left to
// translate, or to widen.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/image_difference.h"
#include "config/memory_settings_store.h"
#include "cut_texts.h"
#include "shown_texts.h"
#include "ui/commands/command_set.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/dialogs/earlier_version_window.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/services/translations.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/title_room.h"
#include "ui/windows/about_box.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/help_window.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

// What a language rightly writes as English does, by language ("*" for
// every one), with the reason.
struct SameText {
  std::set<std::string> languages;
  QString text;
};

const std::vector<SameText>& sameTexts() {
  static const std::vector<SameText> same = {
      // The program's name, in the title with the mark of unsaved changes.
      {{"*"}, "VantrelProg"},
      {{"*"}, "VantrelProg[*]"},
      // Qt's own translations keep the button's word.
      {{"de", "fr", "cs", "pl", "uk", "ru", "it"}, "OK"},
      {{"de", "fr", "cs", "pl", "uk", "ru", "it"}, "&OK"},
      // The same word in German, and in German and French.
      {{"de"}, "System"},
      {{"de", "fr"}, "&Pause"},
      // The serial port is a "port" in French, Czech and Polish too, and a
      // file a "file" in Italian.
      {{"fr", "cs", "pl"}, "Port"},
      {{"it"}, "File"},
      {{"it"}, "&File"},
      // The timer's remote dethermalizer, by the letters flyers use for it
      // everywhere.
      {{"*"}, "&RDT"},
      {{"*"}, "RDT"},
      // The same letters in these languages.
      {{"de", "fr", "cs", "pl", "es", "it"}, "L&ED"},
      {{"de", "fr", "cs", "pl", "es", "it"}, "LED"},
      // Milliseconds and millivolts, written so in the Latin alphabet.
      {{"de", "fr", "cs", "pl", "es", "it"}, "ms"},
      {{"de", "fr", "cs", "pl", "es", "it"}, "mV"},
  };
  return same;
}

bool rightlySame(const std::string& language, const QString& text) {
  // Numbers, signs and units written in symbols read the same everywhere.
  static const QRegularExpression letters("\\p{L}{2}");
  if (!letters.match(text).hasMatch()) {
    return true;
  }
  // The settings window names each language in itself.
  for (const Translations::Language& offered : Translations::languages()) {
    if (text == QString::fromUtf8(offered.name)) {
      return true;
    }
  }
  for (const SameText& same : sameTexts()) {
    if (same.text == text && (same.languages.count("*") || same.languages.count(language))) {
      return true;
    }
  }
  return false;
}

// The main window on settings of its own, and a window over it.
struct Scene {
  MemorySettingsStore store;
  CommandSet commands{store};
  MainWindow main{commands};
};

// Builds a window over the main window, and calls `look` on it while it is
// shown.
using Look = std::function<void(QWidget&)>;
struct WindowOverMain {
  const char* name;
  std::function<void(Scene&, const Look&)> show;
};

TimerImage changedImage() {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setByte(ImageOffset::towErrorTimeout, 9);
  image.dataSet(2).setServoValue(DataSetOffset::towPosition, Servo::Wing, 140);
  return image;
}

void lookAtWindow(QWidget& window, const Look& look) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  look(window);
}

// A dialog over the main window, made by `make`.
std::function<void(Scene&, const Look&)> dialog(std::function<QWidget*(Scene&)> make) {
  return [make](Scene& scene, const Look& look) {
    std::unique_ptr<QWidget> window(make(scene));
    lookAtWindow(*window, look);
  };
}

// The chart's menu, opened as the mouse opens it, looked at once it stands.
void chartMenu(Scene& scene, const Look& look) {
  ScriptChart& chart = *scene.main.page(1)->chart();
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr && !seen && menu->isVisible()) {
      seen = true;
      look(*menu);
      QTimer::singleShot(0, menu, &QMenu::close);
    }
  });
  poll.start(10);
  const QPoint point = chart.rect().center();
  QContextMenuEvent press(QContextMenuEvent::Mouse, point, chart.mapToGlobal(point));
  QApplication::sendEvent(&chart, &press);
  EXPECT_TRUE(seen) << "the chart's menu did not open";
}

const WindowOverMain Windows[] = {
    {"MainWindow", [](Scene& scene, const Look& look) { lookAtWindow(scene.main, look); }},
    {"ChartMenu", chartMenu},
    {"LimitWindow", dialog([](Scene& scene) -> QWidget* {
       CommandSet& commands = scene.commands;
       return new LimitWindow({commands.model(), commands.transfers(), commands.live()},
                              &scene.main);
     })},
    {"AboutBox", dialog([](Scene& scene) -> QWidget* { return new AboutBox(&scene.main); })},
    {"CopyWindow",
     dialog([](Scene& scene) -> QWidget* { return new CopyDataSetWindow(1, &scene.main); })},
    {"ComparisonWindow", dialog([](Scene& scene) -> QWidget* {
       return new ImageComparisonWindow(ImageDifference(TimerImage(), changedImage()), &scene.main);
     })},
    {"ReviewWindow", dialog([](Scene& scene) -> QWidget* {
       return new ReviewChangesWindow(TimerImage(), changedImage(), &scene.main);
     })},
    {"ProgressWindow",
     [](Scene& scene, const Look& look) {
       ProgressWindow progress(ProgressWindow::Programming);
       ASSERT_TRUE(progress.open(&scene.main));
       lookAtWindow(*progress.window(), look);
       progress.close();
     }},
    {"SettingsWindow", dialog([](Scene& scene) -> QWidget* {
       return new SettingsWindow({"System", vantrel::Look::Kind::System}, &scene.main);
     })},
    {"EarlierVersionWindow", dialog([](Scene& scene) -> QWidget* {
       static const QTemporaryDir noVersions;
       return new EarlierVersionWindow(noVersions.path(), TimerImage(), &scene.main);
     })},
    {"HelpWindow", dialog([](Scene& scene) -> QWidget* { return new HelpWindow(&scene.main); })},
};

// Each window's texts in English, the same for every language's run.
const ShownTexts& englishTexts(const WindowOverMain& window) {
  static std::map<std::string, ShownTexts> english;
  auto found = english.find(window.name);
  if (found == english.end()) {
    Scene scene;
    ShownTexts texts;
    window.show(scene, [&texts](QWidget& shown) { texts = shownTexts(shown); });
    found = english.emplace(window.name, texts).first;
  }
  return found->second;
}

QString describe(const ShownText& shown) {
  return QString("%1 %2 \"%3\"").arg(shown.control, shown.kind, shown.text);
}

// Each text still as it reads in English, once however many controls show it.
QStringList untranslated(const std::string& language, const ShownTexts& english,
                         const ShownTexts& translated) {
  QStringList left;
  for (auto text = translated.cbegin(); text != translated.cend(); ++text) {
    const auto before = english.find(text.key());
    if (before != english.end() && before->text == text->text &&
        !rightlySame(language, text->text)) {
      left << describe(*text);
    }
  }
  left.removeDuplicates();
  return left;
}

// Whether `text` has an Alt letter a keyboard for `language` types: a
// Chinese keyboard types Latin letters, the Chinese text puts one in
// brackets after it ("文件(&F)").
bool hasTypedLetter(const std::string& language, const QString& text) {
  const QKeySequence letter = QKeySequence::mnemonic(text);
  if (letter.isEmpty()) {
    return false;
  }
  static const QRegularExpression latin("^Alt\\+[A-Z0-9]$");
  return language != "zh_CN" || latin.match(letter.toString()).hasMatch();
}

// Each text that has an Alt letter in English and none in the language.
QStringList lettersLost(const std::string& language, const ShownTexts& english,
                        const ShownTexts& translated) {
  QStringList lost;
  for (auto text = translated.cbegin(); text != translated.cend(); ++text) {
    const auto before = english.find(text.key());
    if (before != english.end() && !QKeySequence::mnemonic(before->text).isEmpty() &&
        !hasTypedLetter(language, text->text)) {
      lost << QString("%1 (in English \"%2\")").arg(describe(*text), before->text);
    }
  }
  lost.removeDuplicates();
  return lost;
}

// Every text that does not show whole: those cutTexts() finds, the tabs,
// the tables' column heads, the title bar, and a window larger than the
// screen.
QStringList cutShownTexts(const QWidget& window) {
  QStringList cut = cutTexts(window);
  for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
    if (!tabs->isVisibleTo(&window)) {
      continue;
    }
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
      const int needs = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width();
      const int room = tabs->tabRect(i).width() - padding;
      if (needs > room) {
        cut << QString("tab \"%1\" needs %2 pixels, has %3")
                   .arg(tabs->tabText(i))
                   .arg(needs)
                   .arg(room);
      }
    }
  }
  for (const QHeaderView* heads : window.findChildren<QHeaderView*>()) {
    if (!heads->isVisibleTo(&window) || heads->orientation() != Qt::Horizontal) {
      continue;
    }
    const int margins = 2 * heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    for (int section = 0; section < heads->count(); ++section) {
      const QString text = heads->model()->headerData(section, Qt::Horizontal).toString();
      const int needs = heads->fontMetrics().horizontalAdvance(text) + margins;
      if (!heads->isSectionHidden(section) && needs > heads->sectionSize(section)) {
        cut << QString("column head \"%1\" needs %2 pixels, has %3")
                   .arg(text)
                   .arg(needs)
                   .arg(heads->sectionSize(section));
      }
    }
    // A window with room on the screen shows its table's columns whole,
    // with no scrolling sideways.
    const int room = heads->viewport()->width();
    if (heads->length() > room &&
        window.width() < window.screen()->availableGeometry().width() * 9 / 10) {
      cut << QString("columns need %1 pixels, the table has %2").arg(heads->length()).arg(room);
    }
  }
  const QSize screen = window.screen()->availableGeometry().size();
  if (window.width() > screen.width() || window.height() > screen.height()) {
    cut << QString("the window, %1 x %2 pixels, is larger than the screen's %3 x %4")
               .arg(window.width())
               .arg(window.height())
               .arg(screen.width())
               .arg(screen.height());
  }
  if (qobject_cast<const QMenu*>(&window) == nullptr &&
      window.width() < titleRoom(window.windowTitle())) {
    cut << QString("window title \"%1\" needs %2 pixels, has %3")
               .arg(window.windowTitle())
               .arg(titleRoom(window.windowTitle()))
               .arg(window.width());
  }
  return cut;
}

// The Alt letters that more than one of `texts` answers to.
QStringList clashes(const QString& where, const QStringList& texts) {
  QMap<QString, QStringList> byLetter;
  for (const QString& text : texts) {
    const QKeySequence letter = QKeySequence::mnemonic(text);
    if (!letter.isEmpty()) {
      byLetter[letter.toString()] << QString("\"%1\"").arg(text);
    }
  }
  QStringList clashing;
  for (auto letter = byLetter.cbegin(); letter != byLetter.cend(); ++letter) {
    if (letter->size() > 1) {
      clashing << QString("%1: %2 on %3").arg(where, letter.key(), letter->join(", "));
    }
  }
  return clashing;
}

// Within each menu and among the controls the window shows.
QStringList acceleratorClashes(const QWidget& window) {
  QList<const QWidget*> menus;
  if (qobject_cast<const QMenu*>(&window) != nullptr) {
    menus << &window;
  }
  for (const QWidget* menu : window.findChildren<QMenu*>()) {
    menus << menu;
  }
  for (const QWidget* bar : window.findChildren<QMenuBar*>()) {
    menus << bar;
  }
  QStringList clashing;
  for (const QWidget* menu : menus) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
      if (action->isVisible() && !action->isSeparator()) {
        items << action->text();
      }
    }
    const auto* asMenu = qobject_cast<const QMenu*>(menu);
    clashing += clashes(QString("menu \"%1\"").arg(asMenu ? asMenu->title() : "bar"), items);
  }
  QStringList controls;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) {
      continue;
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) {
        controls << tabs->tabText(i);
      }
    } else {
      controls << textOf(*control);
    }
  }
  clashing += clashes("controls", controls);
  return clashing;
}

struct Case {
  std::string language;
  WindowOverMain window;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.language << " " << c.window.name;
}

std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const Translations::Language& language : Translations::languages()) {
    if (std::string(language.code) == "en") {
      continue;
    }
    for (const WindowOverMain& window : Windows) {
      cases.push_back({language.code, window});
    }
  }
  return cases;
}

class EveryLanguageTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(EveryLanguageTest, EveryTextTranslatedWholeAndWithItsOwnLetter) {
  const std::string& language = GetParam().language;
  const ShownTexts& english = englishTexts(GetParam().window);
  ASSERT_FALSE(english.isEmpty());
  const Translations translations(language, {});
  Scene scene;
  bool looked = false;
  GetParam().window.show(scene, [&](QWidget& window) {
    looked = true;
    const std::string where = language + " " + GetParam().window.name;
    const ShownTexts texts = shownTexts(window);
    const QStringList left = untranslated(language, english, texts);
    EXPECT_TRUE(left.isEmpty()) << where << ", still in English:\n"
                                << left.join("\n").toStdString();
    const QStringList lost = lettersLost(language, english, texts);
    EXPECT_TRUE(lost.isEmpty()) << where << ", without an Alt letter:\n"
                                << lost.join("\n").toStdString();
    const QStringList cut = cutShownTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << where << ", cut short:\n" << cut.join("\n").toStdString();
    const QStringList clashing = acceleratorClashes(window);
    EXPECT_TRUE(clashing.isEmpty()) << where << ", one Alt letter for two:\n"
                                    << clashing.join("\n").toStdString();
    // Kept beside the test program, for a look at each window in each
    // language.
    const QString picture =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(
                QString("%1-%2.png").arg(QString::fromStdString(language), GetParam().window.name));
    EXPECT_TRUE(window.grab().save(picture)) << picture.toStdString();
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageTest, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) {
                           return info.param.language + "_" + info.param.window.name;
                         });
