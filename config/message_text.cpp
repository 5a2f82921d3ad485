// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/message_text.h"

#include <limits>
#include <utility>

namespace vantrel {

namespace {

// What a part that is shown as it stands fills in.
constexpr const char* AsItStands = "%1";

}  // namespace

std::string MessageText::Part::filled(std::string_view pattern) const {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9';
    const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (placeholder && index < values.size()) {
      text += values[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string MessageText::Part::english() const {
  return filled(source ? source : AsItStands);
}

MessageText::MessageText(const char* source, std::vector<std::string> values)
    : parts_{{source, std::move(values)}} {}

MessageText MessageText::Counted(const char* source, int count, std::vector<std::string> values) {
  MessageText text(source, std::move(values));
  text.parts_.front().count = count;
  return text;
}

MessageText MessageText::Verbatim(std::string text) {
  MessageText verbatim;
  if (!text.empty()) {
    verbatim.parts_.push_back({nullptr, {std::move(text)}});
  }
  return verbatim;
}

MessageText& MessageText::operator+=(const MessageText& more) {
  parts_.insert(parts_.end(), more.parts_.begin(), more.parts_.end());
  return *this;
}

MessageText MessageText::operator+(const MessageText& more) const {
  MessageText joined = *this;
  joined += more;
  return joined;
}

int PluralCount(std::uintmax_t n) {
  constexpr std::uintmax_t Digits = 1000000;
  return n <= static_cast<std::uintmax_t>(std::numeric_limits<int>::max())
             ? static_cast<int>(n)
             : static_cast<int>(Digits + n % Digits);
}

std::string MessageText::english() const {
  std::string text;
  for (const Part& part : parts_) {
    text += part.english();
  }
  return text;
}

}  // namespace vantrel
