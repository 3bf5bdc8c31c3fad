// What the framework's exports know of Pellucast: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(pellucast::definition());
    return descriptor;
}
