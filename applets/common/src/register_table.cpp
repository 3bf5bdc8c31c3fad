#include "tarv/kit/register_table.h"

namespace tarv::kit {

std::optional<std::size_t> findRegisterSlot(Table<RegisterRow> list, RegisterRole role, int port,
                                            int instance) {
    std::optional<std::size_t> boardWide;
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
        const RegisterRow& r = list[slot];
        if (r.role != role || r.instance != instance) continue;
        if (r.port == port) return slot;
        if (r.port == kAllPorts && !boardWide) boardWide = slot;
    }
    return boardWide;
}

}  // namespace tarv::kit
