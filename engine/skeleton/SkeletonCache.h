// Keeps each skeleton file parsed, however many figures share it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct SkeletonData;

class SkeletonCache {
public:
    // Null when the files cannot be read, which is logged the first time.
    std::shared_ptr<const SkeletonData> load(const std::string& json, const std::string& atlas);

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> loaded_;
};

SkeletonCache& skeletons();

}  // namespace engine
