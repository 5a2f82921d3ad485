// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "config/image_field.h"
#include "config/stored_settings.h"
#include "ui/services/outside_text.h"
#include "ui/widgets/alt_letter_guard.h"
#include "ui/widgets/app_icon.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/port_list.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/widgets/window_placement.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/shared_fields.h"

namespace vantrel {

MainWindow::MainWindow(CommandSet& commands, QWidget* parent)
    : MainWindow(commands, parent, nullptr) {}

MainWindow::MainWindow(CommandSet& commands, const Standing& before)
    : MainWindow(commands, nullptr, &before) {}

MainWindow::MainWindow(CommandSet& commands, QWidget* parent, const Standing* before)
    : QDialog(parent), commands_(commands), model_(commands.model()), session_(commands.session()) {
  commands_.showBoxesOn(this);
  showTitle();
  setWindowIcon(AppIcon::make());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogUnits::dialogFont());
  AltLetterGuard::installFor(this);
  createControls();
  setUpWindow(before == nullptr);
  if (before != nullptr) {
    move(before->place);
    sizeBefore_ = before->size;
  }
}

MainWindow::~MainWindow() {
  stopServoPlays();
  qApp->removeEventFilter(this);
  // The focus moves as the controls go, and must bring nothing into view.
  disconnect(qApp, nullptr, this, nullptr);
  // The controls go after the configuration: an edit a control finishes as
  // it loses the focus on the way must reach nothing.
  for (QObject* child : findChildren<QObject*>()) {
    child->blockSignals(true);
  }
  commands_.showBoxesOn(nullptr);
}

// What the last file holds, or the construction values the commands start
// with, is where undo stops. A window built again shows the data set and
// the history as the one before it left them.
void MainWindow::setUpWindow(bool atStart) {
#ifdef Q_OS_WIN
  addAboutToSystemMenu();
#endif
  connect(&model_, &ConfigurationModel::changed, this, &MainWindow::followHistory);
  // Adding the first tab shows it and names it in the session as the data
  // set on show; the session's own comes back afterwards.
  const int shown = session_.shownDataSet();
  createPages();
  setScreenTabOrder();
  tabBar_->setCurrentIndex(shown - 1);
  showPage(shown - 1);
  bindSession();
  showPort();
  if (atStart) {
    // The construction values of a first start are no one's file to tell of.
    commands_.files().loadAtStart();
  }
  qApp->installEventFilter(this);
}

// The file name field, the port list, Manual Config and the data set on show
// follow the session, whoever changes it; the user's changes go into it.
void MainWindow::bindSession() {
  fileNameEdit_->setText(session_.fileName());
  connect(fileNameEdit_, &QLineEdit::textChanged, &session_, &EditSession::setFileName);
  connect(&session_, &EditSession::fileNameChanged, this, [this](const QString& name) {
    if (fileNameEdit_->text() != name) {
      fileNameEdit_->setText(name);
    }
  });
  const auto showManualConfig = [this](int state) {
    const QScopedValueRollback writing(writingControls_, true);
    manualConfigBox_->setCheckState(state != 0 ? Qt::Checked : Qt::Unchecked);
  };
  showManualConfig(session_.manualConfig());
  connect(&session_, &EditSession::manualConfigChanged, this, showManualConfig);
  connect(&session_, &EditSession::shownDataSetChanged, this,
          [this](int n) { tabBar_->setCurrentIndex(n - 1); });
  connect(&model_, &ConfigurationModel::heldFileChanged, this, &MainWindow::showTitle);
  connect(&model_, &ConfigurationModel::modifiedChanged, this, &MainWindow::showModified);
  for (SpinEdit* spin : findChildren<SpinEdit*>()) {
    connect(spin, &SpinEdit::changedAway, this, [this, spin] { finishTypingAway(spin); });
    connect(spin, &SpinEdit::textChanged, this, &MainWindow::showModified);
    connect(spin, &SpinEdit::positionChosen, this, &MainWindow::showModified);
  }
  for (StepGrid* grid : findChildren<StepGrid*>()) {
    connect(grid, &StepGrid::editChange, this, &MainWindow::showHistoryItems);
    connect(grid, &StepGrid::editReverted, this, &MainWindow::showHistoryItems);
  }
  showModified();
}

// A text that reaches a field while the focus is elsewhere (an assistive
// tool sets it, and may move the focus on without entering the field) has
// no leaving to wait for: it is a step as soon as the tool's change is
// over, so that the steps keep the order the edits came in.
void MainWindow::finishTypingAway(SpinEdit* spin) {
  QMetaObject::invokeMethod(
      spin,
      [spin] {
        if (!spin->edit()->hasFocus()) {
          spin->finishEdit();
        }
      },
      Qt::QueuedConnection);
}

// The first field of the data set on show has the focus at first, never a
// button that Enter would press. The window fits the screen it opens on,
// and is centred there at that size unless a caller placed it (the dialog
// centres itself at the size it has before); it follows the screen it is
// moved to. In place of another window it keeps that one's size where the
// user could choose it, as far as the new one's texts let it.
void MainWindow::showEvent(QShowEvent* event) {
  const bool placed = testAttribute(Qt::WA_Moved);
  QDialog::showEvent(event);
  if (shownOnce_) {
    return;
  }
  shownOnce_ = true;
  fitToScreen(!placed);
  if (sizeBefore_.isValid()) {
    resize(sizeBefore_.expandedTo(minimumSize()).boundedTo(maximumSize()));
    WindowPlacement(*this).keepInside();
  }
  connect(windowHandle(), &QWindow::screenChanged, this, [this] { fitToScreen(false); });
  page(session_.shownDataSet())->tabChain().constFirst()->setFocus(Qt::OtherFocusReason);
}

