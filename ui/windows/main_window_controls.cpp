// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/commands/servo_play.h"
#include "ui/dialogs/settings_window.h"
#include "ui/widgets/button_fit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/window_placement.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/data_set_page_template.h"
#include "ui/windows/shared_fields.h"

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
// Where the charts begin on the window, past the form of their pages.
constexpr int ChartLeft = 7 + DataSetPageTemplate::ChartPlace.x;

}  // namespace

void MainWindow::createControls() {
  const DialogUnits units = layoutUnits();
  createScroller(units);
  createButtons(units);
  createTabControl(units);
  manualConfigBox_ = new QCheckBox(tr("&Manual Config"), content_);
  manualConfigBox_->setAccessibleName(QString(manualConfigBox_->text()).remove('&'));
  connect(manualConfigBox_, &QCheckBox::stateChanged, this, [this] {
    if (!writingControls_) {
      commands_.live().switchManualConfig(manualConfigBox_->isChecked());
    }
  });
  shared_ = new SharedFields(model_, content_, units, Wider);
  const DialogUnits top = placeManualConfig(units);
  createFileAndProgramming(top);
  createMenuButtons(top);
  createMenus();
  createShortcuts();
  for (QGroupBox* group : findChildren<QGroupBox*>()) {
    group->lower();  // a frame only: it must not cover the controls inside it
  }
}

// What the pages' labels need beyond their template widens the pages, and
// the tab control with them; what stands right of the charts moves over.
DialogUnits MainWindow::layoutUnits() const {
  DialogUnits units(font());
  units.widenAt(ChartLeft, DataSetPage::extraWidth(font()));
  return units;
}

// Manual Config as wide as its text needs: the Do button beside it moves
// over, and the programming group and the port list widen with it.
DialogUnits MainWindow::placeManualConfig(const DialogUnits& units) {
  constexpr int DoLeft = 294;
  QRect place = units.rect(236, 33, 57, 10);
  const int needs = manualConfigBox_->sizeHint().width();
  place.setWidth(std::max(place.width(), needs));
  manualConfigBox_->setGeometry(place);
  DialogUnits top = units;
  top.widenAt(DoLeft, units.overrun(236, needs, DoLeft - 1));
  return top;
}

// The controls keep their places in dialog units on a surface of their
// own, which scrolls where the screen is smaller than the window (a small
// laptop at 150 %) and is shown whole wherever it fits.
void MainWindow::createScroller(const DialogUnits& units) {
  content_ = new QWidget;
  content_->setFixedSize(units.rect(0, 0, 409 + Wider, 351).size());
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setBackgroundRole(QPalette::Window);
  scroller_->setWidget(content_);
  // A click on the window's empty parts, or on a button, leaves the focus
  // where it was.
  scroller_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { showFocus(now); });
}

// The whole window where the screen has room for it; otherwise as much as
// the screen's free area holds, the rest a scroll away, and never larger
// than the whole. Opening, it is centred at the size it then has; moved to
// another screen, it moves only where it would not lie whole on it.
void MainWindow::fitToScreen(bool centre) {
  WindowPlacement placement(*this);
  const QSize whole = content_->size();
  const QSize room = placement.room();
  const bool fits = whole.width() <= room.width() && whole.height() <= room.height();
  if (fits) {
    setFixedSize(whole);
  } else {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize most = whole + QSize(bar, bar);
    setMinimumSize(std::min(most.width(), room.width()) / 2,
                   std::min(most.height(), room.height()) / 2);
    setMaximumSize(most);
    resize(std::min(most.width(), room.width()), std::min(most.height(), room.height()));
  }
  if (centre) {
    placement.centre();
  } else if (!fits) {
    placement.keepInside();
  }
}

// Whatever brings a control the focus (Tab, its letter, a command) brings
// all of it into view: an up-down with its arrows, not only the text
// cursor of its inner edit. A control larger than the view (the step grid)
// shows the part that has the focus.
void MainWindow::showFocus(QWidget* focus) {
  if (focus == nullptr || !content_->isAncestorOf(focus)) {
    return;
  }
  QWidget* control = focus;
  while (!tabChain_.contains(control) && control->parentWidget() != content_) {
    control = control->parentWidget();
  }
  const QSize room = scroller_->viewport()->size();
  if (!tabChain_.contains(control) || control->width() > room.width() ||
      control->height() > room.height()) {
    control = focus;
  }
  const QRect place(control->mapTo(content_, QPoint(0, 0)), control->size());
  constexpr int Margin = 8;
  scroller_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + Margin,
                           place.height() / 2 + Margin);
}

