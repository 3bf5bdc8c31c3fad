// What the framework's exports know of Elvanor: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(elvanor::definition());
    return descriptor;
}
