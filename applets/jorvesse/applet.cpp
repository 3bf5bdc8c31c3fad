// What the framework's exports know of Jorvesse: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(jorvesse::definition());
    return descriptor;
}