// Enter finishes an edit and never ends the program (see keyPressEvent): no
// button takes it, not even the one that has the focus. A click leaves the
// focus where it was, as a menu bar does, so that it is there again when
// the menu or the window the button opened closes.
QPushButton* MainWindow::createButton(const QString& text, QRect rect) {
  auto* button = new QPushButton(text, content_);
  button->setGeometry(rect);
  button->setAccessibleName(QString(text).remove('&'));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

void MainWindow::createButtons(const DialogUnits& units) {
  okButton_ = createButton(tr("&OK"), units.rect(352 + Wider, 7, 50, 16));
  connect(okButton_, &QPushButton::clicked, this, &MainWindow::accept);
  cancelButton_ = createButton(tr("&Cancel"), units.rect(352 + Wider, 23, 50, 16));
  connect(cancelButton_, &QPushButton::clicked, this, &MainWindow::reject);
  helpButton_ = createButton(tr("&Help"), units.rect(352 + Wider, 39, 50, 16));
  connect(helpButton_, &QPushButton::clicked, this, [this] { showHelp({}); });
  fitColumnToText({okButton_, cancelButton_, helpButton_}, true);
}

void MainWindow::createTabControl(const DialogUnits& units) {
  tabControl_ = new QWidget(content_);
  tabControl_->setGeometry(units.rect(7, 57, 395 + Wider, 244));
  tabControl_->setAccessibleName(tr("Data sets"));
  tabBar_ = new QTabBar(tabControl_);
  tabBar_->setFocusPolicy(Qt::NoFocus);
  tabBar_->setDrawBase(true);
  tabBar_->setExpanding(false);
  tabBar_->setGeometry(0, 0, tabControl_->width(), PageY);
  connect(tabBar_, &QTabBar::currentChanged, this, &MainWindow::showPage);
}

void MainWindow::createFileAndProgramming(const DialogUnits& units) {
  //: the frame around the file name and the File button
  auto* fileGroup = new QGroupBox(tr("File"), content_);
  fileGroup->setGeometry(units.rect(7, 7, 221, 42));
  portList_ = new PortList(content_);
  // As wide as the programming group allows, so that a port named by its
  // path shows as much of it as fits; "Do" sits beside Manual Config below.
  portList_->setGeometry(units.x(236), units.y(18), units.x(108), portList_->sizeHint().height());
  //: the serial port the timer is on
  portList_->setAccessibleName(tr("Port"));
  // Enter takes the port typed as leaving the list does.
  connect(portList_->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::storePortChoice);
  // Every exchange opens the stored port: the name shown is stored as it
  // changes, whatever changed it, so that no exchange opens another port.
  connect(portList_, &QComboBox::editTextChanged, this, [this] {
    if (!writingControls_) {
      storePortChoice();
    }
  });
  fileNameEdit_ = new QLineEdit(content_);
  fileNameEdit_->setGeometry(units.rect(14, 17, 211, 12));
  fileNameEdit_->setAccessibleName(tr("File name"));
  auto* programmingGroup = new QGroupBox(tr("Programming"), content_);
  programmingGroup->setGeometry(units.rect(231, 7, 116, 42));
}

// The buttons that open the menus and the limit window.
void MainWindow::createMenuButtons(const DialogUnits& units) {
  fileButton_ = createButton(tr("&File"), units.rect(175, 32, 50, 14));
  connect(fileButton_, &QPushButton::clicked, this, [this] { popUp(*fileMenu_, fileButton_); });
  //: the button that opens the menu of the exchanges with the timer
  doButton_ = createButton(tr("&Do"), units.rect(294, 31, 50, 14));
  connect(doButton_, &QPushButton::clicked, this, [this] { popUp(*doMenu_, doButton_); });
  limitsButton_ = createButton(tr("&Limits"), shared_->rowUnits().rect(227, 323, 50, 14));
  connect(limitsButton_, &QPushButton::clicked, this, &MainWindow::openLimitWindow);
  fitRowToText({fileButton_}, true);
  fitRowToText({doButton_}, false);
  fitRowToText({limitsButton_}, false);
}

// The keys work with the menus closed: the window carries their actions too.
// Program! takes two modifiers, so that no slip of one key writes the timer.
void MainWindow::createMenus() {
  const auto item = [this](QMenu* menu, const QString& text, const QKeySequence& keys,
                           const std::function<void(CommandSet&)>& command) {
    QAction* action = menu->addAction(
        text, this, [this, command] { commands_.run([&] { command(commands_); }); });
    action->setShortcut(keys);
    addAction(action);
  };
  fileMenu_ = new QMenu(this);
  item(fileMenu_, tr("Open..."), QKeySequence("Ctrl+O"), [](CommandSet& c) { c.files().open(); });
  //: the File menu's item that saves the configuration into its file
  item(fileMenu_, tr("Save"), QKeySequence("Ctrl+S"), [](CommandSet& c) { c.files().save(); });
  item(fileMenu_, tr("Save as..."), QKeySequence("Ctrl+Shift+S"),
       [](CommandSet& c) { c.files().saveAs(); });
  item(fileMenu_, tr("Open backup..."), {}, [](CommandSet& c) { c.files().openBackup(); });
  item(fileMenu_, tr("Print..."), {}, [](CommandSet& c) { c.sheets().print(); });
  item(fileMenu_, tr("Export sheet..."), {}, [](CommandSet& c) { c.sheets().exportSheet(); });
  item(fileMenu_, tr("Open earlier version..."), {},
       [](CommandSet& c) { c.files().versions().openEarlierVersion(); });
  // Typing still open is a step before the window can give way to one in
  // another language.
  fileMenu_->addAction(tr("Settings..."), this, [this] {
    if (commands_.run([this] { return SettingsWindow::edit(commands_.settings(), this); })) {
      done(LanguageChosen);
    }
  });
  doMenu_ = new QMenu(this);
  //: reads the whole configuration from the timer
  item(doMenu_, tr("Read out!"), QKeySequence("Ctrl+R"),
       [](CommandSet& c) { c.transfers().readOut(); });
  //: writes the whole configuration into the timer
  item(doMenu_, tr("Program!"), QKeySequence("Ctrl+Shift+P"),
       [](CommandSet& c) { c.transfers().program(); });
  item(doMenu_, tr("Compare with timer..."), {},
       [](CommandSet& c) { c.transfers().compareWithTimer(); });
  item(doMenu_, tr("Copy data set..."), {},
       [](CommandSet& c) { c.dataSetCopy().copyShownDataSet(); });
  item(doMenu_, tr("Check connection"), {}, [](CommandSet& c) { c.transfers().checkConnection(); });
  item(doMenu_, tr("Review and program..."), {},
       [](CommandSet& c) { c.transfers().reviewAndProgram(); });
  createHistoryItems();
}

// Undo and redo name the step they take back or make again, and are greyed
// when there is none. An edit still being typed in is a step first.
void MainWindow::createHistoryItems() {
  QUndoStack& history = model_.history();
  const auto item = [this](const QList<QKeySequence>& keys, const std::function<void()>& command) {
    QAction* action = doMenu_->addAction({}, this, [this, command] { commands_.run(command); });
    action->setShortcuts(keys);
    addAction(action);
    return action;
  };
  undoAction_ = item({QKeySequence("Ctrl+Z")}, [&history] { history.undo(); });
  redoAction_ =
      item({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}, [&history] { history.redo(); });
  connect(&history, &QUndoStack::indexChanged, this, &MainWindow::showHistoryItems);
  connect(&history, &QUndoStack::cleanChanged, this, &MainWindow::showHistoryItems);
  showHistoryItems();
  // Typing still open in a field would otherwise be what Undo takes back,
  // under the name of the step before it: the menu shows it as the step.
  connect(doMenu_, &QMenu::aboutToShow, &model_, &ConfigurationModel::finishPendingEdits);
}

// Typing still open is what Undo takes back first, so Undo is there for it
// even before the history holds a step.
void MainWindow::showHistoryItems() {
  const QUndoStack& history = model_.history();
  const auto show = [](QAction* action, const QString& alone, const QString& named, bool can,
                       const QString& step) {
    action->setEnabled(can);
    action->setText(can && !step.isEmpty() ? named.arg(step) : alone);
  };
  //: %1 is the step Undo takes back, such as "Wing, Tow position"
  show(undoAction_, tr("Undo"), tr("Undo %1"), history.canUndo() || typingOpen(),
       history.undoText());
  //: %1 is the step Redo makes again
  show(redoAction_, tr("Redo"), tr("Redo %1"), history.canRedo(), history.redoText());
}

// F1 is Help, at the part of the guide about the field in use; Ctrl+Tab and Ctrl+Page Down go to
// the next data set, with Shift or Page Up to the one before, as on any set of tabs.
void MainWindow::createShortcuts() {
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          [this] { showHelp(helpSectionOf(QApplication::focusWidget())); });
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
    const QString title = FieldNames::dataSet(n);
    tabBar_->addTab(title);
    auto* page = new DataSetPage(model_, n, tabControl_);
    pages_[static_cast<std::size_t>(n - 1)] = page;
    page->move(PageX, PageY);
    // A play on the servos gives way to every other send.
    connect(page, &DataSetPage::positionsToSend, this,
            [this, page](int stabilizer, int wing, int rudder) {
              stopServoPlays();
              commands_.live().sendLivePositions(page, stabilizer, wing, rudder);
            });
    auto* play = new ServoPlay(*page->chart(), session_, model_, this);
    servoPlays_[static_cast<std::size_t>(n - 1)] = play;
    connect(play, &ServoPlay::positionsDue, this,
            [this, page](int stabilizer, int wing, int rudder,
                         std::chrono::steady_clock::time_point at) {
              commands_.live().sendLivePositions(page, stabilizer, wing, rudder, at);
            });
  }
}

void MainWindow::stopServoPlays() {
  for (ServoPlay* play : servoPlays_) {
    play->stop();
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
  tabChain_ += shared_->leftColumns();
  tabChain_ << limitsButton_;
  tabChain_ += shared_->voltages();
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
