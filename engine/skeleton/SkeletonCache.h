// Keeps each skeleton file parsed, however many figures share it.
#pragma once

namespace engine {

class SkeletonCache {};

SkeletonCache& skeletons();

}  // namespace engine
