// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/copy_name.h"

#include <algorithm>
#include <ctime>

namespace vantrel {

namespace {

constexpr std::string_view StampPattern = "0000-00-00_00-00-00";
constexpr std::string_view Extension = ".vtl";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsStamp(std::string_view text) {
  if (text.size() != StampPattern.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StampPattern[i] == '0' ? !IsDigit(text[i]) : text[i] != StampPattern[i]) {
      return false;
    }
  }
  return true;
}

// The label and the stamp, taken from the end of `body`.
std::optional<CopyName> StampAtEnd(std::string_view body) {
  if (body.size() < StampPattern.size()) {
    return std::nullopt;
  }
  const std::size_t stampStart = body.size() - StampPattern.size();
  if (!IsStamp(body.substr(stampStart))) {
    return std::nullopt;
  }
  if (stampStart == 0) {
    return CopyName{std::string(body), 1, {}};
  }
  if (stampStart == 1 || body[stampStart - 1] != '_') {
    return std::nullopt;
  }
  return CopyName{std::string(body.substr(stampStart)), 1,
                  std::string(body.substr(0, stampStart - 1))};
}

}  // namespace

std::optional<CopyName> CopyName::Parse(std::string_view name) {
  if (name.size() <= Extension.size() || !name.ends_with(Extension)) {
    return std::nullopt;
  }
  const std::string_view body = name.substr(0, name.size() - Extension.size());
  if (std::optional<CopyName> plain = StampAtEnd(body)) {
    return plain;
  }
  const std::size_t countStart = body.rfind('_');
  if (countStart == std::string_view::npos || countStart + 1 == body.size() ||
      !std::all_of(body.begin() + static_cast<std::ptrdiff_t>(countStart) + 1, body.end(),
                   IsDigit)) {
    return std::nullopt;
  }
  std::optional<CopyName> counted = StampAtEnd(body.substr(0, countStart));
  if (counted) {
    constexpr unsigned long Largest = 1'000'000;
    unsigned long number = 0;
    for (const char digit : body.substr(countStart + 1)) {
      number = std::min(number * 10 + static_cast<unsigned long>(digit - '0'), Largest);
    }
    counted->number = number;
  }
  return counted;
}

std::string CopyName::Stamp(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
#ifdef _WIN32
  const bool converted = gmtime_s(&utc, &seconds) == 0;
#else
  const bool converted = gmtime_r(&seconds, &utc) != nullptr;
#endif
  char text[32];
  if (!converted || std::strftime(text, sizeof(text), "%Y-%m-%d_%H-%M-%S", &utc) == 0) {
    return std::string(StampPattern);
  }
  return text;
}

// The first copy of a second has the bare stamp; later ones count on from _2.
std::string CopyName::FileName(const std::string& label, const std::string& stamp, int number) {
  std::string name = label.empty() ? stamp : label + '_' + stamp;
  if (number > 1) {
    name += '_';
    name += std::to_string(number);
  }
  name += Extension;
  return name;
}

}  // namespace vantrel
