// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/earlier_version_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/file_history.h"
#include "config/image_difference.h"
#include "config/image_file.h"
#include "config/version_store.h"
#include "ui/commands/file_path.h"
#include "ui/dialogs/field_words.h"
#include "ui/services/translated_text.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/table_room.h"
#include "ui/widgets/title_room.h"

namespace vantrel {

namespace {

enum VersionColumn { Saved, Size, VersionColumns };
enum DifferenceColumn { Part, Field, InTheVersion, InTheWindow, DifferenceColumns };

QTableWidgetItem* readOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// Fits its columns to their text, with nothing cut and nothing wrapped.
QTableWidget* createTable(int columns, const QStringList& heads, const QString& name,
                          QWidget* parent) {
  auto* table = new QTableWidget(0, columns, parent);
  table->setAccessibleName(name);
  table->setHorizontalHeaderLabels(heads);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  table->setAlternatingRowColors(true);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

EarlierVersionWindow::EarlierVersionWindow(const QString& folder, const TimerImage& shown,
                                           QWidget* parent)
    : QDialog(parent), shown_(shown) {
  setWindowTitle(tr("Open earlier version"));
  setModal(true);
  setFont(DialogUnits::dialogFont());
  //: Column heads: when a version was saved, and its size in bytes.
  versions_ = createTable(VersionColumns, {tr("Saved"), tr("Size")}, tr("Earlier versions"), this);
  summary_ = new QLabel(this);
  summary_->setAccessibleName(tr("Difference from the window"));
  differences_ = createTable(
      DifferenceColumns, {tr("Data set"), tr("Field"), tr("In this version"), tr("In the window")},
      tr("Fields that differ"), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(versions_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(versions_, 1);
  layout->addWidget(summary_);
  layout->addWidget(differences_, 2);
  layout->addWidget(buttons);
  fillVersions(folder);
  buttons->button(QDialogButtonBox::Open)->setEnabled(!paths_.empty());
  connect(versions_, &QTableWidget::currentCellChanged, this,
          &EarlierVersionWindow::showDifferences);
  versions_->setCurrentCell(0, Saved);
  showDifferences();
  fitScreen();
}

// The time a version was saved is its file's: the names of the kept files
// tell the time in UTC, which is no time the user reads off a clock.
void EarlierVersionWindow::fillVersions(const QString& folder) {
  for (const std::filesystem::path& kept :
       VersionStore(toFilePath(folder), FileHistory::Kept).list()) {
    const QString path = QString::fromStdU16String(kept.u16string());
    const QFileInfo file(path);
    const int row = versions_->rowCount();
    versions_->insertRow(row);
    auto* saved = readOnlyItem(file.lastModified().toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
    saved->setToolTip(QDir::toNativeSeparators(path));
    versions_->setItem(row, Saved, saved);
    versions_->setItem(row, Size, readOnlyItem(sizeText(static_cast<int>(file.size()))));
    paths_.push_back(path);
  }
}

// English has a text of its own for one; the plural forms of the other
// languages come with the count, which is shown as the desktop writes
// numbers.
QString EarlierVersionWindow::sizeText(int bytes) {
  const QString count = FieldWords::value(std::to_string(bytes));
  return (bytes == 1 ? tr("%1 byte") : tr("%1 bytes", nullptr, bytes)).arg(count);
}

QString EarlierVersionWindow::differenceText(int fields) {
  if (fields == 0) {
    return tr("This version holds what the window shows.");
  }
  const QString count = FieldWords::value(std::to_string(fields));
  return (fields == 1 ? tr("%1 field differs from the window:")
                      : tr("%1 fields differ from the window:", nullptr, fields))
      .arg(count);
}

QString EarlierVersionWindow::chosen() const {
  const int row = versions_->currentRow();
  return row < 0 ? QString() : paths_[static_cast<std::size_t>(row)];
}

// A version is read as Open earlier version... reads it: a short one over
// the limit defaults.
void EarlierVersionWindow::showDifferences() {
  differences_->setRowCount(0);
  const QString path = chosen();
  if (path.isEmpty()) {
    summary_->setText(tr("There are no earlier versions."));
    return;
  }
  TimerImage version = TimerImage::withLimitDefaults();
  const FileOutcome read = ReadImageFile(version, toFilePath(path));
  if (!read.done()) {
    summary_->setText(tr("This version cannot be read: %1").arg(translatedText(read.reason)));
    return;
  }
  const ImageDifference difference(version, shown_);
  const auto count = static_cast<int>(difference.fields().size());
  summary_->setText(differenceText(count));
  for (const FieldDifference& field : difference.fields()) {
    const FieldWords words(*field.field);
    const int row = differences_->rowCount();
    differences_->insertRow(row);
    differences_->setItem(row, Part, readOnlyItem(words.part()));
    differences_->setItem(row, Field, readOnlyItem(words.field()));
    differences_->setItem(row, InTheVersion, readOnlyItem(FieldWords::value(field, 0)));
    differences_->setItem(row, InTheWindow, readOnlyItem(FieldWords::value(field, 1)));
  }
  differences_->setVisible(count > 0);
  widen();
}

// A version may name longer fields than the one the window opened on.
void EarlierVersionWindow::widen() {
  if (!isVisible()) {
    return;
  }
  const int room = screen()->availableGeometry().width() * 9 / 10;
  const int needed = tableRoom(*differences_, *this);
  if (needed > width()) {
    resize(std::min(needed, room), height());
  }
}

// Every column in full where the screen has room, and no taller than the
// screen: the tables scroll.
void EarlierVersionWindow::fitScreen() {
  const DialogUnits units(font());
  const QRect screenRoom = screen()->availableGeometry();
  const QSize room = screenRoom.size() - screenRoom.size() / 10;
  const int width = std::max({tableRoom(*versions_, *this), tableRoom(*differences_, *this),
                              titleRoom(windowTitle()), units.x(300)});
  resize(std::min(width, room.width()),
         std::min(std::max(sizeHint().height(), units.y(250)), room.height()));
}

}  // namespace vantrel
