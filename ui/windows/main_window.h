// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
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
#include "ui/windows/transfer_direction.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace vantrel {

class DataSetPage;
class DialogUnits;
class PortList;
class SpinEdit;

// The main window: owns the one timer image of the run, the four data set
// pages that edit it in place, and the controls of the global settings.
// Values move between the controls and the image only by transferImage.
class MainWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MainWindow(SettingsStore& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  void transferImage(TransferDirection direction);
  // The exchange list: false moves the fields into the controls, true the
  // controls into the fields.
  void exchangeControls(bool toFields);

  SerialPort* openPort() { return port_.openPort(); }
  void closePort() { port_.closePort(); }

  TimerImage& image() { return image_; }
  int manualConfig() const { return manualConfig_; }
  void setManualConfig(int on) { manualConfig_ = on; }
  const QString& portName() const { return portName_; }
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  ImageTransfers& transfers() { return transfers_; }
  FileCommands& fileCommands() { return fileCommands_; }
  SheetCommands& sheetCommands() { return sheetCommands_; }
  LivePositioning& live() { return live_; }
  DataSetPage* page(int n) const { return pages_.at(static_cast<std::size_t>(n - 1)); }
  // The data set whose page is on show, 1..4, and showing another.
  int shownPage() const;
  void showDataSet(int n);
  SettingsStore& settings() const { return settings_; }

  // The window holds what the file it names does not: a change by the
  // user's hand, a read from the timer, the bytes past a short file.
  void markUnsavedChanges();
  void clearUnsavedChanges();
  // The file the window was last read from or written to, empty for none,
  // with the image it held then; the title names it.
  void holdFile(const QString& path);
  const QString& heldFile() const { return heldFile_; }
  // The image came out of the timer at `at`; a file held since ends that.
  void noteReadFromTimer(const QDateTime& at) { readFromTimerAt_ = at; }
  const QDateTime& readFromTimerAt() const { return readFromTimerAt_; }
  // What the window's controls would store, taken without the image
  // keeping it.
  TimerImage shownValues();
  // Unticks Manual Config without telling the timer: a live send that found
  // no port shows its box once, not at every edit that follows.
  void dropManualConfig();
  // After a file or the timer filled the controls: names the values the
  // controls had to bring into range, which the window then holds unsaved.
  void noteBroughtIntoRange();
  // Asks before an action drops unsaved changes; false when the action must
  // not go on.
  bool offerToSaveChanges();

 protected:
  void accept() override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  void setUpWindow();
  void createControls();
  void createButtons(const DialogUnits& units);
  QPushButton* createButton(const QString& text, QRect rect);
  void createTabControl(const DialogUnits& units);
  void createFlagsAndTimeouts(const DialogUnits& units);
  void createFileAndProgramming(const DialogUnits& units);
  void createGoToAndVoltages(const DialogUnits& units);
  SpinEdit* createSpin(const DialogUnits& units, QRect rect, const QString& label, QRect labelRect);
  QCheckBox* createCheckBox(const DialogUnits& units, const QString& text, QRect rect);
  void onUserToggle(QCheckBox* box, void (MainWindow::*handler)());
  void createMenus();
  void createShortcuts();
  void createPages();
  void setScreenTabOrder();
  void showTitle();
  QString changesInDetail();
  void fillLists();
  void watchUserEdits();

  void transferToImage();
  void transferToControls();
  void showPowerOffTimeout(bool on, int position);

  void showPage(int index);
  void applyPowerSave();
  void capTimeout(SpinEdit* spin);
  void storePortChoice();
  void switchManualConfig();
  void endManualConfig();
  void popUp(QMenu& menu);
  void popUpFileMenu();
  void popUpDoMenu();
  void openLimitWindow();
  void showAboutBox();
#ifdef Q_OS_WIN
  void addAboutToSystemMenu();
#endif

  static int checkState(const QCheckBox* box);
  static void setCheckState(QCheckBox* box, int& state);

  SettingsStore& settings_;
  std::array<DataSetPage*, TimerImage::DataSetCount> pages_{};
  TimerImage image_;
  bool unsavedChanges_ = false;
  QString heldFile_;
  QDateTime readFromTimerAt_;  // invalid unless the image was read out since the last file
  QList<QWidget*> tabChain_;   // every control Tab visits, in screen order
  TimerImage heldImage_;       // what the held file holds, or the image at start
  PortHandle port_;
  ImageTransfers transfers_{*this};
  FileCommands fileCommands_{*this};
  LivePositioning live_{*this};
  DataSetCopy dataSetCopy_{*this};
  SheetCommands sheetCommands_{*this};
  // Each page talks to the timer through a handle of its own.
  std::array<std::unique_ptr<PortHandle>, TimerImage::DataSetCount> pagePorts_;

  QString portName_;
  QString fileName_;
  int rdt_ = 0;
  int led_ = 0;
  int sound_ = 0;
  int powerSave_ = 0;
  int manualConfig_ = 0;
  bool fillingControls_ = false;  // the window's own writes are no user edits
  bool writingControls_ = false;  // the exchange is moving the fields into the controls

  QWidget* tabControl_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  PortList* portList_ = nullptr;
  QLineEdit* fileNameEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QPushButton* fileButton_ = nullptr;
  QPushButton* doButton_ = nullptr;
  QComboBox* goToList_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* doMenu_ = nullptr;
  QPushButton* limitsButton_ = nullptr;
  QCheckBox* manualConfigBox_ = nullptr;
  QCheckBox* rdtBox_ = nullptr;
  QCheckBox* ledBox_ = nullptr;
  QCheckBox* soundBox_ = nullptr;
  QCheckBox* powerSaveBox_ = nullptr;
  SpinEdit* towErrorTimeout_ = nullptr;
  SpinEdit* accelerateErrorTimeout_ = nullptr;
  SpinEdit* powerOffTimeout_ = nullptr;
  SpinEdit* minFlyVoltage_ = nullptr;
  SpinEdit* alarmVoltage_ = nullptr;
};

}  // namespace vantrel
