// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "ui/services/file_dialog_service.h"

// Stands in for the file choosers while it lives: records which chooser
// would have been shown, the folder it would have opened in and the name it
// would have offered, and answers with the next of `answers`; an empty
// answer, or none left, is the user cancelling.
class FileDialogRecorder {
 public:
  FileDialogRecorder() {
    vantrel::FileDialogService::setHandler([this](QWidget*, vantrel::FileDialogKind kind) {
      asked.push_back(kind);
      folders.push_back(vantrel::FileDialogService::lastFolder());
      names.push_back(vantrel::FileDialogService::lastName());
      if (answers.empty()) {
        return QString();
      }
      const QString answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~FileDialogRecorder() { vantrel::FileDialogService::setHandler({}); }
  FileDialogRecorder(const FileDialogRecorder&) = delete;
  FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

  std::vector<vantrel::FileDialogKind> asked;
  std::vector<QString> folders;  // empty: the chooser's own default
  std::vector<QString> names;    // empty: none
  std::deque<QString> answers;
};
