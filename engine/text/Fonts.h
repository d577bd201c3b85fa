// Finds the system's fonts and keeps them open.
#pragma once

namespace engine {

class Fonts {};

Fonts& fonts();

}  // namespace engine
