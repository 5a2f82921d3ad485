// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/commands/box_owner.h"

namespace vantrel {

class ConfigurationModel;
class ConfigurationSheet;
class FileCommands;

// "Print..." and "Export sheet...": the configuration sheet of what the
// window shows, edits not yet saved included, on paper or in a file.
class SheetCommands {
  Q_DECLARE_TR_FUNCTIONS(vantrel::SheetCommands)

 public:
  SheetCommands(ConfigurationModel& model, const FileCommands& files, BoxOwner& owner)
      : model_(model), files_(files), owner_(owner) {}

  // Qt's print preview, whose print button brings the print dialog.
  void print();
  // Asks where, beside the file the sheet is of and named after it; asks
  // before replacing a file, writes PDF or HTML by the
  // name's suffix, and says why when the sheet could not be saved. True
  // when the file was written.
  bool exportSheet();

 private:
  ConfigurationSheet sheet();
  QString origin() const;
  // "glider.pdf" for the sheet of glider.vtl; none for the timer's image.
  QString offeredName() const;

  ConfigurationModel& model_;
  const FileCommands& files_;
  const BoxOwner& owner_;
};

}  // namespace vantrel
