// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/widgets/dialog_units.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/data_set_page_template.h"

// Building the main window: its controls at their places in dialog units,
// the menus behind its buttons, and the data set pages on the tab control.
namespace vantrel {

namespace {

constexpr int PageX = 2;
constexpr int PageY = 22;
// The pages are wider than their template by the script chart beside the
// grid; the tab control and the window grow with them, and the controls at
// the window's right edge keep to that edge.
constexpr int Wider = DataSetPageTemplate::ChartRoom;

}  // namespace

void MainWindow::createControls() {
  const DialogUnits units(font());
  setFixedSize(units.x(409 + Wider), units.y(351));
  createButtons(units);
  createTabControl(units);
  createFlagsAndTimeouts(units);
  createFileAndProgramming(units);
  createGoToAndVoltages(units);
  createMenus();
  createShortcuts();
  for (QGroupBox* group : findChildren<QGroupBox*>()) {
    group->lower();  // a frame only: it must not cover the controls inside it
  }
}

QPushButton* MainWindow::createButton(const QString& text, QRect rect) {
  auto* button = new QPushButton(text, this);
  button->setGeometry(rect);
  button->setAccessibleName(QString(text).remove('&'));
  return button;
}

// Enter finishes an edit and never ends the program (see keyPressEvent), so
// OK is not drawn as the button Enter would press.
void MainWindow::createButtons(const DialogUnits& units) {
  okButton_ = createButton("&OK", units.rect(352 + Wider, 7, 50, 16));
  connect(okButton_, &QPushButton::clicked, this, &MainWindow::accept);
  cancelButton_ = createButton("&Cancel", units.rect(352 + Wider, 23, 50, 16));
  connect(cancelButton_, &QPushButton::clicked, this, &MainWindow::reject);
  helpButton_ = createButton("&Help", units.rect(352 + Wider, 39, 50, 16));
  // No help file belongs to the program; Help opens the About box, which is
  // the only way to it where the window has no system menu.
  connect(helpButton_, &QPushButton::clicked, this, &MainWindow::showAboutBox);
}

void MainWindow::createTabControl(const DialogUnits& units) {
  tabControl_ = new QWidget(this);
  tabControl_->setGeometry(units.rect(7, 57, 395 + Wider, 244));
  tabControl_->setAccessibleName("Data sets");
  tabBar_ = new QTabBar(tabControl_);
  tabBar_->setFocusPolicy(Qt::NoFocus);
  tabBar_->setDrawBase(true);
  tabBar_->setExpanding(false);
  tabBar_->setGeometry(0, 0, tabControl_->width(), PageY);
  connect(tabBar_, &QTabBar::currentChanged, this, &MainWindow::showPage);
}

QCheckBox* MainWindow::createCheckBox(const DialogUnits& units, const QString& text, QRect rect) {
  auto* box = new QCheckBox(text, this);
  box->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  box->setAccessibleName(QString(text).remove('&'));
  // A box shown half-ticked for a stored 2 becomes a plain two-state box
  // again as soon as the user changes it.
  connect(box, &QCheckBox::stateChanged, this, [this, box] {
    if (!writingControls_) {
      box->setTristate(false);
    }
  });
  return box;
}

// The state is followed however the user changes it: a click, the space
// bar, or an assistive tool working the box through its accessibility. The
// window's own writes into the box are not the user's.
void MainWindow::onUserToggle(QCheckBox* box, void (MainWindow::*handler)()) {
  connect(box, &QCheckBox::stateChanged, this, [this, handler] {
    if (!writingControls_) {
      (this->*handler)();
    }
  });
}

SpinEdit* MainWindow::createSpin(const DialogUnits& units, QRect rect, const QString& label,
                                 QRect labelRect) {
  auto* spin = new SpinEdit(this, SpinEdit::StyleA);
  spin->setGeometry(units.rect(rect.x(), rect.y(), rect.width(), rect.height()));
  spin->setName(label);
  auto* text = new QLabel(label, this);
  text->setGeometry(
      units.rect(labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height()));
  text->setBuddy(spin->edit());
  return spin;
}

void MainWindow::createFlagsAndTimeouts(const DialogUnits& units) {
  manualConfigBox_ = createCheckBox(units, "&Manual Config", {236, 33, 57, 10});
  onUserToggle(manualConfigBox_, &MainWindow::switchManualConfig);
  rdtBox_ = createCheckBox(units, "&RDT", {7, 303, 29, 10});
  ledBox_ = createCheckBox(units, "L&ED", {7, 313, 28, 10});
  soundBox_ = createCheckBox(units, "&Sound", {7, 324, 36, 10});
  powerSaveBox_ = createCheckBox(units, "&Power save", {7, 334, 53, 10});
  onUserToggle(powerSaveBox_, &MainWindow::applyPowerSave);

  towErrorTimeout_ =
      createSpin(units, {157, 331, 40, 12}, "Tow error timeout, S", {65, 333, 67, 8});
  accelerateErrorTimeout_ =
      createSpin(units, {157, 303, 40, 12}, "Accelerate error timeout, S", {65, 306, 88, 8});
  powerOffTimeout_ =
      createSpin(units, {157, 317, 40, 12}, "Power off timeout, S", {65, 319, 67, 8});
  for (SpinEdit* spin : {towErrorTimeout_, accelerateErrorTimeout_, powerOffTimeout_}) {
    connect(spin, &SpinEdit::textChanged, this, [this, spin] { capTimeout(spin); });
  }
  towErrorTimeout_->setToolTip(rangeTip("Tow error timeout", "s", 0, 255));
  accelerateErrorTimeout_->setToolTip(rangeTip("Accelerate error timeout", "s", 0, 255));
  powerOffTimeout_->setToolTip(rangeTip("Power off timeout", "s", 1, 255));
}

void MainWindow::createFileAndProgramming(const DialogUnits& units) {
  auto* fileGroup = new QGroupBox("File", this);
  fileGroup->setGeometry(units.rect(7, 7, 221, 42));
  portList_ = new PortList(this);
  // As wide as the programming group allows, so that a port named by its
  // path shows as much of it as fits; "Do" sits beside Manual Config below.
  portList_->setGeometry(units.x(236), units.y(18), units.x(108), portList_->sizeHint().height());
  portList_->setAccessibleName("Port");
  portList_->installEventFilter(this);
  // Enter takes the port typed as leaving the list does.
  connect(portList_->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::storePortChoice);
  // Every exchange opens the stored port: the name shown is stored as it
  // changes, whatever changed it, so that no exchange opens another port.
  connect(portList_, &QComboBox::editTextChanged, this, [this] {
    if (!writingControls_) {
      storePortChoice();
    }
  });
  fileNameEdit_ = new QLineEdit(this);
  fileNameEdit_->setGeometry(units.rect(14, 17, 211, 12));
  fileNameEdit_->setAccessibleName("File name");
  goToList_ = new QComboBox(this);
  goToList_->setGeometry(units.x(221), units.y(303), units.x(56), goToList_->sizeHint().height());
  goToList_->setAccessibleName("go to:");
  auto* goToLabel = new QLabel("go to:", this);
  goToLabel->setGeometry(units.rect(200, 306, 20, 8));
  goToLabel->setBuddy(goToList_);
  auto* programmingGroup = new QGroupBox("Programming", this);
  programmingGroup->setGeometry(units.rect(231, 7, 116, 42));
}

void MainWindow::createGoToAndVoltages(const DialogUnits& units) {
  minFlyVoltage_ = createSpin(units, {362 + Wider, 305, 40, 12}, "Min. fly voltage, mV",
                              {295 + Wider, 308, 64, 8});
  alarmVoltage_ =
      createSpin(units, {362 + Wider, 318, 40, 12}, "Alarm Voltage, mV", {301 + Wider, 322, 59, 8});
  // A voltage keeps to the converter's steps of 5300 mV / 1023.
  const QLocale locale;
  for (const auto& [spin, what] :
       {std::pair{minFlyVoltage_, "Min. fly voltage"}, std::pair{alarmVoltage_, "Alarm voltage"}}) {
    spin->setToolTip(rangeTip(what, "mV", locale.toString(3000), locale.toString(5000), "about 5"));
  }
  fileButton_ = createButton("&File", units.rect(175, 32, 50, 14));
  connect(fileButton_, &QPushButton::clicked, this, &MainWindow::popUpFileMenu);
  doButton_ = createButton("&Do", units.rect(294, 31, 50, 14));
  connect(doButton_, &QPushButton::clicked, this, &MainWindow::popUpDoMenu);
  limitsButton_ = createButton("&Limits", units.rect(227, 323, 50, 14));
  connect(limitsButton_, &QPushButton::clicked, this, &MainWindow::openLimitWindow);
}

// The keys work with the menus closed: the window carries their actions too.
// Program! takes two modifiers, so that no slip of one key writes the timer.
void MainWindow::createMenus() {
  const auto item = [this](QMenu* menu, const char* text, const QKeySequence& keys,
                           const std::function<void()>& command) {
    QAction* action = menu->addAction(text, this, command);
    action->setShortcut(keys);
    addAction(action);
  };
  fileMenu_ = new QMenu(this);
  item(fileMenu_, "Open...", QKeySequence("Ctrl+O"), [this] { fileCommands_.open(); });
  item(fileMenu_, "Save", QKeySequence("Ctrl+S"), [this] { fileCommands_.save(); });
  item(fileMenu_, "Save as...", QKeySequence("Ctrl+Shift+S"), [this] { fileCommands_.saveAs(); });
  fileMenu_->addAction("Open backup...", this, [this] { fileCommands_.openBackup(); });
  fileMenu_->addAction("Print...", this, [this] { sheetCommands_.print(); });
  fileMenu_->addAction("Export sheet...", this, [this] { sheetCommands_.exportSheet(); });
  doMenu_ = new QMenu(this);
  item(doMenu_, "Read out!", QKeySequence("Ctrl+R"), [this] { transfers_.readOut(); });
  item(doMenu_, "Program!", QKeySequence("Ctrl+Shift+P"), [this] { transfers_.program(); });
  doMenu_->addAction("Compare with timer...", this, [this] { transfers_.compareWithTimer(); });
  doMenu_->addAction("Copy data set...", this, [this] { dataSetCopy_.copyShownPage(); });
  doMenu_->addAction("Check connection", this, [this] { transfers_.checkConnection(); });
}

// F1 is Help; Ctrl+Tab and Ctrl+Page Down go to the next data set, with
// Shift or Page Up to the one before, as on any set of tabs.
void MainWindow::createShortcuts() {
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &MainWindow::showAboutBox);
  const auto turnPage = [this](const QKeySequence& keys, int by) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, by] {
      const int count = tabBar_->count();
      tabBar_->setCurrentIndex((tabBar_->currentIndex() + by + count) % count);
    });
  };
  turnPage(QKeySequence("Ctrl+Tab"), 1);
  turnPage(QKeySequence("Ctrl+PgDown"), 1);
  turnPage(QKeySequence("Ctrl+Shift+Tab"), -1);
  turnPage(QKeySequence("Ctrl+PgUp"), -1);
}

