// What the framework's exports know of Farrowin: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(farrowin::definition());
    return descriptor;
}
