#include "defaults.h"

namespace tarv::dovrakel {

// None yet: start-up keeps the constructor's values.
const kit::Table<kit::DefaultRow> defaultRows{};

}  // namespace tarv::dovrakel
