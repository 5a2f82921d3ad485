// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "ui/widgets/dialog_units.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/data_set_page.h"

// Building the main window: its controls at their places in dialog units,
// the menus behind its buttons, and the data set pages on the tab control.
namespace vantrel {

namespace {

constexpr int PageX = 2;
constexpr int PageY = 22;

}  // namespace

void MainWindow::createControls() {
  const DialogUnits units(font());
  setFixedSize(units.x(409), units.y(351));
  createButtons(units);
  createTabControl(units);
  createFlagsAndTimeouts(units);
  createFileAndProgramming(units);
  createGoToAndVoltages(units);
  createMenus();
  for (QGroupBox* group : findChildren<QGroupBox*>()) {
    group->lower();  // a frame only: it must not cover the controls inside it
  }
}

void MainWindow::createButtons(const DialogUnits& units) {
  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(units.rect(352, 7, 50, 16));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &MainWindow::accept);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setGeometry(units.rect(352, 23, 50, 16));
  connect(cancel, &QPushButton::clicked, this, &MainWindow::reject);
  auto* help = new QPushButton("&Help", this);
  help->setGeometry(units.rect(352, 39, 50, 16));
  help->setAccessibleName("Help");
  // No help file belongs to the program; Help opens the About box, which is
  // the only way to it where the window has no system menu.
  connect(help, &QPushButton::clicked, this, &MainWindow::showAboutBox);
}

void MainWindow::createTabControl(const DialogUnits& units) {
  tabControl_ = new QWidget(this);
  tabControl_->setGeometry(units.rect(7, 57, 395, 244));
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
  box->setAccessibleName(text);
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
  manualConfigBox_ = createCheckBox(units, "Manual Config", {236, 33, 57, 10});
  onUserToggle(manualConfigBox_, &MainWindow::switchManualConfig);
  rdtBox_ = createCheckBox(units, "RDT", {7, 303, 29, 10});
  ledBox_ = createCheckBox(units, "LED", {7, 313, 28, 10});
  soundBox_ = createCheckBox(units, "Sound", {7, 324, 36, 10});
  powerSaveBox_ = createCheckBox(units, "Power save", {7, 334, 53, 10});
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
}

void MainWindow::createFileAndProgramming(const DialogUnits& units) {
  auto* fileGroup = new QGroupBox("File", this);
  fileGroup->setGeometry(units.rect(7, 7, 221, 42));
  portList_ = new PortList(this);
  portList_->setGeometry(units.x(236), units.y(18), units.x(48), portList_->sizeHint().height());
  portList_->setAccessibleName("Port");
  portList_->installEventFilter(this);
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
  minFlyVoltage_ = createSpin(units, {362, 305, 40, 12}, "Min. fly voltage, mV", {295, 308, 64, 8});
  alarmVoltage_ = createSpin(units, {362, 318, 40, 12}, "Alarm Voltage, mV", {301, 322, 59, 8});
  auto* file = new QPushButton("File", this);
  file->setGeometry(units.rect(175, 32, 50, 14));
  connect(file, &QPushButton::clicked, this, &MainWindow::popUpFileMenu);
  auto* doButton = new QPushButton("Do", this);
  doButton->setGeometry(units.rect(294, 17, 50, 14));
  connect(doButton, &QPushButton::clicked, this, &MainWindow::popUpDoMenu);
  limitsButton_ = new QPushButton("Limits", this);
  limitsButton_->setGeometry(units.rect(227, 323, 50, 14));
  connect(limitsButton_, &QPushButton::clicked, this, &MainWindow::openLimitWindow);
}

void MainWindow::createMenus() {
  fileMenu_ = new QMenu(this);
  fileMenu_->addAction("Open...", this, [this] { fileCommands_.open(); });
  fileMenu_->addAction("Save", this, [this] { fileCommands_.save(); });
  fileMenu_->addAction("Save as...", this, [this] { fileCommands_.saveAs(); });
  doMenu_ = new QMenu(this);
  doMenu_->addAction("Read out!", this, [this] { transfers_.readOut(); });
  doMenu_->addAction("Program!", this, [this] { transfers_.program(); });
  doMenu_->addAction("Compare with timer...", this, [this] { transfers_.compareWithTimer(); });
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

}  // namespace vantrel
