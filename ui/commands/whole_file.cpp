// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/whole_file.h"

#include <span>

#include "config/write_file_atomically.h"
#include "ui/commands/file_path.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/services/translated_text.h"

namespace vantrel {

bool WholeFile::mayReplace(QWidget* parent, const QString& path) {
  const QString question =
      tr("%1 already exists.\nDo you want to replace it?").arg(shownFileName(path));
  return MessageBoxService::show(parent, {question, MessageIcon::Warning, MessageButtons::YesNo}) ==
         MessageAnswer::Yes;
}

bool WholeFile::write(const QByteArray& data, const QString& path, QString& reason) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(data.constData());
  const FileOutcome written = WriteFileAtomically(
      toFilePath(path), std::span(first, static_cast<std::size_t>(data.size())), FileTail::Drop);
  if (!written.done()) {
    // A folder or a device by that name gives no system reason of its own.
    reason = written.reason.empty() ? tr("It is not a file that can be written.")
                                    : translatedText(written.reason);
  }
  return written.done();
}

}  // namespace vantrel
