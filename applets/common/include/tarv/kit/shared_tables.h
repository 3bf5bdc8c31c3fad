// What the kit derives from an applet definition's tables alone, made once per process for each definition
// (on first use, thread-safe) and only read afterwards, by every applet object made from it: the plan of
// the parameter tree. Definitions are constants with static storage (makeDescriptor keeps the library's
// one), so what is derived from one lives as long as the process.
#pragma once

#include "tarv/kit/applet_definition.h"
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

  private:
    TreePlan treePlan_;
};

}  // namespace tarv::kit
