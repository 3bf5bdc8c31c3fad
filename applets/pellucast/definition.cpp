// Pellucast.so: the board test. Its settable parameters are the kit's register parameters, the format and
// the timeout the kit's output format; the status values and the read-only test values are the kit's.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/status_values.h"

namespace tarv::pellucast {
namespace {

using R = kit::RegisterRole;

// The read-only test values, in the order of their dispatch instances: the RAM test expects four modules.
constexpr kit::RegisterValueRow kTestValues[] = {
    {R::BoardGpi, 0, 0, 0},
    {R::TestFramesPerSecond, 0, 0, 0},
    {R::RamModuleCount, 0, kRamModules, FG_ERR_SDK_LIBRARY_MISSING},
    {R::RamSizePerModule, 0, 0, 0},
    {R::RamErrorOccurred, 0, 0, 0},
    {R::RamErrorCount, 0, 0, 0},
    {R::RamErrorCount, 1, 0, 0},
    {R::RamErrorCount, 2, 0, 0},
    {R::RamErrorCount, 3, 0, 0},
    {R::RamImageCount, 0, 0, 0},
    {R::RamImageCount, 1, 0, 0},
    {R::RamImageCount, 2, 0, 0},
    {R::RamImageCount, 3, 0, 0},
};

kit::StatusValuesConfig statusValuesConfig() {
    kit::StatusValuesConfig config = kit::version3Status8Bit(kHardwareAppletFile);
    config.overflowWhenNonzero = true;
    config.registerValues = kTestValues;
    return config;
}

}  // namespace

const kit::AppletDefinition& definition() {
    static const kit::StatusValuesConfig status = statusValuesConfig();
    // Gray 8 bit only, cached; the SDK's own timeout range. No pixel format, trigger packets or alignment.
    static const kit::OutputFormatConfig output = kit::outputFormat({}, {}, formatEntries, {});
    static const kit::RegisterParametersConfig registerParameters = [] {
        kit::RegisterParametersConfig c{};
        c.rows = register_parameters::rows;
        return c;
    }();
    static const kit::ComponentEntry components[] = {
        kit::component<kit::StatusValues>(status),
        kit::component<kit::OutputFormat>(output),
        kit::component<kit::RegisterParameters>(registerParameters),
    };
    // Flag bit 0 is refused; the "inspect.conf" section is the library's file name as written.
    static const kit::AppletDefinition definition = [] {
        kit::AppletFacts facts;
        facts.typeName = "Pellucast";
        facts.version = "2.1";
        facts.portCount = 1;
        facts.hardwareAppletFile = kHardwareAppletFile;
        facts.settingsKeys = kit::SettingsKeys::AsWritten;
        facts.flagBit0 = tarv::framework::FlagBit0Policy::Refuse;
        const kit::AppletTables tables =
            kit::tablesOf(registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows,
                          dispatchRows, infoAnswers, enumerationTables, defaults, configurationKeys);
        kit::AppletDefinition d = kit::defineApplet(facts, tables, components);
        d.eventAliasesTogether = true;  // FG_EVENT_OVERFLOW and FG_EVENT_TEST both name their masks
        return d;
    }();
    return definition;
}

}  // namespace tarv::pellucast
