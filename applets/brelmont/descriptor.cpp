// What the framework's Std_entry and Info know of Brelmont.
#include "brelmont_applet.h"
#include "tables/enumerations.h"
#include "tables/info.h"
#include "tables/registers.h"
#include "tarv/framework/applet_descriptor.h"
#include "tarv/kit/info_responder.h"

namespace tarv::brelmont {

namespace {

FgQmWrapper* createApplet() {
    return new FgQmWrapperImpl();
}

std::int32_t answerInfo(std::int32_t query, std::uint32_t index, std::uint32_t subIndex, void* valueOut,
                        const void** textOut) {
    static const kit::InfoResponder responder(kit::InfoInput{
        infoAnswers,
        enumerationTables,
        kPortCount,
        tarv::embedded::applet_image,
        tarv::embedded::applet_image_size,
        tarv::embedded::applet_icon,
        tarv::embedded::applet_icon_size,
    });
    return responder.answer(query, index, subIndex, valueOut, textOut);
}

}  // namespace

}  // namespace tarv::brelmont

namespace tarv::framework {

const AppletDescriptor& appletDescriptor() {
    static const AppletDescriptor descriptor{
        tarv::brelmont::createApplet,
        "Brelmont.hap",
        tarv::embedded::applet_image,
        tarv::embedded::applet_image_size,
        FlagBit0Policy::SkipDefaults,  // bit 0 of Std_entry's flags skips the defaults
        tarv::brelmont::answerInfo,
        true,  // an SDK without name lookup or typed access is refused with -2031
    };
    return descriptor;
}

}  // namespace tarv::framework
