#include "tarv/kit/components/region_of_interest.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

constexpr Operation kOperations[] = {Operation::RoiWidth,          Operation::RoiHeight,
                                     Operation::RoiXOffset,        Operation::RoiYOffset,
                                     Operation::ImageSelectPeriod, Operation::ImageSelect};

constexpr RegisterRole kRoles[] = {RegisterRole::RoiWidth,          RegisterRole::RoiHeight,
                                   RegisterRole::RoiXOffset,        RegisterRole::RoiYOffset,
                                   RegisterRole::ImageSelectPeriod, RegisterRole::ImageSelectPhase};

}  // namespace

RegionOfInterest::RegionOfInterest(const ComponentContext& context, const RegionOfInterestConfig& config)
    : io_(context.io), cache_(context.cache), portCount_(context.portCount), config_(config) {
    for (int v = 0; v < kValues; ++v) {
        ids_[v] = context.idOf(kOperations[v]);
        keys_[v] = cache_.require(ids_[v], CacheForm::Int32);
        slots_[v] = context.slotsPerPort(kRoles[v]);
    }
}

Table<Operation> RegionOfInterest::operations() const {
    return kOperations;
}

void RegionOfInterest::attachTree(FgQmWrapper::ParameterMap& nodes) {
    for (std::size_t v = 0; v < nodes_.size(); ++v) {
        nodes_[v] = nodesPerPort(nodes, ids_[v], portCount_);
    }
}

std::int32_t RegionOfInterest::set(Operation operation, const SetCall& call) {
    const auto v = static_cast<std::uint32_t>(call.value.int32);
    switch (operation) {
        case Operation::RoiWidth:
            return setWidth(call.port, v, call.throwOnError);
        case Operation::RoiHeight:
            return setHeight(call.port, v, call.throwOnError);
        case Operation::RoiXOffset:
            return setXOffset(call.port, v, call.throwOnError);
        case Operation::RoiYOffset:
            return setYOffset(call.port, v, call.throwOnError);
        case Operation::ImageSelectPeriod:
            return setSelectPeriod(call.port, v, call.throwOnError);
        case Operation::ImageSelect:
            return setSelect(call.port, v, call.throwOnError);
        default:
            return SetFrame(call.throwOnError).refuse(FG_ERR_NOT_AVAILABLE);
    }
}

void RegionOfInterest::get(Operation operation, const GetCall& call) {
    Value which = Width;
    switch (operation) {
        case Operation::RoiWidth:
            which = Width;
            break;
        case Operation::RoiHeight:
            which = Height;
            break;
        case Operation::RoiXOffset:
            which = XOffset;
            break;
        case Operation::RoiYOffset:
            which = YOffset;
            break;
        case Operation::ImageSelectPeriod:
            which = SelectPeriod;
            break;
        case Operation::ImageSelect:
            which = Select;
            break;
        default:
            throwCode(FG_ERR_NOT_AVAILABLE);
    }
    answerInt32(call.value, static_cast<std::int32_t>(cached(call.port, which)));
}

std::uint32_t RegionOfInterest::cached(std::int32_t port, Value which) const {
    return static_cast<std::uint32_t>(cache_.int32(port, keys_[which]));
}

std::int32_t& RegionOfInterest::cacheOf(std::int32_t port, Value which) {
    return cache_.int32(port, keys_[which]);
}

std::int32_t RegionOfInterest::storeAndWrite(const SetFrame& frame, std::int32_t port, Value which,
                                             std::uint32_t value) {
    return frame.apply(cacheOf(port, which), static_cast<std::int32_t>(value),
                       [&] { io_.write32(slots_[which][static_cast<std::size_t>(port)], value, port); });
}

std::uint32_t RegionOfInterest::roomBeside(std::uint32_t extent, std::uint32_t partner) {
    return partner < extent ? extent - partner : 0;
}

// The single value inside the buffer and aligned, whatever its partner.
std::optional<std::int32_t> RegionOfInterest::checkValue(Operation operation, const SetCall& call) const {
    const auto value = static_cast<std::uint32_t>(call.value.int32);
    switch (operation) {
        case Operation::RoiWidth:
            return alignedWithin(value, config_.widthMin, config_.xExtent);
        case Operation::RoiXOffset:
            return alignedWithin(value, 0, config_.xExtent);
        case Operation::RoiHeight:
            return value >= config_.heightMin && value <= config_.yExtent ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
        case Operation::RoiYOffset:
            return value <= config_.yExtent ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
        case Operation::ImageSelectPeriod:
            return periodAccepted(value) ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
        case Operation::ImageSelect:
            return phaseAccepted(value) ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
        default:
            return std::nullopt;
    }
}

std::int32_t RegionOfInterest::alignedWithin(std::uint32_t value, std::uint32_t min,
                                             std::uint32_t max) const {
    if (value < min || value > max) return FG_ERR_VALUE_OUT_OF_RANGE;
    return value % config_.alignment != 0 ? FG_ERR_WIDTH_NOT_ALIGNED : FG_OK;
}

void RegionOfInterest::updateMaximum(std::int32_t port, Value node, std::uint32_t maximum) {
    updateQuietly([&] { setNodeMaximum(nodes_.at(node).at(static_cast<std::size_t>(port)), maximum); });
}

std::int32_t RegionOfInterest::setWidth(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value < config_.widthMin || value > roomBeside(config_.xExtent, cached(port, XOffset))) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    if (value % config_.alignment != 0) return frame.refuse(FG_ERR_WIDTH_NOT_ALIGNED);
    const std::int32_t code = storeAndWrite(frame, port, Width, value);
    if (code == FG_OK) updateMaximum(port, XOffset, config_.xExtent - value);
    return code;
}

std::int32_t RegionOfInterest::setHeight(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value < config_.heightMin || value > roomBeside(config_.yExtent, cached(port, YOffset))) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t code = storeAndWrite(frame, port, Height, value);
    if (code == FG_OK) updateMaximum(port, YOffset, config_.yExtent - value);
    return code;
}

std::int32_t RegionOfInterest::setXOffset(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value > roomBeside(config_.xExtent, cached(port, Width)))
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    if (value % config_.alignment != 0) return frame.refuse(FG_ERR_WIDTH_NOT_ALIGNED);
    const std::int32_t code = storeAndWrite(frame, port, XOffset, value);
    if (code == FG_OK) updateMaximum(port, Width, config_.xExtent - value);
    return code;
}

std::int32_t RegionOfInterest::setYOffset(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value > roomBeside(config_.yExtent, cached(port, Height)))
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code = storeAndWrite(frame, port, YOffset, value);
    if (code == FG_OK) updateMaximum(port, Height, config_.yExtent - value);
    return code;
}

// The period is cached before it is compared with the phase (a refusal puts the old period back).
std::int32_t RegionOfInterest::setSelectPeriod(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!periodAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cacheOf(port, SelectPeriod), static_cast<std::int32_t>(value), [&] {
        if (value <= cached(port, Select)) throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
        io_.write32(slots_[SelectPeriod][static_cast<std::size_t>(port)], value, port);
    });
}

std::int32_t RegionOfInterest::setSelect(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!phaseAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cacheOf(port, Select), static_cast<std::int32_t>(value), [&] {
        if (value >= cached(port, SelectPeriod)) throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
        io_.write32(slots_[Select][static_cast<std::size_t>(port)], value, port);
    });
}

}  // namespace tarv::kit
