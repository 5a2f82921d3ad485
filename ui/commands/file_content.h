// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "config/timer_image.h"

namespace vantrel {

// Every byte of a configuration file; none for a file that is not there,
// is no plain file (a device would never end), cannot be read, or is larger
// than a configuration file can be, which is not read at all.
std::optional<QByteArray> fileContent(const QString& path);

// The image's bytes as a file holds them.
QByteArray imageContent(const TimerImage& image);

}  // namespace vantrel
