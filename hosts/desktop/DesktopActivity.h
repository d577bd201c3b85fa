// Stands in for the Java activity: logs the records, and notes what has to be asked of the player.
#pragma once

#include <deque>
#include <optional>

#include "engine/java/Activity.h"

enum class Question { Exit, Payment };

class DesktopActivity final : public engine::Activity {
public:
    void call(const std::string& method, const std::vector<Argument>& arguments) override;

    // The oldest question that has not been put to the player yet.
    std::optional<Question> takeQuestion();

private:
    std::deque<Question> questions_;
};
