// What Cindara's trigger end-to-end tests share: the four-generator channel of the two-camera applets,
// started as Cindara, over the applets' shared end-to-end support.
#pragma once

#include "four_generator_channel.h"
#include "tarv/kit/tables.h"

namespace cindara_trigger_test {

using namespace four_generator_channel;

inline trigger_end_to_end::AppletTrigger cindaraTrigger(tarv::kit::Table<std::int32_t> accessNodes) {
    return channel(accessNodes);
}

}  // namespace cindara_trigger_test
