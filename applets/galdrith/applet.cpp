// What the framework's exports know of Galdrith: its definition.
#include "definition.h"

const tarv::framework::AppletDescriptor& tarv::framework::appletDescriptor() {
    static const AppletDescriptor descriptor = kit::makeDescriptor(galdrith::definition());
    return descriptor;
}
