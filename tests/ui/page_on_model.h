// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "config/data_set_record.h"
#include "config/timer_image.h"
#include "ui/dialogs/range_notice.h"
#include "ui/model/configuration_model.h"
#include "ui/windows/data_set_page.h"

// A data set page on a configuration of its own, showing data set
// `DataSet`, with `bytes` as the record a test fills it from and reads back
// what it keeps.
template <int DataSet = 1>
struct PageOnModel {
  using Bytes = std::array<std::uint8_t, vantrel::DataSetRecord::Size>;

  // The record's bytes come into the configuration, as a file brings them.
  void load() {
    vantrel::TimerImage image;
    std::ranges::copy(bytes, image.dataSet(DataSet).bytes().begin());
    model.load(image, {});
  }
  // Every edit still being typed in ends; the record gets what the page
  // then shows, values it had to bring into range included.
  void store() {
    model.finishPendingEdits();
    vantrel::TimerImage image = vantrel::RangeNotice::bringIntoRange(model.image()).image;
    std::ranges::copy(image.dataSet(DataSet).bytes(), bytes.begin());
  }

  Bytes bytes{};
  vantrel::DataSetRecord record{bytes};
  vantrel::ConfigurationModel model;
  vantrel::DataSetPage page{model, DataSet, nullptr};
};
