// What every rows file of the kit uses: the row types and builders, the row groups and the shared
// enumerations, and short names for the forms a row names.
#pragma once

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

using V = ValueForm;
using R = DispatchRoute;
using O = Operation;
using F = CacheForm;

}  // namespace tarv::kit::rows
