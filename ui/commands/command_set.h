// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/settings_store.h"
#include "ui/commands/box_owner.h"
#include "ui/commands/data_set_copy.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/image_transfers.h"
#include "ui/commands/live_positioning.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/sheet_commands.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"

class QWidget;

namespace vantrel {

// Everything a window composes, wired once: the configuration being edited
// and the session around it, the port of the stored setting, and the
// commands that work on them. It knows no window; the window that shows it
// names itself as the one the boxes open over.
class CommandSet {
 public:
  // The session starts with the stored port and file; the configuration
  // with the construction values as the windows show them, which are where
  // the history starts until a file is loaded.
  explicit CommandSet(SettingsStore& settings);
  CommandSet(const CommandSet&) = delete;
  CommandSet& operator=(const CommandSet&) = delete;

  void showBoxesOn(QWidget* window) { owner_.set(window); }

  // A command the user chose: what it takes is what the user sees, so every
  // edit still being typed in becomes a step first. Gives what the command
  // gives.
  template <class Command>
  auto run(Command&& command) {
    model_.finishPendingEdits();
    return command();
  }

  SettingsStore& settings() const { return settings_; }
  ConfigurationModel& model() { return model_; }
  EditSession& session() { return session_; }
  FileCommands& files() { return files_; }
  ImageTransfers& transfers() { return transfers_; }
  LivePositioning& live() { return live_; }
  DataSetCopy& dataSetCopy() { return dataSetCopy_; }
  SheetCommands& sheets() { return sheets_; }

 private:
  SettingsStore& settings_;
  BoxOwner owner_;
  ConfigurationModel model_;
  EditSession session_;
  PortHandle port_{settings_, owner_};
  FileCommands files_{model_, session_, owner_};
  ImageTransfers transfers_{{model_, session_, files_, port_, settings_, owner_}};
  LivePositioning live_{model_, session_, port_, settings_, owner_};
  DataSetCopy dataSetCopy_{model_, session_, owner_};
  SheetCommands sheets_{model_, files_, owner_};
};

}  // namespace vantrel
