// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTabBar>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "config/image_difference.h"
#include "config/stored_settings.h"
#include "config/voltage_code.h"
#include "link/timer_protocol.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/alt_letter_guard.h"
#include "ui/widgets/app_icon.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/about_box.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/range_notice.h"

namespace vantrel {

namespace {

constexpr int GoToEntries = 17;
#ifdef Q_OS_WIN
constexpr unsigned AboutCommand = 0x0010;
const char* const AboutItemText = "&About VantrelProg...";
#endif

}  // namespace

MainWindow::MainWindow(SettingsStore& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), port_(settings, this) {
  showTitle();
  setWindowIcon(AppIcon::make());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogUnits::dialogFont());
  AltLetterGuard::installFor(this);
  createControls();
  setUpWindow();
}

MainWindow::~MainWindow() {
  // The controls go after this object: a focus they lose on the way must not
  // reach handlers of a window that is no more.
  for (const QObject* child : findChildren<QObject*>()) {
    disconnect(child, nullptr, this, nullptr);
  }
  portList_->removeEventFilter(this);
  closePort();
}

void MainWindow::setUpWindow() {
  exchangeControls(false);
#ifdef Q_OS_WIN
  addAboutToSystemMenu();
#endif
  createPages();
  setScreenTabOrder();
  watchUserEdits();
  showPage(0);
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_}) {
    spin->setRange(0, 255);
  }
  powerOffTimeout_->setRange(1, 255);
  for (SpinEdit* spin : {minFlyVoltage_, alarmVoltage_}) {
    spin->setRange(3000, 5000);
    // A voltage is kept at the lowest voltage of its converter step, so
    // that what is shown is exactly what the timer will compare against.
    spin->setHoldable(
        [](int millivolts) { return MillivoltsFromCode(CodeFromMillivolts(millivolts)); });
    spin->setAcceleration(1000, 4);
  }
  fillLists();
  const StoredSettings stored(settings_);
  portName_ = QString::fromStdString(stored.port());
  fileName_ = QString::fromStdString(stored.fileName());
  image_.applyLimitDefaults();
  heldImage_ = image_;
  const bool loaded = fileCommands_.loadAtStart();
  exchangeControls(false);
  transferImage(TransferDirection::ToControls);
  // The construction values of a first start are no one's file to tell of.
  if (loaded) {
    noteBroughtIntoRange();
  }
}

// Every control whose value reaches the file marks the changes unsaved; the
// port, the file name and Manual Config do not reach it.
void MainWindow::watchUserEdits() {
  for (DataSetPage* page : pages_) {
    connect(page, &DataSetPage::userEdited, this, &MainWindow::markUnsavedChanges);
  }
  for (QCheckBox* box : {rdtBox_, ledBox_, soundBox_, powerSaveBox_}) {
    onUserToggle(box, &MainWindow::markUnsavedChanges);
  }
  connect(goToList_, &QComboBox::activated, this, &MainWindow::markUnsavedChanges);
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_,
                         minFlyVoltage_, alarmVoltage_}) {
    connect(spin, &SpinEdit::textChanged, this, [this] {
      if (!fillingControls_) {
        markUnsavedChanges();
      }
    });
  }
}

void MainWindow::fillLists() {
  for (int step = 1; step < GoToEntries; ++step) {
    goToList_->addItem(QString::asprintf("Step %d", step));
  }
  goToList_->addItem("dethermalize");
}

void MainWindow::exchangeControls(bool toFields) {
  if (toFields) {
    portName_ = portList_->currentText();
    fileName_ = fileNameEdit_->text();
    rdt_ = checkState(rdtBox_);
    led_ = checkState(ledBox_);
    sound_ = checkState(soundBox_);
    powerSave_ = checkState(powerSaveBox_);
    manualConfig_ = checkState(manualConfigBox_);
    return;
  }
  const QScopedValueRollback writing(writingControls_, true);
  const int match = portList_->findPort(portName_, Qt::MatchStartsWith);
  if (match >= 0 && !portName_.isEmpty()) {
    portList_->setCurrentIndex(match);
  } else {
    portList_->setEditText(portName_);
  }
  fileNameEdit_->setText(fileName_);
  setCheckState(rdtBox_, rdt_);
  setCheckState(ledBox_, led_);
  setCheckState(soundBox_, sound_);
  setCheckState(powerSaveBox_, powerSave_);
  setCheckState(manualConfigBox_, manualConfig_);
}

