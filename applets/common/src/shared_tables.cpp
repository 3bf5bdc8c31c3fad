#include "tarv/kit/shared_tables.h"

#include <map>
#include <memory>
#include <mutex>

namespace tarv::kit {

const SharedTables& SharedTables::of(const AppletDefinition& definition) {
    static std::mutex mutex;
    static std::map<const AppletDefinition*, std::unique_ptr<const SharedTables>> made;
    const std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<const SharedTables>& tables = made[&definition];
    if (tables == nullptr) tables = std::make_unique<const SharedTables>(definition);
    return *tables;
}

SharedTables::SharedTables(const AppletDefinition& d)
    : treePlan_(TreeTables{d.tree, d.parameters, d.treeCategorySeparator}),
      fixedNames_(d.parameters),
      registerSlots_(d.registers),
      operationIds_(d.dispatch) {}

}  // namespace tarv::kit
