// Tools the model may call during a turn. A session sees every tool through
// DynamicArgumentsTooling (name, usage text, arguments schema, and an entry
// point taking generated values); Tooling supplies that entry point for a tool
// with typed, generable arguments and a text output.
#pragma once

#include <string>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"

namespace penloom::platform::toolcraft {

// What a tool call hands back to the model.
struct ToolOutput {
    std::string text;
};

class DynamicArgumentsTooling {
public:
    virtual ~DynamicArgumentsTooling() = default;

    virtual std::string name() const = 0;
    virtual std::string usageDescription() const = 0;
    virtual const Schema& argumentsSchema() const = 0;
    // Runs one call with the arguments the model generated; throws when they
    // do not fit the schema or the tool fails.
    virtual asio::awaitable<ToolOutput> call(GeneratedValues arguments) = 0;
};

template <Generable Arguments>
class Tooling : public DynamicArgumentsTooling {
public:
    virtual asio::awaitable<std::string> invoke(Arguments arguments) = 0;

    const Schema& argumentsSchema() const override { return Arguments::schema(); }

    asio::awaitable<ToolOutput> call(GeneratedValues arguments) override {
        Arguments typed = Arguments::from(arguments);
        std::string text = co_await invoke(std::move(typed));
        co_return ToolOutput{std::move(text)};
    }
};

// The definition a model is given for a tool: {"name", "description", "parameters"}.
nlohmann::ordered_json toolDefinition(const DynamicArgumentsTooling& tool);

}  // namespace penloom::platform::toolcraft
