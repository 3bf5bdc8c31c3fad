#include "tables/tree.h"
#include "parameters.h"
#include "tables/parameters.h"

namespace tarv::brelmont {

// The 106 FG_ nodes of every port, named as the registry names their ids.
const kit::TreeTables& treeTables() {
    static const kit::TreeTables tables{treeRows, parameterRegistry};
    return tables;
}

}  // namespace tarv::brelmont
