/*
 * Builds the framework's applet descriptor from an applet definition and keeps the first
 * definition it sees, because the descriptor's plain function pointers cannot carry one:
 * createApplet makes an AppletObject of it, and answerInfo answers Info queries through one
 * responder. makeDescriptor must run before either is called.
 */
#include "tarv/kit/applet_definition.h"
#include "tarv/kit/applet_object.h"
#include "tarv/kit/info_responder.h"

namespace tarv::kit {

namespace {

// The library's one definition, fixed by the first makeDescriptor call.
const AppletDefinition* libraryDefinition = nullptr;

FgQmWrapper* createApplet() {
    return new AppletObject(*libraryDefinition);
}

std::int32_t answerInfo(std::int32_t query, std::uint32_t index, std::uint32_t subIndex, void* valueOut,
                        const void** textOut) {
    const AppletDefinition& d = *libraryDefinition;
    // Built on the first call only, from the definition held then; later calls reuse it.
    static const InfoResponder responder(InfoInput{
        d.info,
        infoNameTables(d),
        d.portCount,
        d.image.data,
        d.image.size,
        d.icon.data,
        d.icon.size,
    });
    return responder.answer(query, index, subIndex, valueOut, textOut);
}

}  // namespace

tarv::framework::AppletDescriptor makeDescriptor(const AppletDefinition& definition) {
    // A later call with another definition gets its own file, image and flags in the descriptor,
    // but createApplet and answerInfo still use the first definition.
    if (libraryDefinition == nullptr) libraryDefinition = &definition;
    return tarv::framework::AppletDescriptor{
        createApplet,
        definition.hardwareAppletFile,
        definition.image.data,
        definition.image.size,
        definition.flagBit0,
        answerInfo,
        definition.requiresParameterAccess,
    };
}

}  // namespace tarv::kit
