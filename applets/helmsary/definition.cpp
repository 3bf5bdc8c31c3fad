// Helmsary.so: one gray area-scan CoaXPress camera, four links, 10 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::helmsary {
namespace {

const area::Applet helmsary{
    "Helmsary",       "2.4",    kHardwareAppletFile, 10,          registerList,
    cacheStartValues, treeRows, defaultRows,         infoAnswers, enumerationTables,
};

}  // namespace

const kit::AppletDefinition& definition() {
    return area::definition<helmsary>();
}

}  // namespace tarv::helmsary
