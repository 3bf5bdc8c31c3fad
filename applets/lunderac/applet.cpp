// What the framework's exports know of Lunderac: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(lunderac::definition());
    return descriptor;
}
