// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

#include "config/timer_image.h"
#include "ui/commands/command_set.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabBar;

namespace vantrel {

class DataSetPage;
class DialogUnits;
class PortList;
class ServoPlay;
class SharedFields;
class SpinEdit;

// The main window: the four data set pages and the shared settings that
// show the configuration of the run, the file and port of the session, and
// the menus of the commands that work on them. On opening it loads the last
// file the session names.
class MainWindow : public QDialog {
  Q_OBJECT

 public:
  // What exec() gives when the settings window chose another language: the
  // window ended without a question, for one that speaks it to take its
  // place on the same commands.
  static constexpr int LanguageChosen = 2;
  // Where a window stood on the screen: its frame's top left and its size.
  struct Standing {
    QPoint place;
    QSize size;
  };

  explicit MainWindow(CommandSet& commands, QWidget* parent = nullptr);
  // In place of a window that stood so on the same commands: it shows them
  // as they are, and loads no file.
  MainWindow(CommandSet& commands, const Standing& before);
  ~MainWindow() override;

  Standing standing() const { return {pos(), size()}; }

  DataSetPage* page(int n) const { return pages_.at(static_cast<std::size_t>(n - 1)); }

 protected:
  void accept() override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  MainWindow(CommandSet& commands, QWidget* parent, const Standing* before);
  void setUpWindow(bool atStart);
  void createControls();
  DialogUnits layoutUnits() const;
  DialogUnits placeManualConfig(const DialogUnits& units);
  void createScroller(const DialogUnits& units);
  void createButtons(const DialogUnits& units);
  QPushButton* createButton(const QString& text, QRect rect);
  void createTabControl(const DialogUnits& units);
  void createFileAndProgramming(const DialogUnits& units);
  void createMenuButtons(const DialogUnits& units);
  void createMenus();
  void createHistoryItems();
  void showHistoryItems();
  void createShortcuts();
  void createPages();
  void setScreenTabOrder();
  void bindSession();
  void fitToScreen(bool centre);
  void showFocus(QWidget* focus);
  void showTitle();
  void showModified();
  bool typingOpen() const;
  void finishTypingAway(SpinEdit* spin);
  void showPort();

  void followHistory(const ConfigurationChange& change);
  void showPage(int index);
  void storePortChoice();
  void popUp(QMenu& menu, const QPushButton* under);
  void openLimitWindow();
  void stopServoPlays();
  void showHelp(const QString& section);
  QString helpSectionOf(const QWidget* focus) const;
  bool routeHistoryKey(QObject* watched, QEvent* event);
#ifdef Q_OS_WIN
  void showAboutBox();
  void addAboutToSystemMenu();
#endif

  CommandSet& commands_;
  ConfigurationModel& model_;
  EditSession& session_;
  std::array<DataSetPage*, TimerImage::DataSetCount> pages_{};
  SharedFields* shared_ = nullptr;
  QList<QWidget*> tabChain_;  // every control Tab visits, in screen order
  std::array<ServoPlay*, TimerImage::DataSetCount> servoPlays_{};
  bool shownOnce_ = false;
  bool writingControls_ = false;  // the window's own writes are no user edits
  // The size of the window this one took the place of.
  QSize sizeBefore_;

  QWidget* content_ = nullptr;  // every control, at its place
  QScrollArea* scroller_ = nullptr;
  QWidget* tabControl_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  PortList* portList_ = nullptr;
  QLineEdit* fileNameEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QPushButton* fileButton_ = nullptr;
  QPushButton* doButton_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* doMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QPushButton* limitsButton_ = nullptr;
  QCheckBox* manualConfigBox_ = nullptr;
};

}  // namespace vantrel
