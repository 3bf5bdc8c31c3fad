// What the framework's exports know of Kalmirot: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(kalmirot::definition());
    return descriptor;
}
