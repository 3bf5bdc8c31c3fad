// Brelmont's keys of a camera configuration file: the same keys, in the same order, in each of the four
// port sections, with where a save takes each value and what a load does with it.
#ifndef TARV_BRELMONT_TABLES_CONFIG_KEYS_H
#define TARV_BRELMONT_TABLES_CONFIG_KEYS_H

#include "tarv/kit/tables_configuration.h"

namespace tarv::brelmont {

extern const kit::ConfigKeyRow configKeys[63];

}  // namespace tarv::brelmont

#endif
