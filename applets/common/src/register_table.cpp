#include "tarv/kit/register_table.h"

namespace tarv::kit {

std::optional<std::size_t> RegisterTable::slotOf(RegisterRole role, int port, int instance) const {
    std::optional<std::size_t> boardWide;
    for (std::size_t slot = 0; slot < list_.size(); ++slot) {
        const RegisterRow& r = list_[slot];
        if (r.role != role || r.instance != instance) continue;
        if (r.port == port) return slot;
        if (r.port == kAllPorts && !boardWide) boardWide = slot;
    }
    return boardWide;
}

}  // namespace tarv::kit
