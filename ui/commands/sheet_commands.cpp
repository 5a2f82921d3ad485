// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/sheet_commands.h"

#include <QDate>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/commands/file_commands.h"
#include "ui/commands/whole_file.h"
#include "ui/model/configuration_model.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/sheet/configuration_sheet.h"
#include "ui/sheet/sheet_file.h"

namespace vantrel {

ConfigurationSheet SheetCommands::sheet() {
  return ConfigurationSheet(model_.image(), origin(), QDate::currentDate());
}

QString SheetCommands::origin() const {
  if (model_.readFromTimerAt().isValid()) {
    return ConfigurationSheet::originOfTimer(model_.readFromTimerAt());
  }
  if (model_.heldFile().isEmpty()) {
    return ConfigurationSheet::originOfNothing();
  }
  return model_.modified() ? ConfigurationSheet::originOfEditedFile(model_.heldFile())
                           : ConfigurationSheet::originOfFile(model_.heldFile());
}

QString SheetCommands::offeredName() const {
  if (model_.readFromTimerAt().isValid() || model_.heldFile().isEmpty()) {
    return {};
  }
  return QFileInfo(model_.heldFile()).completeBaseName() + ".pdf";
}

// The sheet is taken once, when the preview opens: what is printed is what
// the preview showed.
void SheetCommands::print() {
  const ConfigurationSheet shown = sheet();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(ConfigurationSheet::localPaper()));
  printer.setDocName(QFileInfo(model_.heldFile()).completeBaseName());
  QPrintPreviewDialog preview(&printer, owner_);
  //: The title of the print preview window.
  preview.setWindowTitle(tr("Print"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&shown](QPrinter* target) { shown.print(*target); });
  preview.exec();
}

bool SheetCommands::exportSheet() {
  const QString path =
      FileDialogService::getSheetFileName(owner_, files_.chooserFolder(), offeredName());
  if (path.isEmpty()) {
    return false;
  }
  if (SheetFile::formatOf(path) != SheetFile::Format::Unknown && QFileInfo::exists(path) &&
      !WholeFile::mayReplace(owner_, path)) {
    return false;
  }
  QString reason;
  if (SheetFile::write(sheet(), path, reason)) {
    return true;
  }
  MessageBoxService::show(owner_, {tr("Cannot save the sheet %1").arg(outsideText(path)),
                                   MessageIcon::Error, MessageButtons::Ok, reason});
  return false;
}

}  // namespace vantrel
