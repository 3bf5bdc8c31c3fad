// What the kit derives from an applet definition's tables alone, made once per process for each definition
// (on first use, thread-safe) and only read afterwards, by every applet object made from it: the plan of
// the parameter tree, the registry's FG_ names, the register slots by role and the dispatch rows' ids by
// operation. Definitions are constants with static storage (makeDescriptor keeps the library's one), so
// what is derived from one lives as long as the process.
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_registry.h"
#include "tarv/kit/register_table.h"
#include "tarv/kit/tree_builder.h"

namespace tarv::kit {

class SharedTables {
  public:
    // The shared tables of a definition, made by the first call for it.
    static const SharedTables& of(const AppletDefinition& definition);

    explicit SharedTables(const AppletDefinition& definition);
    SharedTables(const SharedTables&) = delete;
    SharedTables& operator=(const SharedTables&) = delete;

    const TreePlan& treePlan() const { return treePlan_; }
    const FixedNames& fixedNames() const { return fixedNames_; }
    const RegisterSlots& registerSlots() const { return registerSlots_; }
    const OperationIds& operationIds() const { return operationIds_; }

  private:
    TreePlan treePlan_;
    FixedNames fixedNames_;
    RegisterSlots registerSlots_;
    OperationIds operationIds_;
};

}  // namespace tarv::kit
