// Brelmont's applet object: the kit's applet object over Brelmont's tables. What is Brelmont's own beyond
// its tables (tree, dispatch, configuration keys, defaults, handlers) joins here as it is built.
#pragma once

#include "parameters.h"
#include "tarv/kit/applet_object.h"

namespace tarv::brelmont {

// The tables the kit builds Brelmont's object from.
const kit::AppletTables& appletTables();

class FgQmWrapperImpl final : public kit::AppletObject {
  public:
    FgQmWrapperImpl();

    // Slots 0, 1: the port sections of a camera configuration file, by Brelmont's configuration keys.
    bool readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override;
    void writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override;

    // Slot 7: the parameter tree of every port (parameters.h).
    void buildParameterTree() override;

    // The dispatchers over Brelmont's dispatch rows (parameters.h).
    void dispatchSetParameter(std::int32_t id, const void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override;
    void dispatchGetParameter(std::int32_t id, void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override;

    // Brelmont's defaults on every port, handlers called with the throw flag clear; never fails.
    void applyDefaultParameters() override;

  private:
    void postTreeInit() override;

    BrelmontParameters parameters_{*this};
};

}  // namespace tarv::brelmont
