// The local dispatcher: parameters out in the wire form, output back into the
// declared entity types, and the library's errors.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/actionset/ActionHandlers.h"
#include "platform/actionset/ActionsetError.h"
#include "platform/actionset/AppActionRepresentation.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"
#include "platform/actionset/EntityProperty.h"
#include "platform/actionset/LocalActionDispatcher.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::actionset {
namespace {

using nlohmann::json;

class Colour {
public:
    // Raw values map to the two cases: "red" and "green".
    enum Case { red, green };
    Colour(Case value) : value_(value) {}
    // Any other raw value gives nullopt rather than throwing. The output test relies on this for
    // the "purple" entry.
    static std::optional<Colour> fromRawValue(std::string_view raw) {
        if (raw == "red") return Colour(red);
        if (raw == "green") return Colour(green);
        return std::nullopt;
    }
    // Every value that is not red reads back as "green".
    std::string_view rawValue() const { return value_ == red ? "red" : "green"; }
    friend bool operator==(const Colour&, const Colour&) = default;

private:
    Case value_;
};

// Each property is registered under the key the wire form uses. seeds holds nested Fruit entities
// of the same type, so decoding has to recurse.
class Fruit final : public CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "Fruit";
    explicit Fruit(InstanceInformation information)
        : CustomAppEntityRepresentationBase(std::move(information)),
          name(property<std::string>("name")),
          colour(property<Colour>("colour")),
          ripe(property<bool>("ripe")),
          label(property<IntentFileRepresentation>("label")),
          seeds(property<std::vector<std::shared_ptr<Fruit>>>("seeds")) {}

    EntityProperty<std::string> name;
    EntityProperty<Colour> colour;
    EntityProperty<bool> ripe;
    EntityProperty<IntentFileRepresentation> label;
    EntityProperty<std::vector<std::shared_ptr<Fruit>>> seeds;
};

// The bundle and action identifiers here must match those used by installAction, or dispatch fails
// with actionNotFound.
class PickFruit final : public AppActionRepresentation {
public:
    using Output = std::vector<std::shared_ptr<Fruit>>;
    PickFruit()
        : AppActionRepresentation("org.example.orchard", "PickFruit"),
          basket(parameter<std::string>("basket")),
          example(parameter<std::shared_ptr<Fruit>>("example")),
          gently(parameter<bool>("gently")) {}

    IntentParameter<std::string> basket;
    IntentParameter<std::shared_ptr<Fruit>> example;
    IntentParameter<bool> gently;
};

// Builds an entity in the wire form with the fixed type identifier "Fruit" and identifier "f",
// wrapping the given properties.
json fruit(json properties) {
    return {{"typeIdentifier", "Fruit"}, {"identifier", "f"}, {"properties", std::move(properties)}};
}

class LocalActionDispatcherTest : public ::testing::Test {
protected:
    // Installed actions are process-wide, so they are reset after each test so that one test's
    // handler cannot answer the next.
    ~LocalActionDispatcherTest() override { resetInstalledActions(); }

    void answerWith(json output) {
        // Each call replaces the handler for PickFruit. The handler records every request it sees
        // and returns the same output each time.
        installAction("org.example.orchard", "PickFruit", [this, output](const ActionRequest& request) {
            requests.push_back(request);
            return output;
        });
    }

    // Performs the action on the main loop; the result or the library's error.
    std::optional<ActionResult<PickFruit::Output>> perform(const PickFruit& action,
                                                           std::optional<ActionsetError>* error = nullptr) {
        std::optional<ActionResult<PickFruit::Output>> result;
        // The action is performed inside a coroutine on the dispatch main loop, and runUntil pumps
        // that loop until the task ends.
        auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                auto performed = co_await dispatcher->perform(action, PerformOptions{}, std::make_shared<PerformDelegate>());
                result = std::move(performed);
            } catch (const ActionsetError& thrown) {
                // Only ActionsetError is caught. In that case result stays empty and the error is
                // stored when the caller asked for it.
                if (error) error->emplace(thrown);
            }
        });
        // A task that never finishes makes this expectation fail, and result comes back empty.
        EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
        return result;
    }

    // The label "test-client" is what the handler later sees as the request's client label.
    std::shared_ptr<LocalActionDispatcher> dispatcher =
        localDispatcher("test-client", 1, hopline::HLEnvironment::defaultEnvironment(), DispatcherOptions{});
    std::vector<ActionRequest> requests;
};

