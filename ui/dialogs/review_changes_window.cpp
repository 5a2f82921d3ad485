// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/review_changes_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "config/image_difference.h"
#include "config/image_field.h"
#include "config/image_mix.h"
#include "ui/dialogs/field_words.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/table_room.h"
#include "ui/widgets/title_room.h"

namespace vantrel {

namespace {

enum Column { Tick, Part, Field, InTheTimer, InTheWindow, ColumnCount };

QTableWidgetItem* readOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QString countText(int count, const char* one, const char* many) {
  return QString(count == 1 ? one : many).arg(FieldWords::value(std::to_string(count)));
}

QPushButton* createButton(const QString& text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(name);
  return button;
}

}  // namespace

ReviewChangesWindow::ReviewChangesWindow(const TimerImage& held, const TimerImage& wanted,
                                         QWidget* parent)
    : QDialog(parent), held_(held), wanted_(wanted) {
  setWindowTitle(Title);
  setModal(true);
  setFont(DialogUnits::dialogFont());
  const ImageDifference difference(held, wanted);
  const auto differing = static_cast<int>(difference.fields().size());
  const auto same = static_cast<int>(ImageField::All().size()) - differing;
  counts_ = countText(differing, "%1 field differs", "%1 fields differ") + ", " +
            countText(same, "%1 is the same", "%1 are the same");
  summary_ = new QLabel(this);
  summary_->setAccessibleName("Summary");
  table_ = new QTableWidget(differing, ColumnCount, this);
  table_->setAccessibleName("Fields to program");
  fillTable(difference);
  unheld_ = new QLabel(this);
  unheld_->setAccessibleName("Cannot be programmed");
  unheld_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(table_, 1);
  layout->addWidget(unheld_);
  layout->addWidget(createButtons());
  connect(table_, &QTableWidget::itemChanged, this, &ReviewChangesWindow::showChoice);
  table_->installEventFilter(this);
  showChoice();
  fitScreen();
}

void ReviewChangesWindow::fillTable(const ImageDifference& difference) {
  table_->setHorizontalHeaderLabels(
      {"Write", "Data set", "Field", "In the timer", "In the window"});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  table_->setAlternatingRowColors(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  int row = 0;
  for (const FieldDifference& field : difference.fields()) {
    const QString label = FieldNames::label(*field.field);
    const FieldWords words(*field.field);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tick->setCheckState(Qt::Checked);
    // A screen reader names the tick by its field, not by an empty cell.
    tick->setData(Qt::AccessibleTextRole, label);
    table_->setItem(row, Tick, tick);
    table_->setItem(row, Part, readOnlyItem(words.part()));
    table_->setItem(row, Field, readOnlyItem(words.field()));
    table_->setItem(row, InTheTimer, readOnlyItem(FieldWords::value(field, 0)));
    table_->setItem(row, InTheWindow, readOnlyItem(FieldWords::value(field, 1)));
    names_.push_back(field.name);
    ++row;
  }
  table_->setCurrentCell(0, Tick);
}

QWidget* ReviewChangesWindow::createButtons() {
  auto* buttons = new QWidget(this);
  auto* all = createButton("Tick &all", "Tick all", buttons);
  auto* none = createButton("Tick &none", "Tick none", buttons);
  program_ = createButton("&Program", "Program", buttons);
  auto* cancel = createButton("Cancel", "Cancel", buttons);
  program_->setDefault(true);
  connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(program_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins({});
  row->addWidget(all);
  row->addWidget(none);
  row->addStretch(1);
  row->addWidget(program_);
  row->addWidget(cancel);
  return buttons;
}

TimerImage ReviewChangesWindow::chosen() const {
  return ImageMix(held_, wanted_, ticked()).image();
}

// Space ticks or unticks the row of whichever cell is current, not only the
// tick's own cell.
bool ReviewChangesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && table_->currentRow() >= 0) {
    QTableWidgetItem* tick = table_->item(table_->currentRow(), Tick);
    tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::set<std::string> ReviewChangesWindow::ticked() const {
  std::set<std::string> names;
  for (int row = 0; row < table_->rowCount(); ++row) {
    if (table_->item(row, Tick)->checkState() == Qt::Checked) {
      names.insert(names_[static_cast<std::size_t>(row)]);
    }
  }
  return names;
}

void ReviewChangesWindow::tickAll(bool ticked) {
  for (int row = 0; row < table_->rowCount(); ++row) {
    table_->item(row, Tick)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

// A servo's limits are kept as the lower one and the span above it, so an
// upper limit ticked without its lower one (or the other way round) may
// have nowhere to go: nothing is programmed until the ticks agree. The
// summary counts what Program would write.
void ReviewChangesWindow::showChoice() {
  const std::set<std::string> names = ticked();
  const ImageMix mix(held_, wanted_, names);
  QStringList unheld;
  for (const ImageField* field : mix.unheld()) {
    unheld << FieldNames::label(*field);
  }
  unheld_->setText(unheld.isEmpty() ? QString()
                                    : QString("%1 would lie below the lower limit: tick both "
                                              "limits of the servo, or neither.")
                                          .arg(unheld.join(", ")));
  unheld_->setVisible(!unheld.isEmpty());
  program_->setEnabled(!names.empty() && unheld.isEmpty());
  const auto count = static_cast<int>(names.size());
  summary_->setText(
      counts_ + "; " +
      (count == 0 ? QString("none ticked to be programmed")
                  : countText(count, "%1 ticked to be programmed", "%1 ticked to be programmed")));
}

// Every column in full where the screen has room, and no taller than the
// screen: the table scrolls.
void ReviewChangesWindow::fitScreen() {
  const int width = tableRoom(*table_, *this);
  const DialogUnits units(font());
  // The frame is not known before the window shows: a tenth of the screen
  // leaves room for it.
  const QRect screenRoom = screen()->availableGeometry();
  const QSize room = screenRoom.size() - screenRoom.size() / 10;
  resize(std::min(std::max({width, titleRoom(Title), units.x(300)}), room.width()),
         std::min(std::max(sizeHint().height(), units.y(250)), room.height()));
}

}  // namespace vantrel
