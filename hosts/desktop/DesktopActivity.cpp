/*
 * Logs every call as one line and queues a question for the two methods that need the player.
 * Questions leave in the order they came, one for each takeQuestion().
 */
#include "hosts/desktop/DesktopActivity.h"

#include "engine/base/Log.h"

void DesktopActivity::call(const std::string& method, const std::vector<Argument>& arguments) {
    std::string list;
    for (const Argument& argument : arguments) {
        if (!list.empty()) list += ", ";
        // An argument that is not an int must be a string, or std::get throws.
        const int* number = std::get_if<int>(&argument);
        list += number ? std::to_string(*number) : std::get<std::string>(argument);
    }
    engine::logInfo("activity: %s(%s)", method.c_str(), list.c_str());

    if (method == "pay") questions_.push_back(Question::Payment);
    if (method == "exitGameDialog") questions_.push_back(Question::Exit);
}

std::optional<Question> DesktopActivity::takeQuestion() {
    if (questions_.empty()) return std::nullopt;
    const Question question = questions_.front();
    questions_.pop_front();
    return question;
}
