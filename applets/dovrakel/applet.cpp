// What the framework's exports know of Dovrakel: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(dovrakel::definition());
    return descriptor;
}
