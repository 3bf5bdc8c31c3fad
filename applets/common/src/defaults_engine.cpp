#include "tarv/kit/defaults_engine.h"

namespace tarv::kit {

ParameterValue defaultValue(const DefaultRow& row) {
    return row.form == ValueForm::Double ? ParameterValue::ofDouble(row.real)
                                         : ParameterValue::ofInt32(row.int32);
}

void applyDefaults(Table<DefaultRow> rows, int portCount, ParameterAccess& parameters) {
    for (int port = 0; port < portCount; ++port) {
        for (const DefaultRow& row : rows) {
            // The outcome is the handler's own business: a refused default keeps the cached start value.
            (void)parameters.apply(row.id, port, defaultValue(row));
        }
    }
}

}  // namespace tarv::kit