// An edit still being typed in is a change too: the mark comes with the
// first key, not only once the edit is left.
void MainWindow::showModified() {
  const QList<SpinEdit*> spins = findChildren<SpinEdit*>();
  setWindowModified(model_.modified() ||
                    std::any_of(spins.cbegin(), spins.cend(),
                                [](const SpinEdit* spin) { return spin->typing(); }));
  showHistoryItems();
}

bool MainWindow::typingOpen() const {
  const QList<SpinEdit*> spins = findChildren<SpinEdit*>();
  const QList<StepGrid*> grids = findChildren<StepGrid*>();
  return std::any_of(spins.cbegin(), spins.cend(),
                     [](const SpinEdit* spin) { return spin->typing(); }) ||
         std::any_of(grids.cbegin(), grids.cend(),
                     [](const StepGrid* grid) { return grid->editorChanged(); });
}

void MainWindow::showPort() {
  const QScopedValueRollback writing(writingControls_, true);
  const QString& name = session_.portName();
  const int match = portList_->findPort(name, Qt::MatchStartsWith);
  if (match >= 0 && !name.isEmpty()) {
    portList_->setCurrentIndex(match);
  } else {
    portList_->setEditText(name);
  }
}

// A step undone or redone in a data set that is not on show brings it into
// view, so that the user sees what changed (and the servos follow it).
void MainWindow::followHistory(const ConfigurationChange& change) {
  if (change.origin() != ChangeOrigin::History) {
    return;
  }
  const std::vector<const ImageField*>& fields = change.fields();
  const int dataSet = fields.front()->dataSet();
  if (dataSet != 0 && std::all_of(fields.begin(), fields.end(), [dataSet](const ImageField* field) {
        return field->dataSet() == dataSet;
      })) {
    session_.showDataSet(dataSet);
  }
}

void MainWindow::showPage(int index) {
  for (DataSetPage* page : pages_) {
    if (page) {
      page->setVisible(page->dataSet() == index + 1);
    }
  }
  session_.showDataSet(index + 1);
}

void MainWindow::storePortChoice() {
  session_.setPortName(portList_->currentText());
  StoredSettings(commands_.settings()).setPort(session_.portName().toStdString());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == portList_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    storePortChoice();
  }
  if (event->type() == QEvent::ShortcutOverride && routeHistoryKey(watched, event)) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Undo and redo keys in a field with typing of its own to take back go to
// the field, as in any edit; anywhere else in this window they take back
// the configuration's last step.
bool MainWindow::routeHistoryKey(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || edit->window() != this) {
    return false;
  }
  const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
  const bool undo = undoAction_->shortcuts().contains(keys);
  if (!undo && !redoAction_->shortcuts().contains(keys)) {
    return false;
  }
  // Typing set whole by an assistive tool leaves the field nothing of its own
  // to take back; the window's undo then takes that typing back as a step.
  const auto* spin = qobject_cast<const SpinEdit*>(edit->parentWidget());
  const bool fieldTakesIt = undo ? edit->isUndoAvailable() && (!spin || spin->typing())
                                 : (spin ? spin->typing() : edit->isRedoAvailable());
  if (fieldTakesIt) {
    return false;
  }
  event->ignore();
  return true;
}

// Under its button, as a menu bar's menu opens, whether a click, Alt and
// the button's letter, or the space bar opened it: never at a mouse that
// may stand anywhere, even outside the window.
void MainWindow::popUp(QMenu& menu, const QPushButton* under) {
  menu.exec(under->mapToGlobal(QPoint(0, under->height())));
}

// The limit window edits a copy of the configuration and hands it back as
// one step.
void MainWindow::openLimitWindow() {
  commands_.run([this] {
    LimitWindow limits({model_, commands_.transfers(), commands_.live()}, this);
    limits.exec();
  });
}

void MainWindow::accept() {
  if (!commands_.run([this] { return commands_.files().offerToSaveChanges(); })) {
    return;
  }
  StoredSettings stored(commands_.settings());
  stored.setFileName(session_.fileName().toStdString());
  stored.setPort(portList_->currentText().toStdString());
  commands_.live().endManualConfig();
  QDialog::accept();
}

// Cancel, Escape and the close box all end here.
void MainWindow::reject() {
  if (commands_.run([this] { return commands_.files().offerToSaveChanges(); })) {
    commands_.live().endManualConfig();
    QDialog::reject();
  }
}

void MainWindow::showTitle() {
  const QString title = "VantrelProg";
  const QString& held = model_.heldFile();
  setWindowFilePath(held);
  //: the window's title with a file open: %1 is the file's name, %2 the program's; [*] stands
  //: where the mark of unsaved changes goes
  setWindowTitle(held.isEmpty() ? title + "[*]"
                                : tr("%1[*] \u2014 %2").arg(shownFileName(held), title));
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

// Coming back to the window is when a change another program made to its
// file is noticed. The look waits until the activation is over, and is
// left out while a box or chooser of the program's own is up.
void MainWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    QTimer::singleShot(0, this, [this] {
      const QWidget* modal = QApplication::activeModalWidget();
      if (isActiveWindow() && (modal == nullptr || modal == this)) {
        commands_.files().noticeChangesElsewhere();
      }
    });
  }
}

}  // namespace vantrel
