// Orlandry: the gray line-scan applet for one camera on four CoaXPress links. Its tables and components are
// the kit's gray line-scan set (tarv/kit/gray_line_scan/), as Farrowin's; Orlandry adds its identity, its
// one-camera 8-bit form, its register list and its Info answers.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/gray_line_scan/definition.h"
#include "tarv/kit/tables.h"

namespace tarv::orlandry {

constexpr char kHardwareAppletFile[] = "Orlandry.hap";

// The smallest width of the port; the tree's X offset starts at 16384 less this.
constexpr std::int32_t kMinimumWidth = 64;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 82;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

extern const std::array<kit::InfoRow, 35> infoAnswers;

// The one-camera 8-bit form of the gray line-scan set Orlandry runs on.
const kit::gray_line_scan::Form& form();

const kit::AppletDefinition& definition();

}  // namespace tarv::orlandry
