// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_failure.h"

#include "ui/services/outside_text.h"

namespace vantrel {

QString FileFailure::text(Step step, const QString& path) {
  const QString file = outsideText(path);
  switch (step) {
    case Step::Open:
      return tr("Cannot open the file %1").arg(file);
    case Step::Read:
      return tr("Cannot read the file %1").arg(file);
    case Step::Write:
      break;
  }
  return tr("Cannot write the file %1").arg(file);
}

}  // namespace vantrel
