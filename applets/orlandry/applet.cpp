// What the framework's exports know of Orlandry: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(orlandry::definition());
    return descriptor;
}
