// Cindara's dispatch rows: every registry id and the description query.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const kit::DispatchRow dispatchRows[136];

}  // namespace tarv::cindara
