// What the framework's exports know of Nestrova: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(nestrova::definition());
    return descriptor;
}