int MainWindow::checkState(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

void MainWindow::setCheckState(QCheckBox* box, int& state) {
  if (state < 0 || state > 2) {
    state = 0;
  }
  box->setTristate(state == 2);
  box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void MainWindow::transferImage(TransferDirection direction) {
  if (direction == TransferDirection::ToRecord) {
    transferToImage();
  } else {
    transferToControls();
  }
}

void MainWindow::transferToImage() {
  // What is stored is what the user sees: an edit still being typed in
  // shows the value it keeps first.
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_,
                         minFlyVoltage_, alarmVoltage_}) {
    spin->finishEdit();
  }
  for (DataSetPage* page : pages_) {
    page->finishEdits();
    page->transferDataSet(TransferDirection::ToRecord);
  }
  exchangeControls(true);
  image_.setByte(ImageOffset::rdtFlag, static_cast<std::uint8_t>(rdt_));
  image_.setByte(ImageOffset::ledFlag, static_cast<std::uint8_t>(led_));
  image_.setByte(ImageOffset::soundFlag, static_cast<std::uint8_t>(sound_));
  image_.setByte(ImageOffset::towErrorTimeout,
                 static_cast<std::uint8_t>(towErrorTimeout_->position()));
  image_.setByte(ImageOffset::accelerateErrorTimeout,
                 static_cast<std::uint8_t>(accelerateErrorTimeout_->position()));
  image_.setWord(ImageOffset::powerOffTimeout,
                 static_cast<std::uint16_t>(powerSave_ ? powerOffTimeout_->position() : 0));
  image_.setByte(ImageOffset::goToTarget, static_cast<std::uint8_t>(goToList_->currentIndex()));
  image_.setWord(ImageOffset::alarmVoltage, CodeFromMillivolts(alarmVoltage_->position()));
  image_.setWord(ImageOffset::minFlyVoltage, CodeFromMillivolts(minFlyVoltage_->position()));
}

void MainWindow::transferToControls() {
  const QScopedValueRollback filling(fillingControls_, true);
  for (DataSetPage* page : pages_) {
    page->transferDataSet(TransferDirection::ToControls);
  }
  rdt_ = image_.byte(ImageOffset::rdtFlag);
  led_ = image_.byte(ImageOffset::ledFlag);
  sound_ = image_.byte(ImageOffset::soundFlag);
  exchangeControls(false);
  towErrorTimeout_->setPosition(image_.byte(ImageOffset::towErrorTimeout));
  accelerateErrorTimeout_->setPosition(image_.byte(ImageOffset::accelerateErrorTimeout));
  const int powerOff = image_.word(ImageOffset::powerOffTimeout);
  showPowerOffTimeout(powerOff != 0, powerOff);
  const int goTo = image_.byte(ImageOffset::goToTarget);
  goToList_->setCurrentIndex(goTo < GoToEntries ? goTo : -1);
  alarmVoltage_->setPosition(MillivoltsFromCode(image_.word(ImageOffset::alarmVoltage)));
  minFlyVoltage_->setPosition(MillivoltsFromCode(image_.word(ImageOffset::minFlyVoltage)));
  exchangeControls(false);
}

// The power-off edit shows the timeout only while power save is on; off, it
// is disabled and reads "0" while its up-down keeps the last timeout.
void MainWindow::showPowerOffTimeout(bool on, int position) {
  powerSave_ = on ? 1 : 0;
  exchangeControls(false);
  powerOffTimeout_->setEnabled(on);
  if (on) {
    powerOffTimeout_->setPosition(position);
  } else {
    powerOffTimeout_->showInPlace("0");
  }
}

void MainWindow::showPage(int index) {
  for (int i = 0; i < tabBar_->count(); ++i) {
    if (DataSetPage* page = pages_.at(static_cast<std::size_t>(i))) {
      page->hide();
    }
  }
  if (index >= 0 && index < TimerImage::DataSetCount && pages_.at(index)) {
    pages_.at(static_cast<std::size_t>(index))->show();
  }
}

int MainWindow::shownPage() const {
  return tabBar_->currentIndex() + 1;
}

void MainWindow::showDataSet(int n) {
  tabBar_->setCurrentIndex(n - 1);
}

// The power-off timeout reaches the image at once, without a transfer.
void MainWindow::applyPowerSave() {
  exchangeControls(true);
  const bool on = powerSave_ != 0;
  image_.setWord(ImageOffset::powerOffTimeout, on ? 1 : 0);
  powerOffTimeout_->setEnabled(on);
  if (on) {
    powerOffTimeout_->setText("1");
  } else {
    powerOffTimeout_->showInPlace("0");
  }
  powerOffTimeout_->repaint();
  exchangeControls(false);
}

void MainWindow::capTimeout(SpinEdit* spin) {
  if (!spin->isVisible()) {
    return;
  }
  exchangeControls(true);
  // Taken as unsigned, as the timer's tools always have: a negative number
  // counts as too large.
  const std::optional<int> number = scanInt(spin->text());
  if (number && (*number < 0 || *number > 255)) {
    spin->setText("255");
  }
}

void MainWindow::storePortChoice() {
  exchangeControls(true);
  StoredSettings(settings_).setPort(portName_.toStdString());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == portList_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    storePortChoice();
  }
  return QDialog::eventFilter(watched, event);
}

