// The seam to the Java side: the static methods of the app's activity, or of a host standing in
// for it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

class Activity {
public:
    using Argument = std::variant<int, std::string>;

    virtual ~Activity() = default;

    // Calls the static void method whose parameters match the arguments, on the engine's thread.
    // A method that is not there is passed over in silence.
    virtual void call(const std::string& method, const std::vector<Argument>& arguments = {}) = 0;
};

Activity& activity();

}  // namespace engine
