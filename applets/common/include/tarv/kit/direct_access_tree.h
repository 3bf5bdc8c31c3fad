// The two optional root categories that end each port's parameter tree.
//
// "Direct Register Access" (while direct register access is on): one node per register of the hardware
// applet, "DRA_<name>" shown as "<name> (<width>)", id 1000000 + the register id, limits 0 to 2^width - 1
// (a uint64 node above 32 bits, else an int32 node holding the low 32 bits), step 1, access 7 when
// writable else 1, no unit. Registers the runtime names as null are skipped, as the registry skips them.
//
// "Direct QM Access" (when the registry exports design parameters): for each "DQMA_" name in byte order,
// a copy of the SDK's node of that design parameter (port 0's SDK tree, whatever port is built) under
// copies of the SDK categories on its path; each SDK category is copied once per port, with its FG name.
// Parameters the SDK tree lacks, or of a kind that is not copied (arrays), get no node. The ids and the
// kinds copied are the registry's (parameter_registry.h).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "tarv/abi/zolbin.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/parameter_info_tree.h"
#include "tarv/kit/parameter_registry.h"

namespace tarv::kit {

// Texts the copied categories point to (their FG names); they live as long as the tree is read.
using CategoryNameStore = std::deque<std::string>;

void buildDirectRegisterAccess(tarv::framework::ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                               HardwareApplet* hardwareApplet, std::int32_t port);

void buildDirectQmAccess(tarv::framework::ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const std::map<std::string, std::int32_t, std::less<>>& directAccessIds,
                         const ParameterNode* sdkRoot, CategoryNameStore& names, std::int32_t port);

// Maximum of a register of the given width: the low `width` bits set (none for 0 or less, all 64 from
// 64 on).
std::uint64_t registerMaximum(std::int32_t widthBits);

}  // namespace tarv::kit