TEST_F(LocalActionDispatcherTest, SendsParametersAndReadsTheOutputIntoEntities) {
    answerWith(json::array({fruit({{"name", "apple"},
                                   {"colour", "red"},
                                   {"ripe", true},
                                   {"label", {{"fileName", "apple.png"}, {"contentType", "public.png"}}},
                                   {"seeds", {fruit({{"name", "pip"}})}}}),
                            fruit({{"colour", "purple"}})}));
    PickFruit action;
    action.basket.setValue("wicker");
    auto example = CustomAppEntityRepresentationBase::makeTransientRepresentation<Fruit>();
    example->ripe.setValue(false);
    action.example.setValue(example);

    const auto result = perform(action);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].clientLabel, "test-client");
    EXPECT_EQ(requests[0].parameters["basket"], "wicker");
    // An unset parameter is still sent, as JSON null, rather than left out.
    EXPECT_TRUE(requests[0].parameters["gently"].is_null());
    EXPECT_EQ(requests[0].parameters["example"]["identifier"], example->instanceInformation().identifier);
    // A transient entity is sent with every declared property. Unset ones become null and only
    // ripe carries its value.
    EXPECT_EQ(requests[0].parameters["example"]["properties"],
              (json{{"name", nullptr}, {"colour", nullptr}, {"ripe", false}, {"label", nullptr}, {"seeds", nullptr}}));

    ASSERT_TRUE(result && result->output.value);
    const auto& fruits = *result->output.value;
    ASSERT_EQ(fruits.size(), 2u);
    EXPECT_EQ(fruits[0]->name.value(), "apple");
    EXPECT_EQ(fruits[0]->colour.value(), Colour(Colour::red));
    EXPECT_EQ(fruits[0]->ripe.value(), true);
    EXPECT_EQ(fruits[0]->label.value(), (IntentFileRepresentation{"apple.png", "public.png"}));
    ASSERT_TRUE(fruits[0]->seeds.value());
    // The nested seed is decoded into a full Fruit entity, showing that decoding recurses into
    // entity lists.
    EXPECT_EQ(fruits[0]->seeds.value()->at(0)->name.value(), "pip");
    // Entities decoded from output carry the identifiers they came with and are not transient,
    // unlike the one built for the request.
    EXPECT_FALSE(fruits[0]->instanceInformation().isTransient);
    // A raw value outside the enumeration is no value; missing properties too.
    EXPECT_FALSE(fruits[1]->colour.value());
    EXPECT_FALSE(fruits[1]->name.value());
}

TEST_F(LocalActionDispatcherTest, NullOutputHasNoValue) {
    // A JSON null output still gives a result, but one whose output has no value, in contrast to
    // the error cases.
    answerWith(nullptr);
    const auto result = perform(PickFruit());
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->output.value);
}

TEST_F(LocalActionDispatcherTest, Errors) {
    struct Case {
        const char* name;
        std::function<void()> install;
        ActionsetError::Code code;
    };
    const std::vector<Case> cases{
        {"not installed", [] {}, ActionsetError::Code::actionNotFound},
        {"tool throws", [] {
             // A foreign exception from the handler is reported as actionFailed.
             installAction("org.example.orchard", "PickFruit",
                           [](const ActionRequest&) -> json { throw std::runtime_error("orchard closed"); });
         },
         ActionsetError::Code::actionFailed},
        {"tool's own error", [] {
             // An ActionsetError thrown by the handler comes through with its own code rather than
             // being rewrapped as actionFailed.
             installAction("org.example.orchard", "PickFruit", [](const ActionRequest&) -> json {
                 throw ActionsetError(ActionsetError::Code::invalidOutput, "own");
             });
         },
         ActionsetError::Code::invalidOutput},
        {"wrong entity type", [this] { answerWith(json::array({{{"typeIdentifier", "Vegetable"}, {"identifier", "v"}, {"properties", json::object()}}})); },
         ActionsetError::Code::invalidOutput},
        {"wrong value kind", [this] { answerWith(json::array({fruit({{"ripe", "yes"}})})); },
         ActionsetError::Code::invalidOutput},
        {"not a list", [this] { answerWith(fruit(json::object())); }, ActionsetError::Code::invalidOutput},
    };
    for (const auto& c : cases) {
        // Each case starts from no installed actions, so "not installed" is not answered by an
        // earlier case's handler.
        resetInstalledActions();
        c.install();
        std::optional<ActionsetError> error;
        const auto result = perform(PickFruit(), &error);
        EXPECT_FALSE(result) << c.name;
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->code(), c.code) << c.name;
        // The error also converts to the generic error type under the actionset error domain.
        EXPECT_EQ(basalis::Error::from(*error).domain(), "ActionsetServices.ActionError") << c.name;
    }
}

TEST(EntityPropertyTest, CopiesShareOneValue) {
    // The one-argument constructor sets the title, not the value.
    const EntityProperty<std::string> property(std::string("Title"));
    const EntityProperty<std::string> copy = property;
    // setValue on a const property still changes the value, because copies hold shared storage and
    // not the value itself.
    property.setValue("written later");
    EXPECT_EQ(copy.value(), "written later");
    EXPECT_EQ(copy.title(), "Title");
    EXPECT_TRUE(copy.sharesStorageWith(property));
    // A default-constructed property has no title.
    EXPECT_FALSE(EntityProperty<std::string>().title());
}

}  // namespace
}  // namespace penloom::platform::actionset