// Ticking tries the port so that a missing timer shows at once; unticking
// tells the timer to leave manual configuration.
void MainWindow::switchManualConfig() {
  exchangeControls(true);
  SerialPort* port = openPort();
  if (manualConfig_ != 0) {
    if (port) {
      closePort();
    } else {
      manualConfig_ = 0;
      exchangeControls(false);
    }
    return;
  }
  if (port) {
    SendManualConfigOff(*port);
    closePort();
  } else {
    exchangeControls(false);
  }
}

// Leaving the program with Manual Config ticked ends live positioning as
// unticking does; the servos would otherwise stay at the last position sent.
void MainWindow::endManualConfig() {
  exchangeControls(true);
  if (manualConfig_ == 0) {
    return;
  }
  dropManualConfig();
  if (SerialPort* port = openPort()) {
    SendManualConfigOff(*port);
    closePort();
  }
}

void MainWindow::dropManualConfig() {
  exchangeControls(true);
  manualConfig_ = 0;
  exchangeControls(false);
}

void MainWindow::popUp(QMenu& menu) {
  menu.exec(QCursor::pos());
}

void MainWindow::popUpFileMenu() {
  popUp(*fileMenu_);
}

void MainWindow::popUpDoMenu() {
  popUp(*doMenu_);
}

void MainWindow::openLimitWindow() {
  LimitWindow limits(this, &image_);
  limits.exec();
}

void MainWindow::showAboutBox() {
  AboutBox about(this);
  about.exec();
}

#ifdef Q_OS_WIN
void MainWindow::addAboutToSystemMenu() {
  HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
  const QString text = AboutItemText;
  if (menu == nullptr || text.isEmpty()) {
    return;
  }
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, AboutCommand, reinterpret_cast<LPCWSTR>(text.utf16()));
}

// The system reserves the low four bits of a system command.
bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  const auto* msg = static_cast<const MSG*>(message);
  if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == AboutCommand) {
    showAboutBox();
    *result = 0;
    return true;
  }
  return QDialog::nativeEvent(eventType, message, result);
}
#endif

void MainWindow::accept() {
  if (!offerToSaveChanges()) {
    return;
  }
  exchangeControls(true);
  StoredSettings stored(settings_);
  stored.setFileName(fileName_.toStdString());
  stored.setPort(portName_.toStdString());
  endManualConfig();
  QDialog::accept();
}

// Cancel, Escape and the close box all end here.
void MainWindow::reject() {
  if (offerToSaveChanges()) {
    endManualConfig();
    QDialog::reject();
  }
}

void MainWindow::noteBroughtIntoRange() {
  if (RangeNotice::show(*this)) {
    markUnsavedChanges();
  }
}

// Yes that saves nothing keeps the window and the changes: they may be the
// only copy there is.
bool MainWindow::offerToSaveChanges() {
  if (!unsavedChanges_) {
    return true;
  }
  const QString held = heldFile_.isEmpty() ? QString() : QFileInfo(heldFile_).fileName();
  MessageRequest question{"Save Changes", MessageIcon::Question, MessageButtons::YesNoCancel,
                          held.isEmpty() ? QString("The changes are in no file yet.")
                                         : QString("The changes to %1 are not saved.").arg(held)};
  question.details = changesInDetail();
  switch (MessageBoxService::show(this, question)) {
    case MessageAnswer::Yes:
      return fileCommands_.save();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

// The fields in which the window differs from its file, named as the
// comparison with the timer names them.
QString MainWindow::changesInDetail() {
  const ImageDifference difference(heldImage_, shownValues());
  QStringList lines;
  for (const FieldDifference& field : difference.fields()) {
    lines << QString("%1: %2 \u2192 %3")
                 .arg(QString::fromStdString(field.label), QString::fromStdString(field.shown[0]),
                      QString::fromStdString(field.shown[1]));
  }
  return lines.join('\n');
}

TimerImage MainWindow::shownValues() {
  const TimerImage kept = image_;
  transferImage(TransferDirection::ToRecord);
  const TimerImage values = image_;
  image_ = kept;
  return values;
}

void MainWindow::markUnsavedChanges() {
  unsavedChanges_ = true;
  setWindowModified(true);
}

void MainWindow::clearUnsavedChanges() {
  unsavedChanges_ = false;
  setWindowModified(false);
}

void MainWindow::holdFile(const QString& path) {
  heldFile_ = path;
  heldImage_ = image_;
  readFromTimerAt_ = {};
  showTitle();
}

void MainWindow::showTitle() {
  const QString title = "VantrelProg";
  setWindowFilePath(heldFile_);
  setWindowTitle(heldFile_.isEmpty()
                     ? title + "[*]"
                     : QString("%1[*] \u2014 %2").arg(QFileInfo(heldFile_).fileName(), title));
}

// Enter ends the edit it is pressed in (each edit and the step grid see to
// that before the key comes here) and goes no further: only OK, Cancel,
// Escape and the close box end the program. A focused button takes Enter
// itself and is pressed.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vantrel
