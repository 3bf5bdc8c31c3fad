// What the framework's exports know of Istrevan: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(istrevan::definition());
    return descriptor;
}
