// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_versions.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "config/file_history.h"
#include "config/image_file.h"
#include "config/read_whole_file.h"
#include "ui/commands/file_failure.h"
#include "ui/commands/file_path.h"
#include "ui/commands/range_bringing.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/services/translated_text.h"

namespace vantrel {

namespace {

QString shownFolder(const std::filesystem::path& folder) {
  return shownPath(QString::fromStdU16String(folder.u16string()));
}

}  // namespace

bool FileVersions::keepReplaced(const QString& path, const std::optional<QByteArray>& content) {
  if (!content) {
    std::vector<std::uint8_t> unread;
    const FileOutcome read = ReadWholeFile(toFilePath(path), unread);
    return saveAnyway(path, read.reason.empty()
                                ? tr("It cannot be read.")
                                : tr("It cannot be read: %1.").arg(translatedText(read.reason)));
  }
  const VersionStore::Location location = FileHistory::DefaultLocation();
  if (location.folder.empty()) {
    return saveAnyway(
        path,
        tr("There is no folder for earlier versions: %1.").arg(translatedText(location.problem)));
  }
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                            static_cast<std::size_t>(content->size()));
  VersionStore::Kept kept;
  const FileOutcome outcome =
      FileHistory(location.folder)
          .keep(toFilePath(path), bytes, std::chrono::system_clock::now(), kept);
  if (outcome.done()) {
    return true;
  }
  return saveAnyway(path, tr("It cannot be kept in %1: %2.")
                              .arg(shownFolder(location.folder), translatedText(outcome.reason)));
}

// No is the answer that loses nothing: the window keeps its changes, and
// Save as... can put them elsewhere.
bool FileVersions::saveAnyway(const QString& path, const QString& reason) {
  const QString name = shownFileName(path);
  MessageRequest question{
      tr("What %1 holds now cannot be kept as an earlier version.").arg(name), MessageIcon::Warning,
      MessageButtons::YesNo,
      //: %1 is why the file's content cannot be kept, one sentence; %2 the file's name.
      tr("%1\nSave over %2 all the same? Its present content is then gone.").arg(reason, name)};
  return MessageBoxService::show(owner_, question) == MessageAnswer::Yes;
}

// The version's values come in as one step on the file the window holds,
// so that the title still names that file, undo takes the step back, and
// Save writes it into the file.
void FileVersions::openEarlierVersion() {
  const QString folder = versionsFolder();
  if (folder.isEmpty()) {
    return;
  }
  const QString path = FileDialogService::getOpenVersionName(owner_, folder, model_.image());
  if (path.isEmpty()) {
    return;
  }
  TimerImage image = TimerImage::withLimitDefaults();
  const FileOutcome read = ReadImageFile(image, toFilePath(path));
  if (!read.done()) {
    MessageBoxService::show(owner_,
                            {FileFailure::text(FileFailure::Step::Open, path), MessageIcon::Error,
                             MessageButtons::Ok, translatedText(read.reason)});
    return;
  }
  if (image == model_.image()) {
    MessageBoxService::show(owner_, {tr("%1 holds what the window shows").arg(shownFileName(path)),
                                     MessageIcon::Information});
    return;
  }
  //: A step of the edit history, shown after "Undo"/"Redo".
  model_.edit(tr("Open earlier version"), image);
  bringIntoRange(model_, owner_);
}

QString FileVersions::versionsFolder() {
  const QString held = model_.heldFile();
  if (held.isEmpty()) {
    MessageBoxService::show(
        owner_, {tr("The window holds no file"), MessageIcon::Information, MessageButtons::Ok,
                 tr("Earlier versions are kept of a file each time a save replaces it. Open or "
                    "save a file first.")});
    return {};
  }
  const VersionStore::Location location = FileHistory::DefaultLocation();
  if (location.folder.empty()) {
    MessageBoxService::show(owner_,
                            {tr("There is no folder for earlier versions"), MessageIcon::Error,
                             MessageButtons::Ok, translatedText(location.problem)});
    return {};
  }
  const FileHistory history(location.folder);
  if (history.versionsOf(toFilePath(held)).empty()) {
    MessageBoxService::show(owner_,
                            {tr("There are no earlier versions of %1 yet").arg(shownFileName(held)),
                             MessageIcon::Information, MessageButtons::Ok,
                             tr("A version is kept in %1 each time a save replaces the file.")
                                 .arg(shownFolder(history.folderOf(toFilePath(held))))});
    return {};
  }
  return shownFolder(history.folderOf(toFilePath(held)));
}

}  // namespace vantrel
