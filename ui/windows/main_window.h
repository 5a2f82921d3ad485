// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <memory>

#include "config/settings_store.h"
#include "config/timer_image.h"
#include "ui/commands/data_set_copy.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/image_transfers.h"
#include "ui/commands/live_positioning.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/sheet_commands.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/windows/transfer_direction.h"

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

// The main window: the configuration of the run with its history, the four
// data set pages and the shared settings that show it, the file and port
// of the session, and the menus of the commands that work on them.
class MainWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MainWindow(SettingsStore& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Toward the record: every edit still being typed in becomes a step of
  // the configuration. Toward the controls: every control shows it.
  void transferImage(TransferDirection direction);

  ConfigurationModel& model() { return model_; }
  EditSession& session() { return session_; }
  FileCommands& fileCommands() { return fileCommands_; }
  ImageTransfers& transfers() { return transfers_; }
  SheetCommands& sheetCommands() { return sheetCommands_; }
  LivePositioning& live() { return live_; }
  DataSetPage* page(int n) const { return pages_.at(static_cast<std::size_t>(n - 1)); }
  SettingsStore& settings() const { return settings_; }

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
  void setUpWindow();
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

  void bringIntoRange();
  void followHistory(const ConfigurationChange& change);
  void showPage(int index);
  void storePortChoice();
  void switchManualConfig();
  void endManualConfig();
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

  SettingsStore& settings_;
  ConfigurationModel model_;
  EditSession session_;
  std::array<DataSetPage*, TimerImage::DataSetCount> pages_{};
  SharedFields* shared_ = nullptr;
  QList<QWidget*> tabChain_;  // every control Tab visits, in screen order
  PortHandle port_;
  FileCommands fileCommands_{model_, session_, this};
  ImageTransfers transfers_{{model_, session_, fileCommands_, port_, settings_, this}};
  LivePositioning live_{session_, port_};
  DataSetCopy dataSetCopy_{model_, session_, this};
  SheetCommands sheetCommands_{model_, session_, fileCommands_, this};
  // Each page talks to the timer through a handle of its own.
  std::array<std::unique_ptr<PortHandle>, TimerImage::DataSetCount> pagePorts_;
  std::array<ServoPlay*, TimerImage::DataSetCount> servoPlays_{};
  bool shownOnce_ = false;
  bool writingControls_ = false;  // the window's own writes are no user edits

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
