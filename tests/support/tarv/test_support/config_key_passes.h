// How many keys of a port section each step of a configuration save and load touches, counted from an
// applet's configuration-key table.
#pragma once

#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::test_support {

struct ConfigKeyPasses {
    int written = 0;     // every key is saved
    int firstPass = 0;   // read and stored before any handler runs
    int secondPass = 0;  // read again and handed to the key's own set handler
};

inline ConfigKeyPasses configKeyPasses(kit::Table<kit::ConfigKeyRow> keys) {
    using Load = kit::ConfigLoad;
    ConfigKeyPasses passes;
    for (const kit::ConfigKeyRow& key : keys) {
        ++passes.written;
        passes.firstPass += key.load != Load::Skip && key.load != Load::HandlerOnly;
        passes.secondPass += key.load == Load::Handler || key.load == Load::HandlerOnly;
    }
    return passes;
}

}  // namespace tarv::test_support
