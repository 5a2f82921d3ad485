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
#include "ui/dialogs/image_comparison_window.h"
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

// `many` holds the plural forms of the user's language.
QString countText(int count, const QString& one, const QString& many) {
  return (count == 1 ? one : many).arg(FieldWords::value(std::to_string(count)));
}

// Named as it reads, without its accelerator's mark.
QPushButton* createButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(QString(text).remove('&'));
  return button;
}

}  // namespace

ReviewChangesWindow::ReviewChangesWindow(const TimerImage& held, const TimerImage& wanted,
                                         QWidget* parent)
    : QDialog(parent), held_(held), wanted_(wanted) {
  //: Title of the window that lists the fields to program, each with a tick.
  setWindowTitle(tr("Review changes"));
  setModal(true);
  setFont(DialogUnits::dialogFont());
  const ImageDifference difference(held, wanted);
  const auto differing = static_cast<int>(difference.fields().size());
  const auto same = static_cast<int>(ImageField::All().size()) - differing;
  //: How many fields the timer holds otherwise, then how many it holds alike.
  counts_ = tr("%1, %2").arg(
      countText(differing, tr("%1 field differs"), tr("%1 fields differ", nullptr, differing)),
      countText(same, tr("%1 is the same"), tr("%1 are the same", nullptr, same)));
  summary_ = new QLabel(this);
  summary_->setAccessibleName(tr("Summary"));
  table_ = new QTableWidget(differing, ColumnCount, this);
  table_->setAccessibleName(tr("Fields to program"));
  fillTable(difference);
  unheld_ = new QLabel(this);
  unheld_->setAccessibleName(tr("Cannot be programmed"));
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
  //: Heading of the column of ticks: whether the row's field is written to the timer.
  table_->setHorizontalHeaderLabels(QStringList{tr("Write")} +
                                    ImageComparisonWindow::columnNames());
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
  auto* all = createButton(tr("Tick &all"), buttons);
  auto* none = createButton(tr("Tick &none"), buttons);
  program_ = createButton(tr("&Program"), buttons);
  auto* cancel = createButton(tr("Cancel"), buttons);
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
                                    : tr("%1 would lie below the lower limit: tick both "
                                         "limits of the servo, or neither.")
                                          .arg(unheld.join(", ")));
  unheld_->setVisible(!unheld.isEmpty());
  program_->setEnabled(!names.empty() && unheld.isEmpty());
  const auto count = static_cast<int>(names.size());
  const QString ticked = tr("%1 ticked to be programmed", nullptr, count);
  //: How many fields differ and are alike, then how many of them are ticked.
  summary_->setText(tr("%1; %2").arg(
      counts_, count == 0 ? tr("none ticked to be programmed") : countText(count, ticked, ticked)));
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
  resize(std::min(std::max({width, titleRoom(windowTitle()), units.x(300)}), room.width()),
         std::min(std::max(sizeHint().height(), units.y(250)), room.height()));
}

}  // namespace vantrel
