// What the framework's exports know of Mordaven: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(mordaven::definition());
    return descriptor;
}
