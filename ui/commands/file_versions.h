// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "ui/commands/box_owner.h"

namespace vantrel {

class ConfigurationModel;
class EditSession;

// The earlier versions of the window's file: what a save replaces is kept
// first, and File › Open earlier version... brings one back as a step of
// the history, which the next save puts into the file. Boxes and choosers
// open on `owner`.
class FileVersions {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FileVersions)

 public:
  FileVersions(ConfigurationModel& model, BoxOwner& owner) : model_(model), owner_(owner) {}

  // Keeps `content`, what `path` holds before a save replaces it (none when
  // it cannot be read), as its newest version. When it cannot be kept, the
  // user decides whether to save all the same: the history may be out of
  // reach for good (a full or read-only disk), and refusing every save then
  // would put the window's changes at risk instead. False: nothing may be
  // written.
  bool keepReplaced(const QString& path, const std::optional<QByteArray>& content);

  void openEarlierVersion();

 private:
  bool saveAnyway(const QString& path, const QString& reason);
  // The folder of the held file's versions; empty, after saying why, when
  // there is none to choose from.
  QString versionsFolder();

  ConfigurationModel& model_;
  const BoxOwner& owner_;
};

}  // namespace vantrel
