// What the framework's exports know of Brelmont: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(brelmont::definition());
    return descriptor;
}
