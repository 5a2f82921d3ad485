// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// What the name of a kept copy tells: "label_STAMP_N.vtl", where the label
// and its "_" and the count and its "_" may each be missing; the stamp is
// the time in UTC, "2026-12-14_08-13-27".
struct CopyName {
  std::string stamp;
  unsigned long number = 1;
  std::string label;

  // The name's parts, or none for a name that is not a copy's.
  static std::optional<CopyName> Parse(std::string_view fileName);
  // The name of the `number`th copy with `label` in the second of `stamp`.
  static std::string FileName(const std::string& label, const std::string& stamp, int number);
  static std::string Stamp(std::chrono::system_clock::time_point at);
};

}  // namespace vantrel
