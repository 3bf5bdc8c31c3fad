// What the framework's exports know of Cindara: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(cindara::definition());
    return descriptor;
}
