// An applet's part of a camera configuration file (slots 0 and 1): one section per camera port with the
// keys of the applet's table, saved from the cache or from the get handlers, and loaded in two passes.
// A value whose reading means something in one mode only is saved as read there and as requested in the
// others (GetterWhile, GetterUnless), so that a mode selected after a load comes back as it was.
//
// Save: per port, the section line, then every key in table order. A key whose live reading fails is
// written with its cached value (0 when the applet caches none), so that a saved file always loads again.
//
// Load, per port in order: the port's cached values are snapshot first. The first pass reads every stored
// key into the cache when its own parameter's value check accepts it (the set handler's check of the value
// alone, apart from its checks against partner values) and, for a value another handler applies, when it
// lies within the tree's static limits (a text: at most 1023 bytes); a value refused keeps the snapshot
// value. Then the components' step before the handlers runs. The second pass reads the handler keys
// again and calls their set handlers with the throw flag clear; after the handler that applies them, the
// keys that are re-applied by their own handler follow (each that fails is tried once more after the
// others, because their limits depend on each other). A handler that applies stored values and refuses
// is tried once more after those of them that their own handlers re-apply. A double a handler refuses as out
// of range that is, as the file writes it, a limit the parameter's node holds at that moment is applied as
// that limit (a rate saved as the reading at its bound loads again). A value that a handler refuses or fails
// to write goes back to its snapshot value, and so do the stored values that handler would have applied,
// unless a handler has replaced the cached value since. A missing key ends the load with false after every
// value stored but not yet applied went back to its snapshot. A port read whole ends with the applet's
// closing calls (their outcome is not the load's); every port's load that began ends with the components'
// after-load step. The load never throws an int code out.
#pragma once

#include <cstdint>

#include "tarv/framework/config_file_parser.h"
#include "tarv/kit/defaults_engine.h"
#include "tarv/kit/table_helpers.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

struct ConfigurationTables {
    Table<ConfigKeyRow> keys;
    Table<TreeRow> tree;  // static limits of the stored values
    int portCount;
    Table<DefaultRow> closing;  // set calls after a port's keys were read whole (throw flag clear)
};

void writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser, const ConfigurationTables& tables,
                        ParameterAccess& parameters);
// True when every port was read whole.
bool readConfiguration(tarv::framework::Fg_ConfigFileParser& parser, const ConfigurationTables& tables,
                       ParameterAccess& parameters);

}  // namespace tarv::kit
