// Dovrakel's dispatch rows: every registry id and the description query.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const kit::DispatchRow dispatchRows[132];

}  // namespace tarv::dovrakel
