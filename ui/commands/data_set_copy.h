// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "ui/commands/box_owner.h"

namespace vantrel {

class ConfigurationModel;
class EditSession;

// "Copy data set...": the whole record of the data set on show onto
// another, for keeping variants of one trim, as one step that undo takes
// back. Only the configuration changes: nothing goes to the timer, Manual
// Config or not, until it is programmed.
class DataSetCopy {
  Q_DECLARE_TR_FUNCTIONS(vantrel::DataSetCopy)

 public:
  DataSetCopy(ConfigurationModel& model, EditSession& session, BoxOwner& owner)
      : model_(model), session_(session), owner_(owner) {}

  // Asks for the data set to copy onto, then asks before it replaces one
  // that holds other values.
  void copyShownDataSet();
  // The same once the data set to copy onto is chosen; true when it holds
  // the source's values afterwards, and is on show.
  bool copy(int source, int target);

 private:
  bool confirmReplace(int source, int target);

  ConfigurationModel& model_;
  EditSession& session_;
  const BoxOwner& owner_;
};

}  // namespace vantrel
