// A region of interest over a recording register double: the fixtures add the register roles and
// dispatch rows of their form, then make the component, whose four region nodes per port start with
// maximum -1 (no limit updater has run).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "role_registers.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test {

class RegionOfInterestBench {
  protected:
    RegionOfInterestBench(kit::Table<kit::CacheRow> cache, int ports)
        : cache_(cache, ports), registers_(list_) {}

    void make(const kit::RegionOfInterestConfig& config, int ports) {
        for (int p = 0; p < ports; ++p) {
            for (std::int32_t id :
                 {kit::fg::FG_WIDTH, kit::fg::FG_HEIGHT, kit::fg::FG_XOFFSET, kit::fg::FG_YOFFSET}) {
                auto node = std::make_unique<ParameterNode>();
                node->value.int32Value.max = -1;
                map_[p][id] = node.get();
                nodes_.push_back(std::move(node));
            }
        }
        const kit::ComponentContext context{
            list_.table(), registers_, cache_, ports, {dispatch_.data(), dispatch_.size()}, {}};
        roi_ = std::make_unique<kit::RegionOfInterest>(context, config);
        roi_->attachTree(map_);
    }
    std::int32_t& cached(int port, std::int32_t id) {
        return cache_.int32(port, cache_.require(id, kit::CacheForm::Int32));
    }
    std::int32_t maximum(int port, std::int32_t id) { return map_[port][id]->value.int32Value.max; }

    RoleRegisterList list_;
    kit::ParameterCache cache_;
    RoleRecordingRegisters registers_;
    std::vector<kit::DispatchRow> dispatch_;
    std::vector<std::unique_ptr<ParameterNode>> nodes_;
    FgQmWrapper::ParameterMap map_;
    std::unique_ptr<kit::RegionOfInterest> roi_;
};

}  // namespace tarv::test