void MainWindow::createPages() {
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    const QString title = QString("%1 %2").arg("Data Set").arg(n);
    tabBar_->addTab(title);
    auto* page = new DataSetPage(tabControl_);
    pages_[static_cast<std::size_t>(n - 1)] = page;
    page->setTitle(title);
    page->setRecord(image_.dataSet(n));
    page->exchangeTitle(false);
    page->move(PageX, PageY);
    auto& pagePort = pagePorts_[static_cast<std::size_t>(n - 1)];
    pagePort = std::make_unique<PortHandle>(settings_, page);
    connect(page, &DataSetPage::positionsToSend, this,
            [this, page, port = pagePort.get()](int stabilizer, int wing, int rudder) {
              live_.sendLivePositions(*page, *port, stabilizer, wing, rudder);
            });
  }
}

// Tab follows the screen: the file group, the programming group and the
// buttons beside them, the data set shown, then the columns below it from
// left to right, each from top to bottom.
void MainWindow::setScreenTabOrder() {
  tabChain_ = {fileNameEdit_, fileButton_, portList_,     manualConfigBox_,
               doButton_,     okButton_,   cancelButton_, helpButton_};
  for (const DataSetPage* page : pages_) {
    tabChain_ += page->tabChain();
  }
  tabChain_ +=
      {rdtBox_,          ledBox_,          soundBox_, powerSaveBox_, accelerateErrorTimeout_,
       powerOffTimeout_, towErrorTimeout_, goToList_, limitsButton_, minFlyVoltage_,
       alarmVoltage_};
}

// The chain is walked here rather than left to the widgets' own focus
// chain, which would also reach an up-down through its inner edit, once
// for each, and the hidden pages' controls through theirs. Hidden and
// disabled controls are passed over.
bool MainWindow::focusNextPrevChild(bool next) {
  const QWidget* focus = QApplication::focusWidget();
  const auto at = std::find_if(tabChain_.cbegin(), tabChain_.cend(), [focus](const QWidget* w) {
    return w == focus || w->isAncestorOf(focus);
  });
  if (at == tabChain_.cend()) {
    return QDialog::focusNextPrevChild(next);
  }
  const qsizetype count = tabChain_.size();
  const qsizetype from = at - tabChain_.cbegin();
  for (qsizetype step = 1; step < count; ++step) {
    QWidget* widget = tabChain_.at((from + (next ? step : count - step)) % count);
    if (widget->isVisible() && widget->isEnabled()) {
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace vantrel
