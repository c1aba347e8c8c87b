// The questions of the feedback form that a report can answer in advance.
#pragma once

#include <compare>
#include <string>
#include <utility>

namespace penloom::platform::reportdesk {

struct RDKSForm {
    class Question {
    public:
        // A question of the reporting feature's own, by its key (":sub_feature").
        static Question custom(std::string key) { return Question(std::move(key)); }
        const std::string& customKey() const { return key_; }

        auto operator<=>(const Question&) const = default;

    private:
        explicit Question(std::string key) : key_(std::move(key)) {}
        std::string key_;
    };
};

}  // namespace penloom::platform::reportdesk
