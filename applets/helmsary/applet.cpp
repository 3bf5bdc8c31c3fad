// What the framework's exports know of Helmsary: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(helmsary::definition());
    return descriptor;
}
